/*
 * Brings remote settings into the game at launch. The steps form a chain of callbacks: dependency
 * check, fetch, activation, then the copy into the preference store, the BrevakBridge, the
 * PromotionManager and the AdsBridge. A failure at any step before the copy ends the chain and
 * leaves the stored values as they were.
 */
#include "services/analytics_manager.h"

#include <climits>

#include "engine/engine.h"
#include "engine/log.h"
#include "prefs/process_store.h"
#include "sdk/remote_config.h"
#include "services/ads_bridge.h"
#include "services/brevak_bridge.h"
#include "services/promotion_manager.h"

namespace {

constexpr float kPromotionShare = 0.15f;  // of the screen width, both sides

// Accepts only values that fit an int, so 3000000000 is refused instead of being cut down. On
// failure, out keeps its old value.
bool asInt(const std::string& text, int& out) {
  long long v = 0;
  if (!sdk::ParseRemoteInt(text, v) || v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// Returns void so that the copy can log the key and leave in a single return statement.
void stopped(const char* key) { engine::log::info("Remote value {} unusable; the copy stopped there", key); }

}  // namespace

void AnalyticsManager::LogGameEvent(const std::string& eventName) { sdk::analytics().logEvent(eventName); }

std::string AnalyticsManager::GetConfigData(const std::string& key) const { return sdk::remoteConfig().getString(key); }

int AnalyticsManager::RateType() const { return prefs::store().getInt("RateType", 0); }
void AnalyticsManager::SetRateType(int v) { prefs::store().setInt("RateType", v); }

void AnalyticsManager::start() {
  engine::Handle<AnalyticsManager> self(this);
  sdk::analytics().checkAndFixDependencies([self](sdk::DependencyStatus status) {
    if (AnalyticsManager* m = self.get()) m->OnDependencies(status);
  });
}

void AnalyticsManager::OnDependencies(sdk::DependencyStatus status) {
  dependencyStatus = status;
  // Ends the chain here, so neither the app-open event nor the fetch happens.
  if (status != sdk::DependencyStatus::Available) {
    engine::log::error("Analytics platform not available ({}); no remote values this launch", static_cast<int>(status));
    return;
  }
  LogGameEvent(sdk::Analytics::kAppOpenEvent);
  FetchRemoteConfig();
}

void AnalyticsManager::FetchRemoteConfig() {
  engine::Handle<AnalyticsManager> self(this);
  sdk::remoteConfig().fetch(0, [self] {
    if (AnalyticsManager* m = self.get()) m->OnFetched();
  });
}

void AnalyticsManager::OnFetched() {
  const sdk::FetchInfo& info = sdk::remoteConfig().info();
  switch (info.status) {
    case sdk::FetchStatus::Success: {
      // Copied once the values are active: on a first launch nothing is active before that.
      engine::Handle<AnalyticsManager> self(this);
      sdk::remoteConfig().activate([self](bool) {
        if (AnalyticsManager* m = self.get()) m->CopyRemoteValues();
      });
      break;
    }
    case sdk::FetchStatus::Failure:
      if (info.failure == sdk::FetchFailure::Throttled)
        engine::log::info("Remote config fetch throttled until {:.0f}; stored values stay", info.throttledEndTime);
      else engine::log::info("Remote config fetch failed; stored values stay");
      break;
    case sdk::FetchStatus::Pending: engine::log::info("Remote config fetch still pending; stored values stay"); break;
  }
}

// Values are written in a fixed order and the first unusable one ends the copy. Those already
// written stay: if the fourth text is bad, the rate type and both day tickets are new while
// everything after them is old.
void AnalyticsManager::CopyRemoteValues() {
  auto& rc = sdk::remoteConfig();
  BrevakBridge* hub = BrevakBridge::instance.get();
  const std::string texts[7] = {rc.getString("game_rate_dialog"),   rc.getString("startday_spin"),
                                rc.getString("endday_spin"),        rc.getString("game_time_delayads"),
                                rc.getString("game_inter_menu"),    rc.getString("number_show_reward"),
                                rc.getString("number_show_spell")};
  int v = 0;
  if (!asInt(texts[0], v)) return stopped("game_rate_dialog");
  SetRateType(v);
  // The rate type needs only the preference store, so it is saved even without a BrevakBridge.
  if (!hub) return;
  hub->SetStartDayTicket(texts[1]);
  hub->SetEndDayTicket(texts[2]);
  if (!asInt(texts[3], v)) return stopped("game_time_delayads");
  hub->SetTimeDelayAds(v);
  if (!asInt(texts[4], v)) return stopped("game_inter_menu");
  hub->SetGameInterMenu(v);
  if (!asInt(texts[5], v)) return stopped("number_show_reward");
  hub->SetNumberShowReward(v);
  if (!asInt(texts[6], v)) return stopped("number_show_spell");
  hub->SetNumberShowSpell(v);
  // Checked before the promotion block, so a missing interval also leaves the promotion unchanged.
  std::optional<long long> interval = rc.getInt64("game_time_show_ad");
  if (!interval) return stopped("game_time_show_ad");
  if (PromotionManager* promo = hub->promo.get()) {
    promo->CrossPromotionUrl = rc.getString("crosspromotion_url_game");
    promo->ImageUrl = rc.getString("image_url_game");
    // A square sized by width alone: a 1000 pixel wide screen gives 150 by 150.
    float side = kPromotionShare * static_cast<float>(engine().screenWidth());
    promo->size = {side, side};
    promo->LoadImage();
    promo->SetPosition(CrossPromotionPosition::BottomLeft);
  }
  hub->SetTimeShowAds(static_cast<float>(*interval));
  // This is the copy that ShowInterAds compares against; it is stored, so it also applies at the
  // next launch before any fetch.
  if (AdsBridge* ads = AdsBridge::instance.get()) ads->SetTimeShowAds(static_cast<float>(*interval));
}
