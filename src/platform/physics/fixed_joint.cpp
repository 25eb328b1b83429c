#include "physics/fixed_joint.h"

#include <box2d/b2_motor_joint.h>
#include <box2d/b2_weld_joint.h>
#include <box2d/b2_world.h>

#include <cmath>

#include "engine/fields.h"
#include "physics/b2_convert.h"
#include "physics/world.h"

namespace physics {
namespace {

// A yielding joint may push a hair past its limits, so that holding at the limit reads as above
// it and breaks.
constexpr float kYieldMargin = 1.001f;
constexpr float kNoLimit = 1e30f;
// How much of the pose error a yielding joint takes back per solver step (Box2D's motor joint).
constexpr float kYieldCorrection = 0.5f;

float limit(float breakAt) { return std::isfinite(breakAt) ? breakAt * kYieldMargin : kNoLimit; }

}  // namespace

void FixedJoint::setYielding(bool on) {
  if (on == yielding_) return;
  yielding_ = on;
  remake();
}

void FixedJoint::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  Joint::load(fields, ctx);
  engine::read(fields, "yielding", yielding_);
}

b2Joint* FixedJoint::make(b2Body* a, b2Body* b, engine::Vec2 worldAnchor) {
  if (yielding_ && breakable()) {
    // A motor joint holding the pose at the moment it is made, with its force and torque capped.
    b2MotorJointDef def;
    def.Initialize(a, b);
    def.collideConnected = enableCollision();
    def.maxForce = limit(breakForce());
    def.maxTorque = limit(breakTorque());
    def.correctionFactor = kYieldCorrection;
    return world()->box2d().CreateJoint(&def);
  }
  b2WeldJointDef def;
  def.Initialize(a, b, toB2(worldAnchor));
  def.collideConnected = enableCollision();
  def.stiffness = 0;  // rigid
  def.damping = 0;
  return world()->box2d().CreateJoint(&def);
}

}  // namespace physics
