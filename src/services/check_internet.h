#pragma once
// Guards a screen that needs the network: while enabled it probes every 10 s of real time; a
// failed probe shows the retry panel and stops the game's time, a success hides the panel and
// undoes that stop. It only undoes its own stop: time another part slowed or stopped in the
// meantime is left as that part set it.
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace check_internet_tuning {
constexpr float kProbeInterval = 10;  // real seconds
constexpr float kFollowUpMin = 2, kFollowUpMax = 5;  // real seconds
}  // namespace check_internet_tuning

class CheckInternet : public engine::Component {
 public:
  engine::Handle<engine::GameObject> panelRetry;
  engine::RoutineHandle checkInternetCon;
  engine::RoutineHandle searchingG;

  // One probe now (the retry control).
  void ReTry();
  bool frozen() const { return frozen_; }

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Routine ProbeLoop();
  engine::Routine Searching();
  void Probe();
  void OnProbe(bool ok);
  std::string url_;
  std::string retryButtonPath_;
  bool frozen_ = false;
  float scaleBeforeFreeze_ = 1;
};
