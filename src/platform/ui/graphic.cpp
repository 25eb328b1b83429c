/*
 * Provides what interface graphics share: saved color and pointer flags, the final draw color and
 * a rectangle hit test.
 */
#include "ui/graphic.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "ui/rect_transform.h"
#include "ui/save_fields.h"

namespace ui {

void Graphic::load(const nlohmann::json& f, engine::LoadContext&) {
  engine::read(f, "color", color);
  engine::read(f, "raycastTarget", raycastTarget);
  engine::read(f, "passesToWorld", passesToWorld);
}

void Graphic::save(nlohmann::json& f, const SaveContext&) const {
  f["color"] = toJson(color);
  f["raycastTarget"] = raycastTarget;
  if (passesToWorld) f["passesToWorld"] = true;
}

engine::Color Graphic::drawColor(float groupAlpha) const {
  engine::Color c{color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * groupAlpha};
  // Only alpha is clamped; the other channels may pass 1. Alpha 0.8 with tint 0.5 and group 0.5
  // gives 0.2.
  c.a = engine::clamp01(c.a);
  return c;
}

RectTransform* Graphic::rectTransform() const { return rectOf(gameObject()); }

bool Graphic::hitTest(engine::Vec2 local) const {
  RectTransform* rt = rectTransform();
  // Without a rect transform there is no area, so nothing hits.
  return rt && rt->rect().contains(local);
}

}  // namespace ui
