/*
 * Converts between object transforms, which use degrees and may have parents, and the radian world
 * poses that bodies use. The version sums and the depth are found by walking the parent links, so
 * their cost grows with nesting.
 */
#include "physics/transform_sync.h"

namespace physics {

unsigned chainVersion(const engine::GameObject& object) {
  unsigned v = 0;
  // With versions 3 here and 5 on the parent the sum is 8; a write to the parent that raises it to
  // 6 gives 9. Callers compare sums only for equality, so unsigned wrap-around does no harm.
  for (const engine::GameObject* g = &object; g; g = g->parent()) v += g->transform().version();
  return v;
}

unsigned chainVersionBelow(const engine::GameObject& object, const engine::GameObject* stop) {
  unsigned v = 0;
  // Leaving out `stop` means that a move of `stop` itself does not change the sum. When object is
  // `stop`, the result is 0.
  for (const engine::GameObject* g = &object; g && g != stop; g = g->parent()) v += g->transform().version();
  return v;
}

int depth(const engine::GameObject& object) {
  int d = 0;
  for (const engine::GameObject* g = object.parent(); g; g = g->parent()) ++d;
  return d;
}

Pose worldPose(const engine::GameObject& object) {
  const engine::Transform& t = object.transform();
  return {t.position().xy(), t.angle() * engine::kDegToRad};
}

void writeWorldPose(engine::GameObject& object, const Pose& pose) {
  engine::Transform& t = object.transform();
  if (!object.parent()) {
    // Without a parent, local and world pose are the same, so the local values are written
    // directly and z is carried over by hand.
    engine::Vec3 p = t.localPosition();
    t.setLocalPosition({pose.position, p.z});
    t.setLocalAngle(pose.angle * engine::kRadToDeg);
    return;
  }
  t.setPosition(pose.position);
  t.setAngle(pose.angle * engine::kRadToDeg);
}

engine::Affine poseMatrix(const Pose& pose) {
  return engine::Affine::trs(pose.position, pose.angle * engine::kRadToDeg, {1, 1});
}

}  // namespace physics
