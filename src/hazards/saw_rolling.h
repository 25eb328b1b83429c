#pragma once
// SawRolling: a loose blade that is pushed toward the doll each time it lands on a surface of
// layer 8, and goes after 5 to 10 seconds. Template field: "force" (the push).
#include "engine/component.h"
#include "engine/handle.h"

namespace physics {
class Body;
}

namespace saw_rolling_tuning {
constexpr int kSurfaceLayer = 8;
constexpr float kMinLife = 5.0f;
constexpr float kMaxLife = 10.0f;
}  // namespace saw_rolling_tuning

class SawRolling : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onCollisionEnter(const engine::Collision& collision) override;

  float _force = 0;
  bool _isRight = true;

 private:
  engine::Routine Expire();
  engine::Handle<physics::Body> _rigidbody;
};
