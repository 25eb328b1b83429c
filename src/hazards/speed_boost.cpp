/*
 * Turns the mass of each body in the zone into an acceleration and applies it; objects without a
 * body are passed over.
 */
#include "hazards/speed_boost.h"

#include "engine/engine.h"
#include "engine/fields.h"
#include "physics/body.h"

void SpeedBoost::load(const nlohmann::json& fields, engine::LoadContext&) {
  engine::read(fields, "force", _force);
  engine::read(fields, "forceB", _forceB);
}

engine::Vec2 SpeedBoost::AccelerationFor(float mass) const {
  // With the default fields a mass of 2 gives the local point (1000 + 2 x 50, 0) = (1100, 0).
  return transform().transformPoint({_force + mass * _forceB, 0});
}

void SpeedBoost::onTriggerStay(const engine::TriggerContact& contact) {
  engine::GameObject* other = contact.gameObject.get();
  auto* body = other ? other->getComponent<physics::Body>() : nullptr;
  if (!body) return;
  body->addForce(AccelerationFor(body->mass()), physics::ForceMode::Acceleration);
}
