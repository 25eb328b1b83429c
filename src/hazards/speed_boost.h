#pragma once
// SpeedBoost: a trigger zone that accelerates every body inside it each physics step by the world
// position of the zone's local point (`_force` + mass x `_forceB`, 0): the zone's position is part
// of the vector, so a zone away from the origin also pulls toward where it stands.
// Template fields: "force", "forceB".
#include "engine/component.h"
#include "engine/math.h"

class SpeedBoost : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void onTriggerStay(const engine::TriggerContact& contact) override;

  // The acceleration a body of `mass` gets this step.
  engine::Vec2 AccelerationFor(float mass) const;

  float _force = 1000;
  float _forceB = 50;
};
