#pragma once
// What interface components implement to receive the pointer. The interface system finds the
// topmost graphic under the pointer and sends each event to the first enabled component of that
// kind on the graphic's object or its parents (so a button's caption passes presses on to the
// button). Enter and exit go to every object on the path from the hit graphic up, also while
// the pointer is held; up and click go to the object that took the down; a click needs the
// release over that same object. Once a drag starts on an object other than the pressed one,
// the pressed object gets its up at once and no click.
#include <string>

#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class GameObject;
struct Input;
}  // namespace engine

namespace ui {

struct PointerEvent {
  engine::Vec2 position;       // screen pixels, top-left origin
  engine::Vec2 delta;          // since the last frame, pixels
  engine::Vec2 pressPosition;  // where the pointer went down
  float scroll = 0;            // wheel steps (scroll events)
  bool dragging = false;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(const PointerEvent& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void onPointerUp(const PointerEvent& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(const PointerEvent& e) = 0;
};
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void onPointerEnter(const PointerEvent& e) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void onPointerExit(const PointerEvent& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onBeginDrag(const PointerEvent& e) = 0;
  virtual void onDrag(const PointerEvent& e) = 0;
  virtual void onEndDrag(const PointerEvent& e) = 0;
};
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void onScroll(const PointerEvent& e) = 0;
};
// Keyboard focus (input fields). The focused component gets the frame's keys and typed text
// until something else is pressed or it lets go.
class FocusHandler {
 public:
  virtual ~FocusHandler() = default;
  virtual void onFocus() = 0;
  virtual void onBlur() = 0;
  virtual void onKeys(const engine::Input& input) = 0;
};

}  // namespace ui
