#pragma once
// The game's debug displays: panels registered by name and drawn in the debug overlay while it
// is shown (F1, or the --debug option). A panel draws through DebugPanel, so the game needs no
// GUI library of its own. Registration works before the overlay exists; panels stay until
// removed. Main thread only.
#include <functional>
#include <string>
#include <string_view>

namespace ui {

// What a panel can show and change. Calls do nothing outside the overlay's drawing.
class DebugPanel {
 public:
  void text(std::string_view line);
  void value(std::string_view label, double v);
  void value(std::string_view label, std::string_view v);
  bool checkbox(std::string_view label, bool& v);            // true when changed
  bool slider(std::string_view label, float& v, float min, float max);
  bool button(std::string_view label);                        // true when pressed
  void separator();
};

using DebugPanelFn = std::function<void(DebugPanel&)>;

// Adds a panel; the id removes it. An empty function is ignored (id 0).
int addDebugPanel(std::string title, DebugPanelFn draw);
void removeDebugPanel(int id);

// Every panel in order of addition; the overlay calls it inside its GUI frame, and DebugPanel
// calls draw only while it runs.
void forEachDebugPanel(const std::function<void(const std::string& title, const DebugPanelFn& draw)>& fn);

}  // namespace ui
