#pragma once
// Wind: a trigger zone that blows every body inside it each physics step with the world position
// of its local point `_force` (the zone's position is part of the vector), spread by `_random` of
// the force's length and halved toward a zone height away from the centre; a zone of height 0
// blows at full strength everywhere. A limb entering it takes `_damage` once, with a camera shake
// and the zone's sound. Template fields: "force" [x, y], "damage", "random".
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace physics {
class Collider;
}

namespace wind_tuning {
constexpr float kShakeSeconds = 1.5f;
constexpr float kShakeStrength = 0.2f;
constexpr float kFarShare = 0.5f;  // strength lost a full zone height from the centre
}  // namespace wind_tuning

class Wind : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onTriggerEnter(const engine::TriggerContact& contact) override;
  void onTriggerStay(const engine::TriggerContact& contact) override;

  // The push a body at `position` gets, for the random draws r1 and r2 in [-1, 1].
  engine::Vec2 ForceAt(engine::Vec2 position, float r1, float r2) const;

  engine::Vec2 _force{0, 10};
  int _damage = 50;
  float _random = 0.1f;

 private:
  engine::Handle<physics::Collider> _collider;
};
