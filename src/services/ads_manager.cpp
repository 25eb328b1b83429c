/*
 * Drives the advert SDK through its load, show and close cycle. InitSdk starts the SDK, and only
 * when that reports back are handlers installed and the first loads requested. Interstitial and
 * rewarded adverts share one set of handlers; a close sets a flag, and the dispatch methods turn
 * that flag into one caller action followed by the next load. Callbacks hold a handle to the
 * component and do nothing once it is gone.
 */
#include "services/ads_manager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "sdk/ads.h"
#include "sdk/ads_settings.h"
#include "sdk/analytics.h"
#include "sdk/attribution.h"
#include "services/ads_bridge.h"
#include "services/brevak_bridge.h"

namespace {

constexpr float kBannerWidth = 400;
constexpr float kBannerSetupDelay = 0.5f;  // game seconds

// Goes through the BrevakBridge when there is one and straight to analytics otherwise, so the
// event is sent either way.
void logEvent(const std::string& name) {
  if (BrevakBridge* hub = BrevakBridge::instance.get()) hub->LogEvent(name);
  else sdk::analytics().logEvent(name);
}

}  // namespace

// The clamp bounds the wait: 1 failure gives 2 s, 3 give 8 s, and 6 or more give 64 s.
float AdsManager::RetryDelay(int failures) {
  return std::pow(2.0f, static_cast<float>(std::clamp(failures, 0, 6)));
}

// App-open units match none of the tests and so report 0.
int AdsManager::AdTypeCode(const std::string& unit) const {
  if (unit == bannerAdUnitID) return 5;
  if (unit == adUnitIdInter) return 3;
  if (unit == adUnitIdReward) return 1;
  return 0;
}

void AdsManager::awake() {
  sdk::AdsSettings s = sdk::loadAdsSettings();
  sdkKey = s.sdkKey;
  bannerAdUnitID = s.bannerAdUnitID;
  adUnitIdInter = s.adUnitIdInter;
  adUnitIdReward = s.adUnitIdReward;
  appOpenId = s.appOpenId;
  adPlatform_ = s.adPlatform;
  mediationPlatform_ = s.mediationPlatform;
  attributionAppKey_ = s.attributionAppKey;
  // Gives the pause clock a starting value, so a resume with no earlier pause is measured from
  // here.
  _timeStartPause = engine().time().unscaledTime;
}

// ---- start ------------------------------------------------------------------------------------

void AdsManager::InitSdk() {
  sdk::Ads& ads = sdk::ads();
  engine::Handle<AdsManager> self(this);
  ads.setSdkKey(sdkKey);
  ads.initialize([self] {
    if (AdsManager* m = self.get()) m->OnSdkStarted();
  });
  // One handler serves all the formats below; the unit id passed in tells them apart later.
  auto revenue = [self](const std::string& unit, const sdk::AdInfo& info) {
    if (AdsManager* m = self.get()) m->OnAdRevenuePaid(unit, info);
  };
  for (sdk::AdFormat f : {sdk::AdFormat::AppOpen, sdk::AdFormat::Interstitial, sdk::AdFormat::Rewarded,
                          sdk::AdFormat::Banner, sdk::AdFormat::MRec})
    ads.events(f).revenuePaid = revenue;
}

void AdsManager::OnSdkStarted() {
  LoadAppOpen();
  SetupBanner();
  SetupInterstitial();
  SetupRewarded();
}

void AdsManager::SetupBanner() {
  engine::Handle<AdsManager> self(this);
  sdk::AdEvents& ev = sdk::ads().events(sdk::AdFormat::Banner);
  ev.loaded = [self](const std::string&, const sdk::AdInfo&) {
    if (AdsManager* m = self.get()) {
      m->retryAttemptBanner = 0;
      m->isBannerLoaded = true;
    }
  };
  ev.loadFailed = [self](const std::string&, const sdk::AdError&) {
    AdsManager* m = self.get();
    if (!m) return;
    m->isBannerLoaded = false;
    // Counted before the delay is computed, so the first retry waits 2 s rather than 1 s. A
    // successful load sets the count back to 0.
    m->retryAttemptBanner++;
    m->startRoutine(m->BannerAfter(RetryDelay(m->retryAttemptBanner)));
  };
  startRoutine(BannerAfter(kBannerSetupDelay));
}

engine::Routine AdsManager::BannerAfter(float seconds) {
  co_await engine::wait::Seconds{seconds};
  DelayInitBanner();
}

// Creates and configures the banner but does not show it; ShowBanner does that. It serves both the
// first set-up and each retry.
void AdsManager::DelayInitBanner() {
  sdk::Ads& ads = sdk::ads();
  ads.createBanner(bannerAdUnitID, sdk::BannerPosition::BottomCenter);
  ads.setBannerExtraParameter(bannerAdUnitID, "adaptive_banner", "false");
  ads.setBannerWidth(bannerAdUnitID, kBannerWidth);
  ads.setBannerBackgroundColor(bannerAdUnitID, engine::Color{0, 0, 0, 0});
}

