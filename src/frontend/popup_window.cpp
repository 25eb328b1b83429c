/*
 * Fades the dimming overlay with colour tweens, builds the callback that ends a closing tween, and
 * reads easing names. Nothing here waits for a fade, so the caller runs the deactivation callback
 * once its own tween is over.
 */
#include "frontend/popup_window.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "tween/tween.h"
#include "ui/graphic_tweens.h"
#include "ui/image.h"
#include "ui/tweener.h"

namespace popup_window {
namespace {

// Keeps red, green and blue, so a fade changes opacity alone.
engine::Color transparent(engine::Color c) { return {c.r, c.g, c.b, 0}; }

void fadeTo(ui::Image& image, engine::Color to, float seconds) {
  ui::colorTo(image, to, seconds).setUpdate(tween::UpdateKind::RealTime);
}

}  // namespace

void ShowOverlay(ui::Image* black, engine::Color color, float seconds) {
  if (!black) return;
  black->gameObject().setActive(true);
  // Must come before the fade, which starts from the image's current colour.
  black->color = transparent(color);
  fadeTo(*black, color, seconds);
}

void HideOverlay(ui::Image* black, engine::Color color, float seconds) {
  if (black) fadeTo(*black, transparent(color), seconds);
}

std::function<void()> DeactivateWhenClosed(engine::Component& window, engine::Handle<ui::Image> black) {
  // Holds handles, not pointers, as window or overlay may be destroyed before the callback runs.
  return [self = engine::Handle<engine::Component>(&window), black] {
    if (self) self->gameObject().setActive(false);
    if (black) black->gameObject().setActive(false);
  };
}

void ReadEase(const nlohmann::json& fields, const char* key, tween::Ease& out, std::string_view owner) {
  std::string name = engine::get<std::string>(fields, key, "");
  if (name.empty()) return;
  if (auto e = ui::easeByName(name)) out = *e;
  else engine::log::warn("{} template: unknown easing \"{}\" for {}", owner, name, key);
}

}  // namespace popup_window
