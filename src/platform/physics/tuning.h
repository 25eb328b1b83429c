#pragma once
// Solver settings of the physics world. The sub-step and iteration counts were chosen with
// bench/physics.cpp (run it with --tune to see the table they came from).
#include "engine/math.h"

namespace physics::tuning {

// Box2D moves a body at most 2 units and 90 degrees per solver step. One step of 0.02 s caps a
// body at 100 units/s and 78 rad/s, two at 157 rad/s (a driven wheel's full speed, no headroom);
// four sub-steps of 0.005 s allow 400 units/s and 314 rad/s, above a launch, a blast or a wheel.
// They are also what the step costs: 4 sub-steps run at about 2/3 the speed of 2.
constexpr int kSubSteps = 4;
// Per sub-step. At four sub-steps, 4 velocity and 2 position iterations kept the ragdoll's hinge
// gaps and a 12-box stack's drift as small as 8 and 3 did, for about 10 % less time; 3 and 1
// stretched the ragdoll half as much again (bench_physics --tune).
constexpr int kVelocityIterations = 4;
constexpr int kPositionIterations = 2;

constexpr engine::Vec2 kGravity{0.0f, -9.81f};

// Defaults of a new body and collider.
constexpr float kDefaultMass = 1.0f;
constexpr float kDefaultAngularDrag = 0.05f;
constexpr float kDefaultFriction = 0.6f;
constexpr float kDefaultDensity = 1.0f;

// Shapes thinner than this (after scaling) cannot be built by Box2D and are skipped with a log.
constexpr float kMinShapeExtent = 0.005f;

}  // namespace physics::tuning
