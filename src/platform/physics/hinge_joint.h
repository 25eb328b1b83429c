#pragma once
// A hinge (Box2D revolute joint). The angle is the own body's turn relative to the connected
// body since the joint was made, in degrees, counter-clockwise positive; limits, motor speeds
// and spring targets use the same sense. The spring is ours (Box2D 2.4 has none): see
// hinge_spring.h. A free-spinning motor only drives: it never brakes a hinge that turns faster
// than its target in the target's direction.
#include "physics/joint.h"

namespace physics {

struct JointLimits {
  float min = 0;  // degrees
  float max = 0;
};

struct JointMotor {
  float targetVelocity = 0;  // degrees per second
  float force = 0;           // largest torque the motor applies
  bool freeSpin = false;
};

struct JointSpring {
  float spring = 0;       // stiffness, torque per radian
  float damper = 0;       // torque per rad/s
  float targetAngle = 0;  // degrees
};

class HingeJoint : public Joint {
 public:
  bool useLimits() const { return useLimits_; }
  void setUseLimits(bool on);
  JointLimits limits() const { return limits_; }
  void setLimits(JointLimits limits);  // min > max is logged and swapped

  bool useMotor() const { return useMotor_; }
  void setUseMotor(bool on);
  JointMotor motor() const { return motor_; }
  void setMotor(JointMotor motor);

  bool useSpring() const { return useSpring_; }
  void setUseSpring(bool on) { useSpring_ = on; }
  JointSpring spring() const { return spring_; }
  void setSpring(JointSpring spring);

  float angle() const;     // degrees; 0 before the joint exists
  float velocity() const;  // degrees per second

  // Template fields: those of Joint and "useLimits", "limits" {"min", "max"}, "useMotor",
  // "motor" {"targetVelocity", "force", "freeSpin"}, "useSpring",
  // "spring" {"spring", "damper", "targetAngle"}.
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void applyDrive(float dt) override;

 protected:
  b2Joint* make(b2Body* a, b2Body* b, engine::Vec2 worldAnchor) override;

 private:
  void applyLimits();
  bool useLimits_ = false;
  JointLimits limits_;
  bool useMotor_ = false;
  JointMotor motor_;
  bool useSpring_ = false;
  JointSpring spring_;
};

}  // namespace physics
