#pragma once
// Piston: a ground that moves its kinematic body back and forth along `_movement` (turned by the
// piston's own z angle), `_time` seconds each way, after a random start delay of up to
// `_randomDelay`; with `_splitMovement` the stroke is centred on the base position, and under a
// moving `_parent` the base follows the parent. It stands still only in the replay scene.
// Template fields: those of Ground, plus "time", "randomDelay", "movement", "splitMovement",
// "parent" (path).
#include "engine/handle.h"
#include "engine/math.h"
#include "gameplay/ground.h"

namespace physics {
class Body;
}

class Piston : public Ground {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void onDestroy() override;

  // The point turned by the piston's current z angle.
  engine::Vec3 TransformPoint(engine::Vec2 point) const;

  engine::Vec3 Position{};
  engine::Vec3 _startPosition{};
  float _time = 0.4f;
  float _randomDelay = 0.5f;
  engine::Vec3 _movement{0, 5, 0};
  bool _splitMovement = false;

 private:
  void Step();
  engine::Handle<physics::Body> _rigidbody;
  engine::Handle<engine::GameObject> _parent;
};
