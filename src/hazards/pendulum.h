#pragma once
// Pendulum: swings its kinematic body about z from +`_angle` to -`_angle` and back, `_time`
// seconds each way with quadratic easing at both ends, after a random start delay of up to
// `_randomDelay`. It swings only where a game scene exists and stands still elsewhere.
// Template fields: "time", "randomDelay", "angle".
#include "engine/component.h"
#include "engine/handle.h"

namespace physics {
class Body;
}

class Pendulum : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void onDestroy() override;

  float Angle = 0;
  float _time = 3;
  float _randomDelay = 0;
  float _angle = 45;

 private:
  engine::Handle<physics::Body> _rigidbody;
};
