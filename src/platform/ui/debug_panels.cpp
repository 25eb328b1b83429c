/*
 * Keeps a program-wide list of titled draw callbacks and gives them thin wrappers around ImGui
 * widgets. The wrappers check g_drawing, which is set only while the list is being walked, so a
 * DebugPanel used at another time does not touch ImGui without an open frame.
 */
#include "ui/debug_panels.h"

#include <imgui.h>

#include <string>
#include <vector>

namespace ui {

namespace {

struct Entry {
  int id;
  std::string title;
  DebugPanelFn draw;
};

// Built on first use, so panels can be added even from initialisers of other static objects.
std::vector<Entry>& panels() {
  static std::vector<Entry> p;
  return p;
}
int g_nextId = 0;

bool g_drawing = false;  // inside forEachDebugPanel, where the overlay has a GUI frame open
bool drawing() { return g_drawing; }

}  // namespace

int addDebugPanel(std::string title, DebugPanelFn draw) {
  if (!draw) return 0;
  // The increment comes first, so ids start at 1 and 0 stays free for "not added".
  panels().push_back({++g_nextId, std::move(title), std::move(draw)});
  return g_nextId;
}

void removeDebugPanel(int id) {
  std::erase_if(panels(), [id](const Entry& e) { return e.id == id; });
}

void forEachDebugPanel(const std::function<void(const std::string&, const DebugPanelFn&)>& fn) {
  // Walking a copy lets a panel add or remove panels while it draws; the change shows in the next
  // walk.
  auto copy = panels();
  g_drawing = true;
  for (auto& e : copy) fn(e.title, e.draw);
  g_drawing = false;
}

void DebugPanel::text(std::string_view line) {
  // The end is passed along because a string_view need not be zero-terminated.
  if (drawing()) ImGui::TextUnformatted(line.data(), line.data() + line.size());
}

void DebugPanel::value(std::string_view label, double v) {
  if (drawing()) ImGui::Text("%.*s: %.4g", static_cast<int>(label.size()), label.data(), v);
}

void DebugPanel::value(std::string_view label, std::string_view v) {
  if (drawing())
    ImGui::Text("%.*s: %.*s", static_cast<int>(label.size()), label.data(), static_cast<int>(v.size()), v.data());
}

bool DebugPanel::checkbox(std::string_view label, bool& v) {
  return drawing() && ImGui::Checkbox(std::string(label).c_str(), &v);
}

bool DebugPanel::slider(std::string_view label, float& v, float min, float max) {
  return drawing() && ImGui::SliderFloat(std::string(label).c_str(), &v, min, max);
}

bool DebugPanel::button(std::string_view label) { return drawing() && ImGui::Button(std::string(label).c_str()); }

void DebugPanel::separator() {
  if (drawing()) ImGui::Separator();
}

}  // namespace ui
