#pragma once
// A wheel of a vehicle: a VehiclePart on a hinge to the vehicle's frame, driven by the hinge's
// motor once the run starts, braked by the hinge's spring in manual mode. Its two optional
// sprites cross-fade from sharp to blurred as it spins faster, and it kicks up skid dust from
// ground while it slides (grip below 0.8).
//
// Template fields: those of VehiclePart and "torqueCoefficient" (its share of the vehicle's
// torque; 0 makes a free wheel that also raises no dust), "normal", "blured" (paths to the two
// sprites' objects), "blurSpeed" (10), "particleName" ("wheeldust").
#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "gameplay/vehicle_part.h"

namespace physics {
class CircleCollider;
class HingeJoint;
}  // namespace physics
namespace render {
class SpriteRenderer;
}

namespace wheel_tuning {
constexpr float kMotorForcePerTorque = 300.0f;
constexpr float kMotorDegreesPerSpeed = -90.0f;  // a speed of 100 is 9000 degrees/s, forward
constexpr float kDustGrip = 0.95f;               // no dust at a better grip than this ...
constexpr float kSkidGrip = 0.8f;                // ... and none at this grip or better either
constexpr float kDustDivisor = 20.0f;
}  // namespace wheel_tuning

class VehicleWheel : public VehiclePart {
 public:
  static constexpr const char* kShowDustEvent = "ShowDust";

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void update() override;
  void onCollisionStay(const engine::Collision& collision) override;

  // Switches the motor on: force _torqueCoefficient x torque x 300, target speed x -90 degrees/s,
  // free spin.
  void Init(float torque, float speed);
  // rad/s about z; negative when rolling forward (to +x).
  float AngularSpeed() const;
  // |body velocity| / |spin x radius|: 1 when rolling without sliding. A wheel at rest grips
  // fully (1); a wheel that slides without turning has no grip at all (infinity).
  float Grip() const;
  float TorqueCoefficient() const { return _torqueCoefficient; }
  physics::HingeJoint* HingeJoint() const { return _hinge.get(); }

  // Replay target: the text of a recorded "ShowDust".
  void ShowDust(const std::string& parameters);

  float _torqueCoefficient = 1;
  int _blurSpeed = 10;
  std::string _particleName = "wheeldust";
  // The last spin measured; while the body is kinematic (replay playback) the value a replay
  // animates by name.
  float _angularSpeed = 0;

 private:
  engine::Handle<physics::HingeJoint> _hinge;
  engine::Handle<physics::Body> _body;
  engine::Handle<physics::CircleCollider> _sphereCollider;
  engine::Handle<render::SpriteRenderer> _normal;
  engine::Handle<render::SpriteRenderer> _blured;
  bool _blurReady = false;
  engine::Color _normalColor, _bluredColor, _normalClear, _bluredClear;
};
