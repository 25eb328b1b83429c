/*
 * Keeps the claim cycle entirely in preferences, so the object itself holds no progress and each
 * query reads the store afresh. ClaimReward ties the parts together: it checks the date, marks the
 * day, stores the date and resets after the last day.
 */
#include "meta/daily_reward_manager.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/wall_clock.h"
#include "prefs/process_store.h"

namespace {

std::string claimedKey(int day) { return DailyRewardManager::ClaimedPrefix + std::to_string(day); }

}  // namespace

void DailyRewardManager::load(const nlohmann::json& f, engine::LoadContext&) {
  engine::read(f, "dollRewardName", DollRewardName);
  engine::read(f, "vehicleRewardName", VehicleRewardName);
}

void DailyRewardManager::awake() {
  // A second manager removes its whole game object and leaves Instance alone.
  if (Instance && Instance.get() != this) {
    engine().destroy(&gameObject());
    return;
  }
  Instance = this;
}

void DailyRewardManager::onDestroy() {
  // Only the registered manager clears Instance; a destroyed duplicate must not unregister the
  // live one.
  if (Instance.get() == this) Instance.reset();
}

bool DailyRewardManager::IsDayClaimed(int day) const { return prefs::store().getInt(claimedKey(day), 0) == 1; }

void DailyRewardManager::SetDayClaimed(int day) { prefs::store().setInt(claimedKey(day), 1); }

bool DailyRewardManager::CanClaimToday() const {
  return engine::wallClock().now().yyyyMMdd() != prefs::store().getString(LastClaimDateKey, "");
}

bool DailyRewardManager::ClaimReward(int day) {
  if (!CanClaimToday()) return false;
  SetDayClaimed(day);
  // The date is written before the possible reset, which deletes it along with the day flags;
  // written afterwards it would carry over into the new cycle.
  prefs::store().setString(LastClaimDateKey, engine::wallClock().now().yyyyMMdd());
  if (ClaimedDays() == totalDays) ResetRewards();
  return true;
}

void DailyRewardManager::ResetRewards() {
  for (int d = 1; d <= totalDays; ++d) prefs::store().deleteKey(claimedKey(d));
  prefs::store().deleteKey(LastClaimDateKey);
}

// Returns the lowest gap: with days 1 and 3 marked it gives 2.
int DailyRewardManager::NextDay() const {
  for (int d = 1; d <= totalDays; ++d)
    if (!IsDayClaimed(d)) return d;
  return 0;
}

int DailyRewardManager::ClaimedDays() const {
  int n = 0;
  for (int d = 1; d <= totalDays; ++d) n += IsDayClaimed(d) ? 1 : 0;
  return n;
}
