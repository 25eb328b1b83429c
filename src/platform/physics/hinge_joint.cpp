/*
 * Runs a hinge on a Box2D revolute joint. The component's own settings are the master copy: the
 * limit and motor setters store a value and pass it on to the live joint if there is one, while
 * make() builds each new joint from the stored values, so they survive a remake. Degrees become
 * radians on the way into Box2D and turn back on the way out. applyDrive() acts on the coming
 * step, choosing the motor's state and then adding the spring's impulse.
 */
#include "physics/hinge_joint.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include <cmath>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "physics/b2_convert.h"
#include "physics/hinge_spring.h"
#include "physics/world.h"

namespace physics {
namespace {

// Below this error (radians) and speed a spring lets sleeping bodies sleep.
constexpr float kSpringRestAngle = 0.005f;
constexpr float kSpringRestSpeed = 0.01f;

// Box2D gives inertia about the body's origin, so the mass times squared offset is taken off to
// get it about the centre of mass: inertia 5, mass 2 and offset 1 leave 3, hence 1/3. A body that
// cannot turn yields 0 and adds nothing to the sum.
float inverseInertia(const b2Body* b) {
  if (b->GetType() != b2_dynamicBody || b->IsFixedRotation()) return 0;
  b2Vec2 c = b->GetLocalCenter();
  float i = b->GetInertia() - b->GetMass() * b2Dot(c, c);
  return i > 0 ? 1.0f / i : 0.0f;
}

b2RevoluteJoint* revolute(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }

}  // namespace

void HingeJoint::setUseLimits(bool on) {
  useLimits_ = on;
  if (auto* j = revolute(box2d())) j->EnableLimit(on);
}

void HingeJoint::setLimits(JointLimits limits) {
  // Tested before the order check, because a NaN compares false and would slip past the swap.
  if (!std::isfinite(limits.min) || !std::isfinite(limits.max)) {
    engine::log::warnOnce("hinge-limits-nan", "Hinge limits that are not numbers were ignored");
    return;
  }
  if (limits.min > limits.max) {
    engine::log::warn("Hinge on {}: limits {} > {}; swapped", gameObject().name(), limits.min, limits.max);
    std::swap(limits.min, limits.max);
  }
  limits_ = limits;
  applyLimits();
}

void HingeJoint::applyLimits() {
  if (auto* j = revolute(box2d())) j->SetLimits(limits_.min * engine::kDegToRad, limits_.max * engine::kDegToRad);
}

void HingeJoint::setUseMotor(bool on) {
  useMotor_ = on;
  if (auto* j = revolute(box2d())) j->EnableMotor(on);
}

void HingeJoint::setMotor(JointMotor motor) {
  if (!std::isfinite(motor.targetVelocity) || !std::isfinite(motor.force)) {
    engine::log::warnOnce("hinge-motor-nan", "A hinge motor with values that are not numbers was ignored");
    return;
  }
  motor_ = motor;
  if (auto* j = revolute(box2d())) {
    j->SetMotorSpeed(motor_.targetVelocity * engine::kDegToRad);
    j->SetMaxMotorTorque(std::max(0.0f, motor_.force));
  }
}

void HingeJoint::setSpring(JointSpring spring) {
  if (!std::isfinite(spring.spring) || !std::isfinite(spring.damper) || !std::isfinite(spring.targetAngle)) {
    engine::log::warnOnce("hinge-spring-nan", "A hinge spring with values that are not numbers was ignored");
    return;
  }
  // Nothing goes to Box2D here; applyDrive() reads the stored spring at its next call.
  spring_ = spring;
}

float HingeJoint::angle() const {
  auto* j = revolute(box2d());
  return j ? j->GetJointAngle() * engine::kRadToDeg : 0.0f;
}

float HingeJoint::velocity() const {
  auto* j = revolute(box2d());
  return j ? j->GetJointSpeed() * engine::kRadToDeg : 0.0f;
}

void HingeJoint::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  Joint::load(fields, ctx);
  engine::read(fields, "useLimits", useLimits_);
  if (auto it = fields.find("limits"); it != fields.end()) {
    JointLimits l = limits_;
    engine::read(*it, "min", l.min);
    engine::read(*it, "max", l.max);
    if (l.min > l.max) {
      engine::log::warn("Hinge on {}: limits {} > {}; swapped", gameObject().name(), l.min, l.max);
      std::swap(l.min, l.max);
    }
    limits_ = l;
  }
  engine::read(fields, "useMotor", useMotor_);
  if (auto it = fields.find("motor"); it != fields.end()) {
    engine::read(*it, "targetVelocity", motor_.targetVelocity);
    engine::read(*it, "force", motor_.force);
    engine::read(*it, "freeSpin", motor_.freeSpin);
  }
  engine::read(fields, "useSpring", useSpring_);
  if (auto it = fields.find("spring"); it != fields.end()) {
    engine::read(*it, "spring", spring_.spring);
    engine::read(*it, "damper", spring_.damper);
    engine::read(*it, "targetAngle", spring_.targetAngle);
  }
}

// The pose of the two bodies at this moment becomes angle zero, so a remake after they have turned
// also shifts what the limits and the spring target are measured from.
b2Joint* HingeJoint::make(b2Body* a, b2Body* b, engine::Vec2 worldAnchor) {
  b2RevoluteJointDef def;
  def.Initialize(a, b, toB2(worldAnchor));
  def.collideConnected = enableCollision();
  def.enableLimit = useLimits_;
  def.lowerAngle = limits_.min * engine::kDegToRad;
  def.upperAngle = limits_.max * engine::kDegToRad;
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.targetVelocity * engine::kDegToRad;
  def.maxMotorTorque = std::max(0.0f, motor_.force);
  return world()->box2d().CreateJoint(&def);
}

void HingeJoint::applyDrive(float dt) {
  auto* j = revolute(box2d());
  if (!j) return;
  if (useMotor_) {
    float speed = motor_.targetVelocity * engine::kDegToRad;
    bool drive = true;
    if (motor_.freeSpin) {
      // Only ever accelerate toward the target: off while turning at least as fast its way.
      float rel = j->GetJointSpeed();
      // With a target of 90 degrees per second the motor is off at 120, but on at 60 and at -120,
      // where the product is negative. A target of 0 leaves it off, as driving toward 0 would be
      // braking.
      drive = speed != 0.0f && !(rel * speed > 0.0f && std::fabs(rel) >= std::fabs(speed));
    }
    j->EnableMotor(drive);
  } else {
    j->EnableMotor(false);
  }

  if (!useSpring_) return;
  b2Body* a = j->GetBodyA();
  b2Body* b = j->GetBodyB();
  SpringState s{j->GetJointAngle(), j->GetJointSpeed(), inverseInertia(a) + inverseInertia(b)};
  float target = spring_.targetAngle * engine::kDegToRad;
  float impulse = springImpulse(s, spring_.spring, spring_.damper, target, dt);
  if (impulse == 0.0f) return;
  // Without the wake flag Box2D ignores an impulse on a sleeping body, so a hinge 0.003 rad off
  // target and nearly still stays asleep, while one 0.1 rad off is woken.
  bool wake = std::fabs(s.angle - target) > kSpringRestAngle || std::fabs(s.angularSpeed) > kSpringRestSpeed;
  // Equal and opposite impulses leave the pair's total angular momentum unchanged when both are
  // dynamic.
  b->ApplyAngularImpulse(impulse, wake);
  a->ApplyAngularImpulse(-impulse, wake);
}

}  // namespace physics
