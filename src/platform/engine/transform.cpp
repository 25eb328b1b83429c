/*
 * Derives world values by walking up the parents on each call. Nothing is cached, so a write to a
 * parent shows in its children at once, though only the parent's version_ goes up. World setters
 * convert to local values and store them through the local setters.
 */
#include "engine/transform.h"

#include "engine/game_object.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  ++version_;
}

void Transform::setLocalAngle(float degrees) {
  localAngle_ = degrees;
  ++version_;
}

void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  ++version_;
}

Affine Transform::worldMatrix() const {
  Affine local = Affine::trs(localPosition_.xy(), localAngle_, localScale_.xy());
  Transform* p = parent();
  return p ? p->worldMatrix() * local : local;
}

Vec3 Transform::position() const {
  Transform* p = parent();
  if (!p) return localPosition_;
  Vec2 w = p->worldMatrix().apply(localPosition_.xy());
  // z simply adds up the chain, without scale: parent z 2 and local z 3 give 5.
  return {w, p->position().z + localPosition_.z};
}

void Transform::setPosition(Vec3 world) {
  Transform* p = parent();
  if (!p) {
    setLocalPosition(world);
    return;
  }
  Vec2 l = p->worldMatrix().inverse().apply(world.xy());
  setLocalPosition({l, world.z - p->position().z});
}

float Transform::angle() const {
  Transform* p = parent();
  return p ? p->angle() + localAngle_ : localAngle_;
}

void Transform::setAngle(float degrees) {
  Transform* p = parent();
  // Under a parent at 30 degrees, setAngle(90) stores 60; angles are not wrapped.
  setLocalAngle(p ? degrees - p->angle() : degrees);
}

Vec2 Transform::lossyScale() const {
  Transform* p = parent();
  Vec2 s = localScale_.xy();
  if (!p) return s;
  Vec2 ps = p->lossyScale();
  return {s.x * ps.x, s.y * ps.y};
}

// Leaves version_ alone, so a pose meant for drawing doesn't count as a move.
void Transform::setDrawPose(Vec2 worldPos, float worldAngle, int frame) {
  drawPos_ = worldPos;
  drawAngle_ = worldAngle;
  drawFrame_ = frame;
}

Affine Transform::drawMatrix(int frame) const {
  // A pose holds only for the frame it was set for, so an old one lapses without clearDrawPose().
  if (drawFrame_ == frame) {
    // An interpolated body pose: world position and angle are given, the scale is the object's.
    Vec2 s = lossyScale();
    return Affine::trs(drawPos_, drawAngle_, s);
  }
  Affine local = Affine::trs(localPosition_.xy(), localAngle_, localScale_.xy());
  Transform* p = parent();
  return p ? p->drawMatrix(frame) * local : local;
}

}  // namespace engine
