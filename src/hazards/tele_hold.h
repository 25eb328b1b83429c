#pragma once
// TeleHold: a trigger zone that collects the whole doll at a target point: every limb is moved
// there and held kinematic for 0.1 s, and the scene's grounds stop blocking for 0.3 s so the doll
// comes free. It acts only where a game scene with a doll exists. Template field: "teleport"
// (path to the target point).
#include <vector>
#include "engine/component.h"
#include "engine/handle.h"

class Ground;

namespace tele_hold_tuning {
constexpr float kHoldSeconds = 0.1f;
constexpr float kGroundsOffSeconds = 0.2f;  // after the hold
}  // namespace tele_hold_tuning

class TeleHold : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void onTriggerEnter(const engine::TriggerContact& contact) override;

  engine::Handle<engine::GameObject> teleport;
  std::vector<engine::Handle<Ground>> grounds;

 private:
  engine::Routine Release(std::vector<engine::Handle<engine::GameObject>> limbs);
  void SetGroundsEnabled(bool on);
};
