#pragma once
// Drives the interface as a player would, for tests of every folder: finds a widget by path and
// clicks, presses, drags or types by feeding engine::Input and running frames, so every action
// goes through the same layout and hit testing as a real pointer. A click on a widget covered
// by another (a dialog, an overlay) reaches the one on top, exactly as a tap would.
//
// Paths are "Root/child/grandchild" from a root object (Engine::find); a widget's point is the
// centre of its rectangle on screen.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/math.h"

namespace ui {

class UiSystem;
class RectTransform;

class TestDriver {
 public:
  // Uses the engine's interface system (made here when there is none).
  explicit TestDriver(engine::Engine& engine, double frameSeconds = 1.0 / 60.0);
  ~TestDriver();

  engine::GameObject* find(std::string_view path) const;
  // The widget's centre on screen; nullopt (and a failed expectation message in the log) when
  // the object is missing, inactive or has no rectangle.
  std::optional<engine::Vec2> centerOf(std::string_view path);

  // Pointer actions at a screen point; each runs frames.
  void pressAt(engine::Vec2 px);    // down, one frame
  void moveTo(engine::Vec2 px, int frames = 1);  // while held or not
  void releaseAt(engine::Vec2 px);  // up, one frame
  void clickAt(engine::Vec2 px);    // down then up on the next frame
  void dragFromTo(engine::Vec2 from, engine::Vec2 to, int steps = 10, bool release = true);
  void scrollAt(engine::Vec2 px, float steps);
  // Fingers: puts the fingers at these points for one frame (an empty list lifts them all). The
  // first finger also holds the pointer down, as on a phone.
  void touch(const std::vector<engine::Vec2>& fingers);
  // Two fingers about `centre`, `fromPx` apart, moved to `toPx` apart over `steps` frames, then
  // lifted.
  void pinch(engine::Vec2 centre, float fromPx, float toPx, int steps = 10);

  // The same on widgets by path; false when the widget cannot be found on screen.
  bool click(std::string_view path);
  bool press(std::string_view path);
  bool release(std::string_view path);
  bool drag(std::string_view path, engine::Vec2 deltaPx, int steps = 10, bool release = true);

  // Typed text for the focused widget, one frame; keys by SDL keycode.
  void type(std::string_view utf8);
  void pressKey(int sdlKeycode);

  void frames(int count);
  void seconds(double s);
  // Whether the world would see the pointer this frame (false when the interface took it).
  bool worldSeesPointer() const;
  UiSystem& ui() { return *ui_; }

 private:
  void frame();
  engine::Engine& engine_;
  UiSystem* ui_ = nullptr;
  std::unique_ptr<UiSystem> own_;
  double dt_;
  bool lastBlocked_ = false;
};

}  // namespace ui
