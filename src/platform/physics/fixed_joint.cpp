#include "physics/fixed_joint.h"

#include <box2d/b2_weld_joint.h>
#include <box2d/b2_world.h>

#include "physics/b2_convert.h"
#include "physics/world.h"

namespace physics {

b2Joint* FixedJoint::make(b2Body* a, b2Body* b, engine::Vec2 worldAnchor) {
  b2WeldJointDef def;
  def.Initialize(a, b, toB2(worldAnchor));
  def.collideConnected = enableCollision();
  def.stiffness = 0;  // rigid
  def.damping = 0;
  return world()->box2d().CreateJoint(&def);
}

}  // namespace physics
