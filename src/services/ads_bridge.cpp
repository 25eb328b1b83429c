/*
 * Decides whether an advert request may go through and passes it to the AdsManager on the same
 * object. The switch and the interval live in the preference store, so they outlast a session,
 * while the time of the last interstitial is kept in memory.
 */
#include "services/ads_bridge.h"

#include "engine/engine.h"
#include "prefs/process_store.h"
#include "services/ads_manager.h"
#include "services/brevak_bridge.h"

void AdsBridge::awake() {
  // A second copy destroys itself and leaves the first one registered.
  if (instance && instance.get() != this) {
    engine().destroy(&gameObject());
    return;
  }
  instance = engine::Handle<AdsBridge>(this);
  engine().dontDestroyOnLoad(gameObject());
  adsManager = gameObject().getComponent<AdsManager>();
  if (!adsManager) adsManager = &gameObject().addComponent<AdsManager>();
}

void AdsBridge::onDestroy() {
  if (instance.get() == this) instance.reset();
}

int AdsBridge::CanShowAd() const { return prefs::store().getInt("Ads_CanShowAd", 1); }
void AdsBridge::SetCanShowAd(int v) { prefs::store().setInt("Ads_CanShowAd", v); }
float AdsBridge::TimeShowAds() const { return prefs::store().getFloat("Ads_TimeShowAds", 45); }
void AdsBridge::SetTimeShowAds(float v) { prefs::store().setFloat("Ads_TimeShowAds", v); }

// Without a BrevakBridge the gate counts as closed.
bool AdsBridge::gatesOpen() const {
  BrevakBridge* hub = BrevakBridge::instance.get();
  return CanShowAd() == 1 && hub && hub->ShowAdsAfterDelay() == 1;
}

void AdsBridge::InitAds() {
  if (AdsManager* m = adsManager.get()) m->InitSdk();
}

bool AdsBridge::ShowRewarAds(Action onCompleted, Action onFailed) {
  AdsManager* m = adsManager.get();
  return m && m->ShowReward(std::move(onCompleted), std::move(onFailed));
}

bool AdsBridge::ShowInterAds(Action onClose) {
  AdsManager* m = adsManager.get();
  if (!m || !gatesOpen()) return false;
  // With the last advert at 60 s and an interval of 45, a request at 100 s is refused. The last
  // time starts at 0, so the first advert waits too.
  double now = engine().time().time;
  // A millisecond of slack: frame times summed in floating point land a hair short of 45 s.
  if (now - lastTimeShowAd < static_cast<double>(TimeShowAds()) - 1e-3) return false;
  if (!m->ShowInterstitial(std::move(onClose))) return false;
  // Stamped only after a successful show, so a refused request does not restart the interval.
  lastTimeShowAd = static_cast<float>(now);
  return true;
}

void AdsBridge::ShowBannerAds() {
  if (AdsManager* m = adsManager.get(); m && gatesOpen()) m->ShowBanner();
}

void AdsBridge::HidenBannerAds() {
  if (AdsManager* m = adsManager.get()) m->HidenBanner();
}

void AdsBridge::CheckOpenAds() {
  if (!gatesOpen()) return;
  if (AdsManager* m = adsManager.get()) m->ShowAdsOnStartUp();
  if (BrevakBridge* hub = BrevakBridge::instance.get()) hub->LogEvent("Show_AOA_Ads");
}
