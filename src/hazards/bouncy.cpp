/*
 * Turns a limb's touch into a short run of pushes. The contact handler derives one force from the
 * first contact and hands it to a coroutine, which applies a shrinking part of it on successive
 * physics steps.
 */
#include "hazards/bouncy.h"

#include <string>

#include "audio/audio_source.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "hazards/hazard_context.h"
#include "physics/body.h"

void Bouncy::load(const nlohmann::json& fields, engine::LoadContext&) {
  engine::read(fields, "bounceForce", _bounceForce);
  engine::read(fields, "bounceFrames", _bounceFrames);
  std::string mode;
  engine::read(fields, "forceMode", mode);
  // An empty mode means a continuous force; an unknown one only warns and leaves the member as it
  // was.
  if (mode.empty() || mode == "force") _forceMode = physics::ForceMode::Force;
  else if (mode == "impulse") _forceMode = physics::ForceMode::Impulse;
  else if (mode == "velocityChange") _forceMode = physics::ForceMode::VelocityChange;
  else if (mode == "acceleration") _forceMode = physics::ForceMode::Acceleration;
  else engine::log::warn("Bounce pad: unknown force mode \"{}\"; a continuous force is used", mode);
}

float Bouncy::Share(int i) const {
  // In floating point: an integer division would leave only the first step.
  return 1.0f - static_cast<float>(i) / static_cast<float>(_bounceFrames);
}

void Bouncy::onCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject.get();
  if (!other || !hazard_context::IsDollLayer(other->layer()) || collision.contacts.empty()) return;
  // The offset is not normalised, so the kick grows with distance from the centre: 0.5 to the
  // right at 3000 gives 1500 along x.
  engine::Vec2 f = (collision.contacts.front().point - transform().position().xy()) * _bounceForce;
  _force = engine::Vec3{f, 0};
  startRoutine(Bounce(dynamic_cast<physics::Body*>(collision.body.get()), f));
  hazard_context::PlaySound(gameObject().getComponent<audio::AudioSource>());
}

engine::Routine Bouncy::Bounce(engine::Handle<physics::Body> body, engine::Vec2 force) {
  for (int i = 0; i < _bounceFrames; ++i) {
    // The handle is resolved on every step because the body may be destroyed between steps.
    if (physics::Body* b = body.get()) b->addForce(force * Share(i), _forceMode);
    co_await engine::wait::FixedStep{};
  }
}
