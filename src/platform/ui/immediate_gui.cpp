/*
 * Keeps a list of GUI passes, runs them in the order they were added and draws picture buttons for
 * them. The list and the table of uploaded textures are shared by the whole process. Textures of
 * dead pictures are dropped before each run, and removing the last pass drops the rest.
 */
#include "ui/immediate_gui.h"

#include <imgui.h>

#include <map>
#include <vector>

#include "render/texture.h"

namespace ui {

namespace {

struct Entry {
  int id;
  ImmediateGuiFn fn;
};

std::vector<Entry>& passes() {
  static std::vector<Entry> p;
  return p;
}
int g_nextId = 0;

// Uploaded pictures, kept while their picture object lives.
struct Uploaded {
  // Weak, so the table does not keep a picture alive.
  std::weak_ptr<const render::Image> picture;
  render::Texture texture;
};
std::map<const render::Image*, Uploaded>& uploads() {
  static std::map<const render::Image*, Uploaded> u;
  return u;
}

}  // namespace

int addImmediateGui(ImmediateGuiFn fn) {
  if (!fn) return 0;
  // Ids start at 1, which leaves 0 to mean that nothing was added.
  passes().push_back({++g_nextId, std::move(fn)});
  return g_nextId;
}

void removeImmediateGui(int id) {
  std::erase_if(passes(), [id](const Entry& e) { return e.id == id; });
  if (passes().empty()) uploads().clear();
}

bool hasImmediateGui() { return !passes().empty(); }

void runImmediateGui(ImmediateGui& gui) {
  std::erase_if(uploads(), [](auto& kv) { return kv.second.picture.expired(); });
  // A pass may add or remove passes, so the loop walks a copy. One removed during the run can
  // still be called this time, and one added waits for the next.
  auto copy = passes();
  for (auto& e : copy) e.fn(gui);
}

bool ImmediateGui::imageButton(const std::shared_ptr<const render::Image>& picture, render::Rect rect, const char* id) {
  if (!picture || picture->empty() || !renderer_ || !ImGui::GetCurrentContext()) return false;
  Uploaded& up = uploads()[picture.get()];
  // The key is an address, which a new picture can reuse once the old one is gone; comparing the
  // owners catches that. A failed upload is tried again on the next call.
  if (up.picture.lock() != picture || !up.texture) {
    up.picture = picture;
    up.texture = render::Texture::fromImage(renderer_, *picture, device_);
  }
  SDL_Texture* tex = up.texture.sdl();
  if (!tex) return false;
  ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y));
  ImGui::SetNextWindowSize(ImVec2(rect.w, rect.h));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(0, 0));
  bool clicked = false;
  if (ImGui::Begin(id, nullptr,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing)) {
    // The picture is the button's background in its normal, hover and pressed states.
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(0, 0, 0, 0));
    clicked = ImGui::ImageButton(tex, ImVec2(rect.w, rect.h), ImVec2(0, 0), ImVec2(1, 1), 0);
    ImGui::PopStyleColor(3);
  }
  // Dear ImGui wants End after Begin even when Begin returned false, and the three style variables
  // must be popped on that path too.
  ImGui::End();
  ImGui::PopStyleVar(3);
  return clicked;
}

}  // namespace ui
