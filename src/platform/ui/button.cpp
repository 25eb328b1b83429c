/*
 * Sends pointer clicks and direct calls through one check before emitting onClick.
 */
#include "ui/button.h"

namespace ui {

void Button::onPointerClick(const PointerEvent&) { click(); }

void Button::click() {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  onClick.emit();
}

}  // namespace ui