// The load function is taken by value so that it lives in the coroutine across the wait; a
// reference to the caller's temporary would dangle by then.
engine::Routine AdsManager::RetryAfter(float seconds, std::function<void(AdsManager&)> load) {
  co_await engine::wait::Seconds{seconds};
  load(*this);
}

// The callbacks an interstitial and a rewarded advert share: the load back-off, a new load after
// a display failure, and the close dispatch.
void AdsManager::SetupFullScreen(sdk::AdFormat format, int AdsManager::*retry, void (AdsManager::*load)(),
                                 void (AdsManager::*closed)()) {
  // The member pointers select which counter, loader and close handler these callbacks use, so the
  // two formats keep separate failure counts. The first load comes last, once the handlers are in
  // place.
  engine::Handle<AdsManager> self(this);
  sdk::AdEvents& ev = sdk::ads().events(format);
  ev.loaded = [self, retry](const std::string&, const sdk::AdInfo&) {
    if (AdsManager* m = self.get()) m->*retry = 0;
  };
  ev.loadFailed = [self, retry, load](const std::string&, const sdk::AdError&) {
    AdsManager* m = self.get();
    if (!m) return;
    m->*retry += 1;
    m->startRoutine(m->RetryAfter(RetryDelay(m->*retry), [load](AdsManager& a) { (a.*load)(); }));
  };
  ev.displayed = {};
  ev.clicked = {};
  // Reloads at once, without the back-off, and leaves the failure count alone, since it was the
  // display and not the load that failed.
  ev.displayFailed = [self, load](const std::string&, const sdk::AdError&, const sdk::AdInfo&) {
    if (AdsManager* m = self.get()) (m->*load)();
  };
  ev.hidden = [self, closed](const std::string&, const sdk::AdInfo&) {
    if (AdsManager* m = self.get()) (m->*closed)();
  };
  (this->*load)();
}

void AdsManager::SetupInterstitial() {
  SetupFullScreen(sdk::AdFormat::Interstitial, &AdsManager::retryAttemptInter, &AdsManager::LoadInterstitial,
                  &AdsManager::OnInterHidden);
}

void AdsManager::SetupRewarded() {
  engine::Handle<AdsManager> self(this);
  // Only records that the reward was earned. The action waits for the close, where
  // DispatchRewardClose reads this flag.
  sdk::ads().events(sdk::AdFormat::Rewarded).rewardReceived = [self](const std::string&, const sdk::AdInfo&) {
    if (AdsManager* m = self.get()) m->rewardCompletedFlag = true;
  };
  SetupFullScreen(sdk::AdFormat::Rewarded, &AdsManager::retryAttemptReward, &AdsManager::LoadRewardedAd,
                  &AdsManager::OnRewardHidden);
}

void AdsManager::OnInterHidden() {
  interClosedFlag = true;
  DispatchInterClose();
}

void AdsManager::OnRewardHidden() {
  rewardClosedFlag = true;
  DispatchRewardClose();
}

void AdsManager::LoadInterstitial() { sdk::ads().load(sdk::AdFormat::Interstitial, adUnitIdInter); }
void AdsManager::LoadRewardedAd() { sdk::ads().load(sdk::AdFormat::Rewarded, adUnitIdReward); }
void AdsManager::LoadAppOpen() { sdk::ads().load(sdk::AdFormat::AppOpen, appOpenId); }

// ---- showing ----------------------------------------------------------------------------------

bool AdsManager::ShowInterstitial(Callback onClose) {
  // Clears a close left from an earlier advert, so that it cannot trigger the action stored next.
  interClosedFlag = false;
  onInterClose = std::move(onClose);
  sdk::Ads& ads = sdk::ads();
  if (!ads.isReady(sdk::AdFormat::Interstitial, adUnitIdInter)) {
    logEvent("Show_Fail_Inter_Ads");
    return false;
  }
  isCanShowAOAWhenBackToGame = false;
  ads.show(sdk::AdFormat::Interstitial, adUnitIdInter);
  int count = 0;
  if (BrevakBridge* hub = BrevakBridge::instance.get()) {
    // Stops at INT_MAX, because adding 1 there would be signed overflow. Without a BrevakBridge
    // the count in the event name stays 0.
    count = hub->CountInter() == INT_MAX ? INT_MAX : hub->CountInter() + 1;
    hub->SetCountInter(count);
  }
  logEvent("Show_Inter_Ads");
  logEvent("Show_Inter_Ads_" + std::to_string(count) + "_Times");
  return true;
}

