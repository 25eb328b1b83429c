/*
 * Solves the implicit spring step in closed form and returns the impulse that produces the new
 * speed.
 */
#include "physics/hinge_spring.h"

namespace physics {

float springImpulse(const SpringState& s, float stiffness, float damper, float targetAngle, float h) {
  if (s.invInertiaSum <= 0.0f || h <= 0.0f) return 0.0f;
  float k = stiffness > 0.0f ? stiffness : 0.0f;
  float c = damper > 0.0f ? damper : 0.0f;
  float invI = s.invInertiaSum;
  float w = s.angularSpeed;
  // At rest, 1 rad off, with k 10, c 0, h 0.1 and invI 1: -1 / 1.1, about -0.91.
  float newW = (w - h * k * invI * (s.angle - targetAngle)) / (1.0f + h * c * invI + h * h * k * invI);
  return (newW - w) / invI;
}

}  // namespace physics
