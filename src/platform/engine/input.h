#pragma once
// Pointer, wheel, keys and typed text of the current frame. The window fills it from SDL events;
// tests fill it directly. Screen coordinates are pixels from the top left.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

struct Input {
  Vec2 pointer;             // last known pointer position
  bool pointerHeld = false; // button (or touch) is down
  bool pointerPressed = false;   // went down this frame
  bool pointerReleased = false;  // went up this frame
  float wheel = 0;          // wheel steps this frame (+ away from the player)
  std::set<int> keysHeld;   // SDL keycodes
  std::set<int> keysPressed;
  std::string text;         // UTF-8 typed this frame
  bool backPressed = false; // Escape / the phone's back key
  bool pointerBlocked = false;  // the interface took the pointer this frame (no world picking)

  // Fingers on the screen, in the order they went down (pixels). The first finger also drives
  // the pointer, as a mouse would.
  struct Touch {
    int64_t id = 0;
    Vec2 position;
  };
  std::vector<Touch> touches;
  int touchCount() const { return static_cast<int>(touches.size()); }

  void beginFrame() {
    pointerPressed = pointerReleased = false;
    wheel = 0;
    keysPressed.clear();
    text.clear();
    backPressed = false;
    pointerBlocked = false;
  }
  bool keyPressed(int key) const { return keysPressed.count(key) > 0; }
  bool keyHeld(int key) const { return keysHeld.count(key) > 0; }
};

}  // namespace engine
