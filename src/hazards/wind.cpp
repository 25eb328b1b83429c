/*
 * Turns trigger contacts into pushes and damage. The zone's collider is cached in awake() and
 * gives ForceAt the zone's height. Entering contacts go through hazard_context for damage, shake
 * and sound, while staying contacts draw two random numbers and pass them to ForceAt, which
 * changes no state itself.
 */
#include "hazards/wind.h"

#include <algorithm>

#include "audio/audio_source.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "gameplay/doll_part.h"
#include "hazards/hazard_context.h"
#include "physics/physics.h"

void Wind::load(const nlohmann::json& fields, engine::LoadContext&) {
  engine::read(fields, "force", _force);
  engine::read(fields, "damage", _damage);
  engine::read(fields, "random", _random);
}

void Wind::awake() { _collider = gameObject().getComponent<physics::Collider>(); }

void Wind::onTriggerEnter(const engine::TriggerContact& contact) {
  if (_damage <= 0) return;
  engine::GameObject* other = contact.gameObject.get();
  DollPart* part = other ? other->getComponent<DollPart>() : nullptr;
  if (!part) return;
  engine::Vec3 at = part->transform().position();
  hazard_context::Damage(*part, _damage, {&at, 1}, 1);
  hazard_context::ShakeCamera(engine(), wind_tuning::kShakeSeconds, wind_tuning::kShakeStrength);
  hazard_context::PlaySound(gameObject().getComponent<audio::AudioSource>());
}

engine::Vec2 Wind::ForceAt(engine::Vec2 position, float r1, float r2) const {
  const engine::Vec2 p = transform().transformPoint(_force);
  const float spread = _force.length() * _random;
  const physics::Collider* collider = _collider.get();
  // extents() is half the size, so 2 * h below is the full height. With h = 2 and a body 1 away, k
  // = 1 - 0.5 * 0.25 = 0.875; from 4 away on it stays 0.5.
  const float h = collider ? collider->bounds().extents().y : 0.0f;
  float k = 1;
  if (h > 0) {
    float d = engine::distance(transform().position().xy(), position);
    k = 1 - wind_tuning::kFarShare * std::clamp(d / (2 * h), 0.0f, 1.0f);
  }
  return {(p.x + r1 * spread) * k, (p.y + r2 * spread) * k};
}

void Wind::onTriggerStay(const engine::TriggerContact& contact) {
  // At time scale 0 no force is added and no random number is drawn.
  if (!(engine().time().timeScale > 0)) return;
  auto* collider = dynamic_cast<physics::Collider*>(contact.collider.get());
  physics::Body* body = collider ? collider->attachedBody() : nullptr;
  if (!body) return;
  auto& random = engine().random();
  float r1 = random.range(-1.0f, 1.0f);
  float r2 = random.range(-1.0f, 1.0f);
  body->addForce(ForceAt(collider->gameObject().transform().position().xy(), r1, r2), physics::ForceMode::Force);
}
