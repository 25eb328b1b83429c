#pragma once
// AngularVelocity: spins its body about z at `_velocity` radians per second (negative:
// clockwise) and pitches its looping sound by a quarter of the rate. Template fields:
// "velocity", "audio" (path to an object with a TimeScaleDependedAudio; else the first one found).
#include "engine/component.h"
#include "engine/handle.h"

namespace physics {
class Body;
}
class TimeScaleDependedAudio;

namespace angular_velocity_tuning {
constexpr float kPitchPerRate = 0.25f;
}

class AngularVelocity : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void update() override;
  void fixedUpdate() override;

  float Velocity() const { return _velocity; }
  void SetVelocity(float velocity) { _velocity = velocity; }

  float _velocity = 0;

 private:
  engine::Handle<physics::Body> _rigidbody;
  engine::Handle<TimeScaleDependedAudio> _audio;
};
