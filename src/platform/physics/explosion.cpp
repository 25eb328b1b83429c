/*
 * Works out one blast's push on one body as a plain calculation without stored state.
 */
#include "physics/explosion.h"

namespace physics {

std::optional<engine::Vec2> explosionPush(float strength, engine::Vec2 centre, float radius, float upwardsModifier,
                                          engine::Vec2 nearest, engine::Vec2 centreOfMass) {
  float falloff = 1.0f;
  if (radius > 0.0f) {
    float d = engine::distance(nearest, centre);
    if (d >= radius) return std::nullopt;
    // With radius 4 and distance 1 the factor is 0.75; it reaches 0 at the rim.
    falloff = 1.0f - d / radius;
  }
  engine::Vec2 origin = centre - engine::Vec2{0.0f, upwardsModifier};
  engine::Vec2 dir = (centreOfMass - origin).normalized();
  if (dir == engine::Vec2{}) dir = {0.0f, 1.0f};
  return dir * (strength * falloff);
}

}  // namespace physics
