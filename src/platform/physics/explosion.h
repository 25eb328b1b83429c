#pragma once
// The explosion push, one formula for every blast of the game:
//
//   d       = distance from the centre to the nearest point of the body (0 when the centre is
//             inside one of its colliders)
//   falloff = 1 - d / radius, and nothing at all when d >= radius; a radius of 0 or less means
//             full strength wherever the body is
//   origin  = centre moved down by the upwards modifier, so bodies level with a blast are also
//             lifted
//   push    = strength * falloff along the unit vector from origin to the body's centre of mass
//             (straight up when they coincide), applied at the centre of mass
#include <optional>

#include "engine/math.h"

namespace physics {

// The push for a body whose nearest point to `centre` is `nearest` and whose centre of mass is
// `centreOfMass`; empty when the body is out of reach.
std::optional<engine::Vec2> explosionPush(float strength, engine::Vec2 centre, float radius, float upwardsModifier,
                                          engine::Vec2 nearest, engine::Vec2 centreOfMass);

}  // namespace physics
