#pragma once
// A slow-motion trigger placed in a level (component `Slow`): the first time any collider
// (other than its own object's) comes within `_blowSlow` of it while a run controller is live,
// the game runs at a fifth of its speed for 0.5 s of game time (2.5 s of real time) and then at
// full speed again. It fires once per object.
//
// Template fields: "blowSlow" (radius), "isSlow" (already fired).
#include "engine/component.h"
#include "engine/routine.h"

namespace slow_tuning {
constexpr float kRadius = 0.25f;
constexpr float kTimeScale = 0.2f;
constexpr float kSlowSeconds = 0.5f;  // game time
}  // namespace slow_tuning

class Slow : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void update() override;

  float _blowSlow = slow_tuning::kRadius;
  bool isSlow = false;

 private:
  bool Touched() const;
  engine::Routine SlowDown();
};
