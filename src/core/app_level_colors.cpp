// App::SetLevelColors: the player's backdrop and ground colours on a freshly built scene.
#include <algorithm>
#include <cctype>

#include "core/app.h"
#include "core/ground_marks.h"
#include "engine/engine.h"
#include "render/camera.h"
#include "render/particle_emitter.h"
#include "render/sprite_renderer.h"

namespace {

bool sameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Grounds of the level's active objects, except those sharing their object with a bounce pad or
// a piston: those keep the template's colour.
void tintGrounds(engine::GameObject& object, engine::Color g) {
  if (!object.alive() || !object.activeSelf()) return;
  if (HasGroundMark(object) && !HasKeepColourMark(object))
    if (auto* sprite = object.getComponent<render::SpriteRenderer>()) sprite->setColor(g);
  for (const auto& child : object.children()) tintGrounds(*child, g);
}

void tintEmitter(engine::Engine& engine, std::string_view name, engine::Color g) {
  const float f = app_tuning::kDustTintFactor;
  for (render::ParticleEmitter* emitter : engine.findComponents<render::ParticleEmitter>()) {
    if (!sameName(emitter->gameObject().name(), name)) continue;
    auto& s = emitter->settings();
    s.startColor = engine::Color{f * g.r, f * g.g, f * g.b, s.startColor.a};
    s.startColor2 = engine::Color{f * g.r, f * g.g, f * g.b, s.startColor2.a};
    return;
  }
}

}  // namespace

void App::SetLevelColors(render::Camera* cam, engine::GameObject* level) {
  if (cam && cam->alive())
    if (auto bg = CurrentBackGroundColor()) cam->setBackgroundColor(*bg);
  if (!level || !level->alive()) return;
  std::optional<engine::Color> g = CurrentGroundColor();
  if (!g) return;
  tintGrounds(*level, *g);
  engine::Engine& engine = level->engine();
  if (engine::GameObject* floor = engine.find(app_tuning::kFloorObject))
    if (auto* sprite = floor->getComponent<render::SpriteRenderer>()) sprite->setColor(*g);
  tintEmitter(engine, app_tuning::kDustEmitter, *g);
  tintEmitter(engine, app_tuning::kWheelDustEmitter, *g);
}
