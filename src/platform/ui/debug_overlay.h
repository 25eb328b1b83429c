#pragma once
// The debug overlay: Dear ImGui over everything, drawn by the renderer after the interface.
// Off until asked for: F1 toggles it, setVisible() shows it (the program's --debug option).
// While it is shown and the pointer is over one of its windows, neither the interface nor the
// world sees the pointer.
//
// It shows a frame-time line and every registered debug panel (debug_panels.h). Its GUI frame
// also runs the immediate-mode passes of immediate_gui.h every frame, shown or not.
#include <memory>

#include "engine/engine.h"

namespace render {
class Renderer;
}

namespace ui {

namespace debug_tuning {
constexpr int kToggleKey = 0x4000003A;  // SDLK_F1
}  // namespace debug_tuning

class DebugOverlay : public engine::System {
 public:
  // Starts ImGui on the renderer's window; a failure is logged and the overlay stays off.
  DebugOverlay(engine::Engine& engine, render::Renderer& renderer);
  ~DebugOverlay() override;
  DebugOverlay(const DebugOverlay&) = delete;
  DebugOverlay& operator=(const DebugOverlay&) = delete;

  bool ok() const { return ok_; }
  bool visible() const { return visible_; }
  void setVisible(bool on) { visible_ = on && ok_; }
  // The pointer is over an overlay window (last drawn frame).
  bool capturesPointer() const;

  void input() override;

 private:
  void draw();
  void drawDebugWindows();
  engine::Engine& engine_;
  render::Renderer& renderer_;
  bool ok_ = false;
  bool visible_ = false;
  int overlay_ = 0;
  int hook_ = 0;
  float smoothedFrameMs_ = 0;
};

}  // namespace ui
