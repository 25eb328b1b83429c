/*
 * Turns a burst request into settings on the emitter. awake remembers the emitter's lifetime,
 * speed and size; each burst starts again from those, scales them by the clamped strength, writes
 * them back and emits. Scaling from the remembered values keeps one burst's strength from building
 * on the last. Emit does nothing until awake has found an emitter.
 */
#include "core/particle_element.h"

#include <algorithm>
#include <cmath>

#include "core/rounding.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "core/particles_manager.h"
#include "render/particle_emitter.h"

void ParticleElement::load(const nlohmann::json& fields, engine::LoadContext&) {
  engine::read(fields, "emissionCount", _emissionCount);
  engine::read(fields, "maxStrength", _maxStrength);
  engine::read(fields, "affectCount", _affectCount);
  engine::read(fields, "affectLifeTime", _affectLifeTime);
  engine::read(fields, "affectSpeed", _affectSpeed);
  engine::read(fields, "affectSize", _affectSize);
}

void ParticleElement::awake() {
  _particleSystem = gameObject().getComponent<render::ParticleEmitter>();
  render::ParticleEmitter* system = _particleSystem.get();
  if (!system) {
    engine::log::warnOnce("particle-element-no-emitter:" + gameObject().name(),
                          fmt::format("Particle element \"{}\" has no particle emitter; it emits nothing",
                                      gameObject().name()));
    // The handle stays empty here, which is what later makes Emit return early.
    return;
  }
  render::EmitterSettings& s = system->settings();
  s.playOnAwake = false;
  if (system->isPlaying()) system->stop();
  _origLifeTime = s.startLifetime;
  _origSpeed = s.startSpeed;
  _origSize = s.startSize;
}

void ParticleElement::onDestroy() { ParticlesManager::Unregister(*this); }

void ParticleElement::Emit(engine::Vec2 position, float angle, float strength) {
  Emit(engine::Vec3{position, transform().position().z}, angle, strength);
}

void ParticleElement::Emit(engine::Vec3 position, float angle, float strength) {
  render::ParticleEmitter* system = _particleSystem.get();
  if (!system) return;
  // Must come before the clamp: std::min and std::max as called below would let a NaN through. An
  // infinite strength is skipped too, not cut to the maximum.
  if (!std::isfinite(strength)) {
    engine::log::warnOnce("particle-strength-nan:" + gameObject().name(),
                          fmt::format("A burst of \"{}\" with a strength that is not a number is skipped",
                                      gameObject().name()));
    return;
  }
  transform().setPosition(position);
  transform().setAngle(angle);

  _lifeTime = _origLifeTime;
  _speed = _origSpeed;
  _size = _origSize;
  _count = _emissionCount;
  // A negative limit from a template allows no strength at all.
  const float s = std::min(std::max(strength, 0.0f), std::max(_maxStrength, 0.0f));
  // With 10 particles at strength 1, strength 0.25 gives 2.5, rounded to 2. With the switch off
  // the full count is emitted even at strength 0.
  if (_affectCount) _count = RoundToEven(static_cast<double>(s) * _emissionCount);
  if (_affectLifeTime) _lifeTime = _lifeTime.scaled(s);
  if (_affectSpeed) _speed = _speed.scaled(s);
  if (_affectSize) _size = _size.scaled(s);

  render::EmitterSettings& settings = system->settings();
  settings.startLifetime = _lifeTime;
  settings.startSpeed = _speed;
  settings.startSize = _size;
  system->emit(_count);
}
