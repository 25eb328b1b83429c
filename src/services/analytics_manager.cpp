#include "services/analytics_manager.h"

#include <cctype>
#include <climits>

#include "engine/engine.h"
#include "engine/log.h"
#include "prefs/process_store.h"
#include "sdk/analytics.h"
#include "sdk/remote_config.h"
#include "services/ads_bridge.h"
#include "services/brevak_bridge.h"
#include "services/promotion_manager.h"

bool ParseRemoteInt(const std::string& text, long long& out) {
  size_t i = 0, n = text.size();
  while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  while (n > i && std::isspace(static_cast<unsigned char>(text[n - 1]))) --n;
  if (i == n) return false;
  bool neg = false;
  if (text[i] == '+' || text[i] == '-') neg = text[i++] == '-';
  if (i == n) return false;
  long long v = 0;
  for (; i < n; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    int d = text[i] - '0';
    if (v > (LLONG_MAX - d) / 10) return false;
    v = v * 10 + d;
  }
  out = neg ? -v : v;
  return true;
}

void AnalyticsManager::LogGameEvent(const std::string& eventName) { sdk::analytics().logEvent(eventName); }

std::string AnalyticsManager::GetConfigData(const std::string& key) const { return sdk::remoteConfig().getString(key); }

int AnalyticsManager::RateType() const { return prefs::store().getInt("RateType", 0); }
void AnalyticsManager::SetRateType(int v) { prefs::store().setInt("RateType", v); }

void AnalyticsManager::start() {
  // The platform check completes later; our stand-in reports it ready on the next frame, on the
  // main thread.
  checking_ = true;
}

void AnalyticsManager::update() {
  if (checking_) {
    checking_ = false;
    dependencyStatus = DependencyStatus::Available;
    LogGameEvent("app_open");
    sdk::remoteConfig().fetch([this, self = engine::Handle<AnalyticsManager>(this)](sdk::FetchStatus status) {
      if (!self) return;
      if (status == sdk::FetchStatus::Success) {
        sdk::remoteConfig().activate();
        CopyRemoteValues();
      } else {
        engine::log::info("Remote config fetch did not succeed; stored values stay");
      }
    });
  }
  sdk::remoteConfig().poll();
}

void AnalyticsManager::CopyRemoteValues() {
  auto& rc = sdk::remoteConfig();
  BrevakBridge* hub = BrevakBridge::instance;
  auto asInt = [](const std::string& s, int& out) {
    long long v;
    if (!ParseRemoteInt(s, v) || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
  };
  std::string texts[7] = {rc.getString("game_rate_dialog"), rc.getString("startday_spin"), rc.getString("endday_spin"),
                          rc.getString("game_time_delayads"), rc.getString("game_inter_menu"),
                          rc.getString("number_show_reward"), rc.getString("number_show_spell")};
  int v = 0;
  if (!asInt(texts[0], v)) return engine::log::info("Remote value game_rate_dialog unusable; copy stopped");
  SetRateType(v);
  if (!hub) return;
  hub->SetStartDayTicket(texts[1]);
  hub->SetEndDayTicket(texts[2]);
  if (!asInt(texts[3], v)) return engine::log::info("Remote value game_time_delayads unusable; copy stopped");
  hub->SetTimeDelayAds(v);
  if (!asInt(texts[4], v)) return engine::log::info("Remote value game_inter_menu unusable; copy stopped");
  hub->SetGameInterMenu(v);
  if (!asInt(texts[5], v)) return engine::log::info("Remote value number_show_reward unusable; copy stopped");
  hub->SetNumberShowReward(v);
  if (!asInt(texts[6], v)) return engine::log::info("Remote value number_show_spell unusable; copy stopped");
  hub->SetNumberShowSpell(v);
  long long interval;
  if (!ParseRemoteInt(rc.getString("game_time_show_ad"), interval))
    return engine::log::info("Remote value game_time_show_ad unusable; copy stopped");
  if (PromotionManager* promo = hub->promo) {
    promo->CrossPromotionUrl = rc.getString("crosspromotion_url_game");
    promo->ImageUrl = rc.getString("image_url_game");
    promo->buttonSize = 0.15f * static_cast<float>(engine().screenWidth());
    promo->cornerBottomLeft = true;
  }
  hub->SetTimeShowAds(static_cast<float>(interval));
  if (AdsBridge::instance) AdsBridge::instance->SetTimeShowAds(static_cast<float>(interval));
}
