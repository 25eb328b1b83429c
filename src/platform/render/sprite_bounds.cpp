/*
 * Folds each sprite's local corners or points, after its world matrix, into one axis-aligned box.
 */
#include "render/sprite_bounds.h"

#include <vector>

#include "engine/game_object.h"
#include "render/sprite_renderer.h"

namespace render {

SpriteBounds spriteBounds(engine::GameObject& root) {
  SpriteBounds b;
  for (SpriteRenderer* s : root.getComponentsInChildren<SpriteRenderer>()) {
    engine::Affine m = s->transform().worldMatrix();
    std::vector<engine::Vec2> local;
    if (s->shape() == SpriteShape::Polygon || s->shape() == SpriteShape::Line) {
      local = s->points();
    } else {
      engine::Vec2 size = s->size(), pivot = s->pivot();
      // Size (2, 4) with pivot (0.5, 0) spans (-1, 0) to (1, 4) before the transform.
      engine::Vec2 lo{-size.x * pivot.x, -size.y * pivot.y};
      local = {lo, {lo.x + size.x, lo.y}, {lo.x, lo.y + size.y}, {lo.x + size.x, lo.y + size.y}};
    }
    for (engine::Vec2 p : local) b.add(m.apply(p));
  }
  // With no sprites found this is still the inverted start box, so empty() is true.
  return b;
}

}  // namespace render
