/*
 * Adds the physics component types to the given registry, each under a text name equal to its
 * class name.
 */
#include "physics/physics.h"

namespace physics {

void registerComponents(engine::ComponentRegistry& registry) {
  registry.add<Body>("Body");
  registry.add<BoxCollider>("BoxCollider");
  registry.add<CircleCollider>("CircleCollider");
  registry.add<HingeJoint>("HingeJoint");
  registry.add<FixedJoint>("FixedJoint");
  registry.add<AntiTunnelling>("AntiTunnelling");
}

}  // namespace physics
