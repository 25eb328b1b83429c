/*
 * Rewrites the body's spin on every fixed step, so a collision slows it only until the next one,
 * and derives the sound's pitch from the same rate each frame.
 */
#include "hazards/angular_velocity.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/template_refs.h"
#include "gameplay/time_scale_depended_audio.h"
#include "physics/body.h"

void AngularVelocity::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::read(fields, "velocity", _velocity);
  engine::refs::ResolveComponent(fields, "audio", ctx, _audio);
}

void AngularVelocity::awake() {
  _rigidbody = gameObject().getComponent<physics::Body>();
  if (!_audio) _audio = gameObject().getComponentInChildren<TimeScaleDependedAudio>(true);
}

void AngularVelocity::update() {
  // The pitch ignores direction: -4 rad/s gives 1, as 4 does.
  if (TimeScaleDependedAudio* a = _audio.get()) a->Pitch = std::fabs(_velocity) * angular_velocity_tuning::kPitchPerRate;
}

void AngularVelocity::fixedUpdate() {
  if (physics::Body* body = _rigidbody.get()) body->setAngularVelocity(_velocity);
}
