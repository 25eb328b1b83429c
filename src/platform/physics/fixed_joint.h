#pragma once
// A fixed joint (Box2D weld joint): holds the own body rigidly in its pose relative to the
// connected body (or the world) at the moment the joint was made.
#include "physics/joint.h"

namespace physics {

class FixedJoint : public Joint {
 protected:
  b2Joint* make(b2Body* a, b2Body* b, engine::Vec2 worldAnchor) override;
};

}  // namespace physics
