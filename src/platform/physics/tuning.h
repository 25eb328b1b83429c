#pragma once
// Solver settings of the physics world. The sub-step and iteration counts were chosen with
// bench/physics.cpp (run it with --tune to see the table they came from).
#include "engine/math.h"

namespace physics::tuning {

// Box2D moves a body at most 2 units and 90 degrees per solver step. Four sub-steps of 0.005 s
// lift that to 400 units/s and 314 rad/s, above a launch, a blast or a driven wheel.
constexpr int kSubSteps = 4;
// Per sub-step. With four sub-steps 6 velocity iterations hold a 14-limb ragdoll on its joints
// as well as 8 did at one step, for a quarter less time; 2 position iterations showed no extra
// drift against 3.
constexpr int kVelocityIterations = 6;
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
