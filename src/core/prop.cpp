/*
 * Tints a prop's sprites to match the level when the prop is created, provided it has a ground
 * piece and a ground colour is found; otherwise the sprites are left as they are.
 */
#include "core/prop.h"

#include "core/app.h"
#include "core/ground_marks.h"
#include "core/level_look.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "render/sprite_renderer.h"

namespace {

bool hasGroundBelow(const engine::GameObject& object) {
  // An inactive object hides its whole subtree from the search, so ground pieces under it do not
  // count.
  if (!object.alive() || !object.activeSelf()) return false;
  if (HasGroundMark(object)) return true;
  for (const auto& child : object.children())
    if (hasGroundBelow(*child)) return true;
  return false;
}

}  // namespace

void Prop::awake() {
  if (!hasGroundBelow(gameObject())) return;
  // The level's ground: the prop stands on it (placed under the level) or beside it in the scene.
  const LevelLook* look = LevelLook::Of(&gameObject());
  if (!look) look = engine().findComponent<LevelLook>();
  std::optional<engine::Color> ground = App::GroundColorFor(look);
  if (!ground) return;
  const float f = prop_tuning::kGroundTintFactor;
  // A channel of 0.4 becomes 0.5.
  const engine::Color tint{ground->r * f, ground->g * f, ground->b * f, ground->a * f};
  for (render::SpriteRenderer* sprite : gameObject().getComponentsInChildren<render::SpriteRenderer>())
    sprite->setColor(tint);
}
