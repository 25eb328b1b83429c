#pragma once
// Position, z angle and scale of a game object, local to its parent. World values are derived
// through the parent chain on request. z is kept for draw depth and parallax; rotation is about z
// only. Dynamic physics bodies write their pose here after each step; kinematic and static bodies
// follow what is written here.
#include "engine/math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  float localAngle() const { return localAngle_; }  // degrees
  void setLocalAngle(float degrees);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);

  Vec3 position() const;  // world
  void setPosition(Vec3 p);
  void setPosition(Vec2 p) { setPosition(Vec3{p, position().z}); }
  float angle() const;  // world, degrees: the sum of the local angles up the chain
  void setAngle(float degrees);
  Vec2 lossyScale() const;
  Quat rotation() const { return Quat::fromAngle(angle()); }
  Quat localRotation() const { return Quat::fromAngle(localAngle_); }

  // Local-to-world matrix of the x-y plane.
  Affine worldMatrix() const;
  Vec2 transformPoint(Vec2 local) const { return worldMatrix().apply(local); }
  Vec2 inverseTransformPoint(Vec2 world) const { return worldMatrix().inverse().apply(world); }
  Vec2 transformDirection(Vec2 local) const { return rotate(local, angle()); }
  Vec2 inverseTransformDirection(Vec2 world) const { return rotate(world, -angle()); }
  Vec2 right() const { return transformDirection({1, 0}); }
  Vec2 up() const { return transformDirection({0, 1}); }

  // Drawing pose: physics may give a body an interpolated world pose for the current frame.
  // The renderer uses drawMatrix(), which honours these poses up the chain.
  void setDrawPose(Vec2 worldPos, float worldAngle, int frame);
  void clearDrawPose() { drawFrame_ = -1; }
  Affine drawMatrix(int frame) const;

  // Bumped whenever this transform is written through a setter (physics reads it to notice moves).
  unsigned version() const { return version_; }

 private:
  GameObject& owner_;
  Vec3 localPosition_{};
  float localAngle_ = 0;
  Vec3 localScale_{1, 1, 1};
  unsigned version_ = 0;
  Vec2 drawPos_{};
  float drawAngle_ = 0;
  int drawFrame_ = -1;
};

}  // namespace engine
