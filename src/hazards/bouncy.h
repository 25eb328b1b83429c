#pragma once
// Bouncy: a bounce pad. A limb (layer 9 or 10) that touches it is kicked away from the pad's
// centre by `_bounceForce` times the contact's offset from the centre, and again with a falling
// share (1, 0.8, 0.6, ... with 5 frames) on the following physics steps. Other bodies get nothing.
// Template fields: "bounceForce", "forceMode" ("force", "impulse", "velocityChange",
// "acceleration"), "bounceFrames".
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "physics/force_mode.h"

namespace physics {
class Body;
}

class Bouncy : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void onCollisionEnter(const engine::Collision& collision) override;

  // The share of the kick on step i of the bounce.
  float Share(int i) const;

  engine::Vec3 _force{};
  float _bounceForce = 3000;
  physics::ForceMode _forceMode = physics::ForceMode::Force;
  int _bounceFrames = 5;

 private:
  engine::Routine Bounce(engine::Handle<physics::Body> body, engine::Vec2 force);
};
