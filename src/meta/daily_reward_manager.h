#pragma once
// The five-day login reward's claim state: one claim per local calendar day, the next of five
// days each time, starting over right after the fifth. Kept in plain preferences
// ("ClaimedDay_1".."ClaimedDay_5" = 1, "LastClaimDate" = local "yyyyMMdd"), written without a
// flush. Today comes from the engine's wall clock, so tests set the date.
//
// One manager per process: the first made is Instance, later ones destroy themselves.
// Template fields: "dollRewardName" (day 2), "vehicleRewardName" (day 5).
#include <string>

#include "engine/component.h"
#include "engine/handle.h"

class DailyRewardManager : public engine::Component {
 public:
  static inline engine::Handle<DailyRewardManager> Instance;
  static constexpr const char* LastClaimDateKey = "LastClaimDate";
  static constexpr const char* ClaimedPrefix = "ClaimedDay_";
  static constexpr int totalDays = 5;

  std::string DollRewardName = "Wirior";
  std::string VehicleRewardName = "Drone";

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onDestroy() override;

  bool IsDayClaimed(int day) const;
  void SetDayClaimed(int day);
  // Today's local date differs from the last claim's (never claimed counts as "").
  bool CanClaimToday() const;
  // Claims `day` today; false when today was claimed already. After the fifth day the cycle
  // restarts at once.
  bool ClaimReward(int day);
  void ResetRewards();
  // The first unclaimed day 1..5; 0 when all are claimed.
  int NextDay() const;
  int ClaimedDays() const;
};
