#pragma once
// The hinge spring. Box2D 2.4 revolute joints have no spring, so once per physics step the world
// gives the two bodies an angular impulse toward the target angle, computed in backward-Euler
// (implicit) form: the new relative angular velocity w' solves
//
//   I (w' - w) = h * ( -k (theta + h w' - target) - c w' )
//
// with I the effective inertia of the pair about the hinge, h the step, k the stiffness and c
// the damper. The update never gains energy, whatever k, c and h, so stiff springs on light
// limbs settle instead of blowing up at 0.02 s steps. The result is the impulse P of a torque
// P / h held over the step: +P to the joint's own body, -P to the connected body.
namespace physics {

struct SpringState {
  float angle;          // current relative angle, radians
  float angularSpeed;   // current relative angular velocity, rad/s
  float invInertiaSum;  // 1/I_own + 1/I_connected (0: neither body can turn)
};

// Angular impulse P for one step of `h` seconds; 0 when nothing can turn or h <= 0.
float springImpulse(const SpringState& s, float stiffness, float damper, float targetAngle, float h);

}  // namespace physics
