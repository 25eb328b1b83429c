// App::SetLevelColors: the backdrop and ground colours of a freshly built scene.
#include "core/app.h"
#include "core/ground_marks.h"
#include "core/level_look.h"
#include "engine/engine.h"
#include "core/particle_element.h"
#include "core/particles_manager.h"
#include "render/camera.h"
#include "render/particle_emitter.h"
#include "render/sprite_renderer.h"

namespace {

// Grounds of the level's active objects, except those sharing their object with a bounce pad or
// a piston: those keep the template's colour.
void tintGrounds(engine::GameObject& object, engine::Color g) {
  if (!object.alive() || !object.activeSelf()) return;
  if (HasGroundMark(object) && !HasKeepColourMark(object))
    if (auto* sprite = object.getComponent<render::SpriteRenderer>()) sprite->setColor(g);
  for (const auto& child : object.children()) tintGrounds(*child, g);
}

// The scene's particle burst of that name (any letter case), when there is one.
void tintEmitter(std::string_view name, engine::Color g) {
  ParticleElement* element = ParticlesManager::Get(name);
  render::ParticleEmitter* emitter = element ? element->Emitter() : nullptr;
  if (!emitter) return;
  const float f = app_tuning::kDustTintFactor;
  auto& s = emitter->settings();
  // Both start colours, so every particle takes the tint; each keeps its own alpha.
  s.startColor = engine::Color{f * g.r, f * g.g, f * g.b, s.startColor.a};
  s.startColor2 = engine::Color{f * g.r, f * g.g, f * g.b, s.startColor2.a};
}

}  // namespace

void App::SetLevelColors(render::Camera* cam, engine::GameObject* level) {
  const LevelLook* look = level && level->alive() ? level->getComponent<LevelLook>() : nullptr;
  if (cam && cam->alive())
    if (auto bg = BackGroundColorFor(look)) cam->setBackgroundColor(*bg);
  if (!level || !level->alive()) return;
  std::optional<engine::Color> g = GroundColorFor(look);
  if (!g) return;
  tintGrounds(*level, *g);
  if (engine::GameObject* floor = level->engine().find(app_tuning::kFloorObject))
    if (auto* sprite = floor->getComponent<render::SpriteRenderer>()) sprite->setColor(*g);
  tintEmitter(app_tuning::kDustEmitter, *g);
  tintEmitter(app_tuning::kWheelDustEmitter, *g);
}
