#pragma once
// Immediate-mode GUI passes outside the debug panels: functions registered here run every frame
// inside the Dear ImGui frame of the debug overlay, whether or not its debug windows are shown
// (the cross-promotion button draws this way). A pass draws through ImmediateGui. Main thread
// only.
#include <functional>
#include <memory>

#include "render/image.h"
#include "render/rect.h"
#include "render/texture.h"

struct SDL_Renderer;

namespace ui {

class ImmediateGui {
 public:
  ImmediateGui(SDL_Renderer* renderer, render::DeviceToken device) : renderer_(renderer), device_(std::move(device)) {}
  // A button without text whose background in every state is the picture, at a rectangle in
  // screen pixels (top-left origin); true on the frame it is clicked. The picture is uploaded
  // once per picture object.
  bool imageButton(const std::shared_ptr<const render::Image>& picture, render::Rect rect, const char* id);

 private:
  SDL_Renderer* renderer_;
  render::DeviceToken device_;
};

using ImmediateGuiFn = std::function<void(ImmediateGui&)>;

// Adds a pass; the id removes it. An empty function is ignored (id 0).
int addImmediateGui(ImmediateGuiFn fn);
void removeImmediateGui(int id);
bool hasImmediateGui();
// The overlay runs every pass inside its GUI frame.
void runImmediateGui(ImmediateGui& gui);

}  // namespace ui
