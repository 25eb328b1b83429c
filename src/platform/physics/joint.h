#pragma once
// A joint between this object's Body and a connected Body (none: a point fixed in the world).
// The anchor is in this object's local frame; the connected side's anchor is the same world
// point when the joint is made. Joints are made once both bodies exist and removed with either
// of them (the component is then destroyed too).
//
// Breaking: after every physics step the world compares the joint's reaction force and torque
// (the largest of the step's sub-steps) with `breakForce` and `breakTorque`; a joint above
// either is removed, its component destroyed (handles read empty at once) and the components of
// its object get onJointBreak(force) with the reaction force's magnitude, after the step.
#include <limits>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

class b2Joint;
class b2Body;

namespace physics {

class Body;
class World;

class Joint : public engine::Component {
 public:
  static constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

  ~Joint() override;

  Body* connectedBody() const { return connected_.get(); }
  void setConnectedBody(Body* body);  // remakes the joint
  engine::Vec2 anchor() const { return anchor_; }
  void setAnchor(engine::Vec2 localAnchor);  // remakes the joint
  float breakForce() const { return breakForce_; }
  void setBreakForce(float force) { breakForce_ = force; }
  float breakTorque() const { return breakTorque_; }
  void setBreakTorque(float torque) { breakTorque_ = torque; }
  bool enableCollision() const { return enableCollision_; }
  void setEnableCollision(bool on);  // remakes the joint

  bool exists() const { return joint_ != nullptr; }  // made in Box2D
  // Largest reaction force and torque of the last step.
  float currentForce() const { return lastForce_; }
  float currentTorque() const { return lastTorque_; }

  // Template fields: "connectedBody" (path below the template's root to an object with a Body),
  // "anchor" [x, y], "breakForce", "breakTorque", "enableCollision".
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // For the world.
  bool tryCreate();  // false while a body is missing
  void destroyJoint();
  void forgetWorld();
  void jointDestroyedByWorld();  // a body went; the component goes too
  bool breakable() const;
  void beginStep() { stepForce_ = stepTorque_ = 0; }
  void trackReaction(float invDt);
  // Joint-specific drives before the step (springs, motors).
  virtual void applyDrive(float dt) { (void)dt; }
  // Called after the step; true when it broke (the joint is gone then).
  bool checkBreak();

 protected:
  // Makes the Box2D joint between the connected body `a` and the own body `b` at `anchor`.
  virtual b2Joint* make(b2Body* a, b2Body* b, engine::Vec2 worldAnchor) = 0;
  b2Joint* box2d() const { return joint_; }
  World* world() const { return world_; }
  void remake();

 private:
  World* world_ = nullptr;
  b2Joint* joint_ = nullptr;
  engine::Handle<Body> connected_;
  bool hadConnected_ = false;      // joins a Body (not the world)
  bool connectedMissing_ = false;  // a template named a connected body that is not there
  engine::Vec2 anchor_{};
  float breakForce_ = kUnbreakable;
  float breakTorque_ = kUnbreakable;
  bool enableCollision_ = false;
  float stepForce_ = 0, stepTorque_ = 0;
  float lastForce_ = 0, lastTorque_ = 0;
};

}  // namespace physics
