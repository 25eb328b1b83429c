#pragma once
// PowerWaveTurret: aims at the doll and switches its power-wave object on and off in a 2.5 s
// cycle, off for the first 1.5 s and on for the last 1 s, playing the effect on the power
// object's second child once per on-phase. It cycles in every scene, from its creation; what the
// power object does to bodies is up to its template.
//
// Template fields: paths "transRotate" and "power".
#include "engine/component.h"
#include "engine/handle.h"

namespace power_wave_tuning {
constexpr float kOnAt = 1.5f;
constexpr float kCycle = 2.5f;
}  // namespace power_wave_tuning

class PowerWaveTurret : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void update() override;

  float time = 0;
  bool checkPar = false;

 private:
  engine::Handle<engine::GameObject> transRotate;
  engine::Handle<engine::GameObject> power;
};
