/*
 * Fills a backdrop with copies of one template, each at a random depth. The sprite set and
 * background colour are chosen once from the level's look, then Spawn draws a strength for each
 * copy and derives spread, size and tint from it. After that the copies' own Parallax components
 * move them.
 */
#include "gameplay/parallax_back_generator.h"

#include <optional>

#include "core/app.h"
#include "core/level_look.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "gameplay/effects_tuning.h"
#include "gameplay/parallax.h"
#include "render/sprite_renderer.h"

void ParallaxBackGenerator::load(const nlohmann::json& fields, engine::LoadContext&) {
  engine::read(fields, "element", _element);
  engine::read(fields, "zone", _zone);
  engine::read(fields, "zoneCoeff", _zoneCoeff);
  engine::read(fields, "zCoeff", _zCoeff);
  engine::read(fields, "min", _min);
  engine::read(fields, "max", _max);
  engine::read(fields, "count", _count);
}

void ParallaxBackGenerator::awake() {
  if (_count <= 0) return;
  // The set is chosen by a stored number: it is looked up in the resource index, never used as
  // a path. An unknown set keeps the template's own sprite.
  // The level's look, when the backdrop belongs to a level that has one.
  const LevelLook* look = LevelLook::Of(&gameObject());
  std::string sprite = std::string(effects_tuning::kParallaxSpriteFolder) + std::to_string(App::ParallaxElementFor(look));
  if (!engine().resources().has(sprite, ".png")) {
    engine::log::warnOnce("parallax-set-missing",
                          fmt::format("Backdrop set \"{}\" does not exist; the template's sprite is used", sprite));
    sprite.clear();
  }
  // Held here for the whole loop because Spawn receives a pointer into it.
  std::optional<engine::Color> background = App::BackGroundColorFor(look);
  // The first failure ends the loop; copies made before it stay.
  for (int i = 0; i < _count; ++i)
    if (!Spawn(sprite, background ? &*background : nullptr)) return;
}

bool ParallaxBackGenerator::Spawn(const std::string& sprite, const engine::Color* background) {
  engine::GameObject* element = engine().instantiate(_element, &gameObject());
  if (!element) return false;  // logged by the engine; every further one would fail alike
  Parallax* parallax = element->getComponent<Parallax>();
  if (!parallax) {
    engine::log::warnOnce("parallax-template-no-parallax",
                          fmt::format("Backdrop element \"{}\" has no Parallax component; the backdrop is left out",
                                      _element));
    // The copy already exists in the scene by now, so it has to be removed again.
    engine().destroy(element);
    return false;
  }
  engine::Random& random = engine().random();
  parallax->SetStrength(random.range(_min, _max));
  parallax->SetZCoeff(_zCoeff);
  // Read back from the component because SetStrength may have clamped the drawn value. Negative
  // strengths count as depth 0 for the look, though the movement still uses them.
  const float depth = engine::clamp01(parallax->Strength());

  // Widens the area with depth, from factor 1 at depth 0 to _zoneCoeff at depth 1. With a
  // _zoneCoeff of 3, depth 0.5 gives 2, so a zone 10 wide spreads x over 0 to 20.
  const float k = (_zoneCoeff - 1) * depth + 1;
  const float x = random.range(0.0f, _zone.x) * k;
  const float y = random.range(0.0f, _zone.y) * k;
  element->transform().setLocalPosition(engine::Vec3{x, y, 0});
  // Multiplied onto the template's own scale: depth 0 gets kNearScale, and depth 1 gets kNearScale
  // less the full kScaleDrop.
  const float scale = effects_tuning::kNearScale - effects_tuning::kScaleDrop * depth;
  element->transform().setLocalScale(element->transform().localScale() * scale);

  if (auto* renderer = element->getComponentInChildren<render::SpriteRenderer>(true)) {
    if (background) {
      const engine::Color c = *background;
      const engine::Color near{c.r * effects_tuning::kNearShade, c.g * effects_tuning::kNearShade,
                               c.b * effects_tuning::kNearShade, 1};
      // Depth 0 takes the shaded colour and depth 1 the background colour itself, so the deepest
      // copies blend into the background.
      engine::Color tint = engine::lerp(near, c, depth);
      // The lerp also mixes alpha, so a translucent background would otherwise make deeper copies
      // see-through.
      tint.a = 1;
      renderer->setColor(tint);
    }
    // An empty name means the set was not found, and the template's sprite stays.
    if (!sprite.empty()) renderer->setSprite(sprite);
    engine::Transform& t = renderer->transform();
    t.setLocalScale(t.localScale() * effects_tuning::kSpriteScale);
  }
  return true;
}
