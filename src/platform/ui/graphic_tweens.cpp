/*
 * Builds a linear colour tween whose getter and setter reach the graphic through a handle, so
 * either may still run once the graphic is gone.
 */
#include "ui/graphic_tweens.h"

#include "engine/handle.h"

namespace ui {

tween::Tween colorTo(Graphic& graphic, engine::Color end, float duration) {
  engine::Handle<Graphic> h(&graphic);
  return tween::to<engine::Color>(
             tween::Target(&graphic, "color"), [h] { return h ? h->color : engine::Color{}; },
             [h](const engine::Color& c) {
               if (h) h->color = c;
             },
             end, duration)
      .setEase(tween::Ease::Linear);
}

}  // namespace ui
