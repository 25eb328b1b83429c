/*
 * Places the blade from the game clock alone and drives the spark emitter through the contact
 * hooks of SawBlade. The begin hook switches the emitter's object on, a cut moves, turns and plays
 * it, and the end hook switches it off.
 */
#include "hazards/saw_moving.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "render/particle_emitter.h"

void SawMoving::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  SawBlade::load(fields, ctx);
  engine::read(fields, "pos1", pos1);
  engine::read(fields, "pos2", pos2);
  engine::read(fields, "speed", speed);
}

void SawMoving::update() {
  SawBlade::update();
  // Ping-pong between 0 and 1 on the game clock.
  double phase = std::fmod(engine().time().time * speed, 2.0);
  // fmod keeps the sign of its first argument, so a negative `speed` would otherwise leave the
  // phase below 0.
  if (phase < 0) phase += 2.0;
  // Phase 0.5 gives 0.5, phase 1 gives 1 (at `pos2`), and phase 1.5 gives 0.5 again on the way
  // back.
  float p = static_cast<float>(1.0 - std::fabs(phase - 1.0));
  transform().setLocalPosition(pos1 + (pos2 - pos1) * p);
}

void SawMoving::OnContactBegin() {
  if (auto* sparks = _particleSaw.get()) sparks->gameObject().setActive(true);
}

void SawMoving::OnContactEnd() {
  if (auto* sparks = _particleSaw.get()) sparks->gameObject().setActive(false);
}

void SawMoving::OnCut(const engine::ContactPoint& point) {
  render::ParticleEmitter* sparks = _particleSaw.get();
  if (!sparks) return;
  sparks->transform().setPosition(point.point);
  if (point.normal.x != 0 || point.normal.y != 0)
    sparks->transform().setAngle(std::atan2(point.normal.y, point.normal.x) * engine::kRadToDeg);
  else
    engine::log::warnOnce("moving-saw-no-normal:" + gameObject().name(),
                          fmt::format("Moving saw \"{}\": a cut without a contact normal; the sparks keep their turn",
                                      gameObject().name()));
  sparks->play();
}
