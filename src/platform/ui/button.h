#pragma once
// A pressable button: onClick runs when the pointer goes down and comes up on it while it is
// interactable. The other pointer events are the selectable's (down, up, enter, exit); code that
// needs all five adds its own pointer handlers on the same object.
#include "ui/selectable.h"
#include "ui/signal.h"

namespace ui {

class Button : public Selectable, public PointerClickHandler {
 public:
  Signal<> onClick;
  const char* typeName() const override { return "Button"; }

  void onPointerClick(const PointerEvent& e) override;
  void onDestroy() override { onClick.clear(); }
  // Runs the click as if pressed (keyboard, tests of game logic).
  void click();
};

}  // namespace ui
