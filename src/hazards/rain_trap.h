#pragma once
// The rain trap of the mystery spell: a row of saws hanging inactive. Whenever it is enabled it
// moves 7 units above the run doll's body and lets one saw go every 0.2 s, in list order; each
// then falls and cuts as a saw does.
// Template field: "saws" (paths from the trap of the saw objects, each with its Body).
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace physics {
class Body;
}

namespace rain_trap_tuning {
constexpr float kHeight = 7.0f;        // above the doll's body
constexpr float kDropInterval = 0.2f;  // between the saws, game time
constexpr int kBodyLimb = 0;           // the body's entry in the doll's limbs
}  // namespace rain_trap_tuning

class RainTrap : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void onEnable() override;

  std::vector<engine::Handle<physics::Body>> _saws;

 private:
  engine::Routine Drop();
};
