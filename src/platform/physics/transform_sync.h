#pragma once
// Private: reading and writing object poses for the bodies.
#include "engine/game_object.h"
#include "engine/math.h"

namespace physics {

// Sum of the versions of a transform and all its parents: changes whenever this transform or
// one above it was written, which is how the world notices moves made by code.
unsigned chainVersion(const engine::GameObject& object);
// The same sum from `object` up to, but not including, `stop` (the whole chain when stop is
// not above it).
unsigned chainVersionBelow(const engine::GameObject& object, const engine::GameObject* stop);
int depth(const engine::GameObject& object);

struct Pose {
  engine::Vec2 position;
  float angle;  // radians
};
Pose worldPose(const engine::GameObject& object);
// Writes a world pose; z and scale stay.
void writeWorldPose(engine::GameObject& object, const Pose& pose);
// Local-to-world matrix without scale: the frame a Box2D body sees.
engine::Affine poseMatrix(const Pose& pose);

}  // namespace physics
