/*
 * Plays pointer, touch, wheel and keyboard input by writing engine::Input and running engine
 * frames of a fixed length. Methods that take a path find the widget's centre with centerOf() and
 * hand over to the screen-point methods, which set the input fields first and then call frame().
 * Held state stays in engine::Input between calls, so a press lasts until a release or an empty
 * touch.
 */
#include "ui/test_driver.h"

#include "engine/log.h"
#include "ui/rect_transform.h"
#include "ui/ui_system.h"

namespace ui {

using engine::Vec2;

TestDriver::TestDriver(engine::Engine& engine, double frameSeconds) : engine_(engine), dt_(frameSeconds) {
  ui_ = UiSystem::of(engine);
  if (!ui_) {
    own_ = std::make_unique<UiSystem>(engine);
    ui_ = own_.get();
  }
}

// Defined here, where UiSystem is a complete type; the header only forward-declares it, and own_
// needs the full type to delete it.
TestDriver::~TestDriver() = default;

engine::GameObject* TestDriver::find(std::string_view path) const { return engine_.find(path); }

std::optional<Vec2> TestDriver::centerOf(std::string_view path) {
  // Brings rectangles up to date first, so a widget created or moved since the last frame is found
  // where it now stands.
  ui_->layout();
  engine::GameObject* g = find(path);
  if (!g || !g->activeInHierarchy()) {
    engine::log::warn("Test driver: no active object at \"{}\"", path);
    return std::nullopt;
  }
  RectTransform* rt = rectOf(*g);
  if (!rt || !rt->canvas()) {
    engine::log::warn("Test driver: \"{}\" has no laid-out rectangle", path);
    return std::nullopt;
  }
  return rt->localToScreen(rt->rect().center());
}

void TestDriver::frame() {
  engine_.runFrame(dt_);
  // beginFrame at the end of the frame cleared the flag; remember what the frame saw.
  lastBlocked_ = ui_->pointerOverUi();
}

void TestDriver::frames(int count) {
  for (int i = 0; i < count; ++i) frame();
}

// Adding 0.5 rounds to the nearest frame: 0.5 seconds at 1/60 is 30 frames, even if the division
// lands just below.
void TestDriver::seconds(double s) { frames(static_cast<int>(s / dt_ + 0.5)); }

bool TestDriver::worldSeesPointer() const { return !lastBlocked_; }

void TestDriver::pressAt(Vec2 px) {
  engine::Input& in = engine_.input();
  in.pointer = px;
  in.pointerHeld = true;
  in.pointerPressed = true;
  frame();
}

void TestDriver::moveTo(Vec2 px, int count) {
  engine::Input& in = engine_.input();
  Vec2 from = in.pointer;
  for (int i = 1; i <= count; ++i) {
    // Counting from 1 makes the last step land on px: from 0 to 100 in 4 frames gives 25, 50, 75,
    // 100.
    in.pointer = lerp(from, px, static_cast<float>(i) / count);
    frame();
  }
}

void TestDriver::releaseAt(Vec2 px) {
  engine::Input& in = engine_.input();
  in.pointer = px;
  in.pointerHeld = false;
  in.pointerReleased = true;
  frame();
}

void TestDriver::clickAt(Vec2 px) {
  // One frame with the pointer already in place lets the widget see a hover before the press.
  moveTo(px, 1);
  pressAt(px);
  releaseAt(px);
}

void TestDriver::dragFromTo(Vec2 from, Vec2 to, int steps, bool release) {
  moveTo(from, 1);
  pressAt(from);
  moveTo(to, std::max(1, steps));
  if (release) releaseAt(to);
}

void TestDriver::scrollAt(Vec2 px, float steps) {
  engine::Input& in = engine_.input();
  in.pointer = px;
  in.wheel = steps;
  frame();
}

void TestDriver::touch(const std::vector<Vec2>& fingers) {
  engine::Input& in = engine_.input();
  bool wasHeld = in.pointerHeld;
  in.touches.clear();
  // Finger ids follow list position, starting at 1, so a finger keeps its id across calls only if
  // it keeps its place in the list.
  for (size_t i = 0; i < fingers.size(); ++i) in.touches.push_back({static_cast<int64_t>(i + 1), fingers[i]});
  if (!fingers.empty()) {
    in.pointer = fingers.front();
    in.pointerHeld = true;
    // Only the first call of a gesture counts as a press; later ones, with the pointer already
    // held, just move it.
    in.pointerPressed = !wasHeld;
  } else {
    in.pointerHeld = false;
    in.pointerReleased = wasHeld;
  }
  frame();
}

void TestDriver::pinch(Vec2 centre, float fromPx, float toPx, int steps) {
  for (int i = 0; i <= steps; ++i) {
    // Each finger sits half the gap from the centre: going from 100 to 200 in 10 steps, the halves
    // run 50, 55, up to 100, over 11 frames before the lift.
    float half = (fromPx + (toPx - fromPx) * static_cast<float>(i) / static_cast<float>(steps)) / 2;
    touch({centre - Vec2{half, 0}, centre + Vec2{half, 0}});
  }
  touch({});
}

bool TestDriver::click(std::string_view path) {
  auto c = centerOf(path);
  if (c) clickAt(*c);
  return c.has_value();
}

bool TestDriver::press(std::string_view path) {
  auto c = centerOf(path);
  if (!c) return false;
  moveTo(*c, 1);
  pressAt(*c);
  return true;
}

bool TestDriver::release(std::string_view path) {
  auto c = centerOf(path);
  if (c) releaseAt(*c);
  return c.has_value();
}

bool TestDriver::drag(std::string_view path, Vec2 delta, int steps, bool release) {
  auto c = centerOf(path);
  if (c) dragFromTo(*c, *c + delta, steps, release);
  return c.has_value();
}

void TestDriver::type(std::string_view utf8) {
  engine_.input().text = std::string(utf8);
  frame();
}

void TestDriver::pressKey(int key) {
  engine::Input& in = engine_.input();
  in.keysPressed.insert(key);
  in.keysHeld.insert(key);
  frame();
  // The key counts as held for that single frame.
  in.keysHeld.erase(key);
}

}  // namespace ui
