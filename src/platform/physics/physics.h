#pragma once
// The physics module: one include for game code.
#include "engine/templates.h"
#include "physics/anti_tunnelling.h"
#include "physics/body.h"
#include "physics/box_collider.h"
#include "physics/circle_collider.h"
#include "physics/fixed_joint.h"
#include "physics/hinge_joint.h"
#include "physics/layers.h"
#include "physics/world.h"

namespace physics {

// Template types: "Body", "BoxCollider", "CircleCollider", "HingeJoint", "FixedJoint",
// "AntiTunnelling".
void registerComponents(engine::ComponentRegistry& registry);

}  // namespace physics
