#include "services/ads_bridge.h"

#include "engine/engine.h"
#include "prefs/process_store.h"
#include "services/brevak_bridge.h"

AdsBridge* AdsBridge::instance = nullptr;

void AdsBridge::awake() {
  if (instance && instance != this) {
    engine().destroy(&gameObject());
    return;
  }
  instance = this;
  engine().dontDestroyOnLoad(gameObject());
}

void AdsBridge::onDestroy() {
  if (instance == this) instance = nullptr;
}

int AdsBridge::CanShowAd() const { return prefs::store().getInt("Ads_CanShowAd", 1); }
void AdsBridge::SetCanShowAd(int v) { prefs::store().setInt("Ads_CanShowAd", v); }
float AdsBridge::TimeShowAds() const { return prefs::store().getFloat("Ads_TimeShowAds", 45); }
void AdsBridge::SetTimeShowAds(float v) { prefs::store().setFloat("Ads_TimeShowAds", v); }

bool AdsBridge::gatesOpen() const {
  return CanShowAd() == 1 && BrevakBridge::instance && BrevakBridge::instance->ShowAdsAfterDelay() == 1;
}

void AdsBridge::InitAds() { sdkStarted_ = true; }

// No advert network is reachable: nothing is ever ready, so no caller's action runs.
bool AdsBridge::ShowRewarAds(Action, Action) {
  if (BrevakBridge::instance) BrevakBridge::instance->LogEvent("Show_Fail_Reward_Ads");
  return false;
}

bool AdsBridge::ShowInterAds(Action) {
  if (!gatesOpen()) return false;
  if (static_cast<float>(engine().time().time) - lastTimeShowAd < TimeShowAds()) return false;
  if (BrevakBridge::instance) BrevakBridge::instance->LogEvent("Show_Fail_Inter_Ads");
  return false;
}

void AdsBridge::ShowBannerAds() {}
void AdsBridge::HidenBannerAds() {}

void AdsBridge::CheckOpenAds() {
  if (!gatesOpen()) return;
  if (BrevakBridge::instance) BrevakBridge::instance->LogEvent("Show_AOA_Ads");
}
