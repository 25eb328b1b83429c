#pragma once
// A fixed joint (Box2D weld joint): holds the own body rigidly in its pose relative to the
// connected body (or the world) at the moment the joint was made.
//
// A yielding fixed joint that can break holds only up to its break force and torque within a
// physics step, then breaks after the step: what it held keeps the motion the joint could not
// take from it (a rider's grip when the vehicle hits a wall, a part torn off a crashing frame).
// A rigid one (the default) takes whatever the step needs and breaks only afterwards, so what
// it held has already followed its partner through that step.
#include "physics/joint.h"

namespace physics {

class FixedJoint : public Joint {
 public:
  bool yielding() const { return yielding_; }
  void setYielding(bool on);  // remakes the joint

  // Template fields: those of Joint and "yielding".
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;

 protected:
  b2Joint* make(b2Body* a, b2Body* b, engine::Vec2 worldAnchor) override;

 private:
  bool yielding_ = false;
};

}  // namespace physics