bool AdsManager::ShowReward(Callback onCompleted, Callback onFailed) {
  // Both flags describe a single showing; a reward flag left over from before would pay out for
  // this one.
  rewardClosedFlag = false;
  rewardCompletedFlag = false;
  rvCompletetd = std::move(onCompleted);
  rvFailed = std::move(onFailed);
  sdk::Ads& ads = sdk::ads();
  if (!ads.isReady(sdk::AdFormat::Rewarded, adUnitIdReward)) {
    logEvent("Show_Fail_Reward_Ads");
    return false;
  }
  isCanShowAOAWhenBackToGame = false;
  ads.show(sdk::AdFormat::Rewarded, adUnitIdReward);
  logEvent("Show_Reward_Ads");
  return true;
}

void AdsManager::DispatchInterClose() {
  if (!interClosedFlag) return;
  // The flag is cleared and the action moved out before it is called. The action may therefore
  // request another advert and store a new callback without it being wiped here, and update cannot
  // dispatch the same close twice.
  interClosedFlag = false;
  Callback action = std::move(onInterClose);
  onInterClose = {};
  if (action) action();
  LoadInterstitial();
}

void AdsManager::DispatchRewardClose() {
  if (!rewardClosedFlag) return;
  rewardClosedFlag = false;
  // The outcome is decided now: a reward reported after the close counts for nothing.
  Callback action = rewardCompletedFlag ? std::move(rvCompletetd) : std::move(rvFailed);
  // Empties both slots, including the action not chosen, so neither can run for a later advert. A
  // moved-from std::function has no guaranteed state, hence the explicit reset.
  rvCompletetd = {};
  rvFailed = {};
  rewardCompletedFlag = false;
  if (action) action();
  LoadRewardedAd();
}

void AdsManager::update() {
  // Backstop: a close whose dispatch has not run yet.
  DispatchInterClose();
  DispatchRewardClose();
}

void AdsManager::ShowAdsOnStartUp() {
  sdk::Ads& ads = sdk::ads();
  if (ads.isReady(sdk::AdFormat::AppOpen, appOpenId) && !isAppOpenAdsShowOnStartUp) {
    ads.show(sdk::AdFormat::AppOpen, appOpenId);
    isAppOpenAdsShowOnStartUp = true;
  } else {
    LoadAppOpen();
    isAppOpenAdsShowOnStartUp = false;
  }
}

// If nothing is ready, the load requested here can serve a later return to the app.
void AdsManager::ShowAdIfReady() {
  sdk::Ads& ads = sdk::ads();
  if (ads.isReady(sdk::AdFormat::AppOpen, appOpenId)) ads.show(sdk::AdFormat::AppOpen, appOpenId);
  else LoadAppOpen();
  isCanShowAOAWhenBackToGame = true;
}

// Measures the absence on the unscaled clock, so a changed game speed does not distort it. With
// the 15 s fallback, leaving at 100 and returning at 112 shows nothing, while returning at 120
// passes the time test.
void AdsManager::onApplicationPause(bool paused) {
  double now = engine().time().unscaledTime;
  if (paused) {
    _timeStartPause = now;
    return;
  }
  float away = BrevakBridge::instance ? BrevakBridge::instance->TimeShowAOA() : 15.0f;
  if (now - _timeStartPause > away && isCanShowAOAWhenBackToGame) ShowAdIfReady();
}

// ---- banner -----------------------------------------------------------------------------------

void AdsManager::ShowBanner() {
  AdsBridge* gateway = AdsBridge::instance.get();
  // Checks the stored switch again for callers that come here directly. With no gateway the banner
  // is shown.
  if (gateway && gateway->CanShowAd() != 1) return;
  sdk::ads().showBanner(bannerAdUnitID);
}

void AdsManager::HidenBanner() { sdk::ads().hideBanner(bannerAdUnitID); }

// ---- revenue ----------------------------------------------------------------------------------

void AdsManager::OnAdRevenuePaid(const std::string& unit, const sdk::AdInfo& info) {
  sdk::analytics().logEvent("ad_impression", {{"ad_platform", adPlatform_},
                                              {"ad_source", info.networkName},
                                              {"ad_unit_name", info.adUnitId},
                                              {"ad_format", info.format},
                                              {"value", info.revenue},
                                              {"currency", std::string("USD")}});
  sdk::AdImpressionRecord r;
  r.adPlatform = adPlatform_;
  r.mediationPlatform = mediationPlatform_;
  r.adAppId = attributionAppKey_;
  r.adId = unit;
  r.adType = AdTypeCode(unit);
  // Revenue is for one impression and eCPM is per thousand: 0.002 becomes 2.
  r.eCPM = info.revenue * 1000;
  r.currency = "USD";
  r.rendered = true;
  sdk::attribution().trackAdImpression(r);
}
