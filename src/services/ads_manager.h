#pragma once
// Wraps the advert SDK (sdk::ads()): starts it, loads each format and reloads after failures with
// a growing game-time back-off, shows adverts and turns the SDK's callbacks into the callers'
// actions, shows app-open adverts at start-up and on return to the app, runs the banner, and
// reports every paid impression to analytics and to the attribution service. Lives on the
// gateway's object (AdsBridge). The key and the unit ids come from the advert settings.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/routine.h"

namespace sdk {
struct AdInfo;
enum class AdFormat;
}

class AdsManager : public engine::Component {
 public:
  using Callback = std::function<void()>;  // empty: no action

  std::string sdkKey;
  std::string bannerAdUnitID, adUnitIdInter, adUnitIdReward, appOpenId;
  int retryAttemptInter = 0, retryAttemptReward = 0, retryAttemptBanner = 0;
  double _timeStartPause = 0;  // real seconds (engine clock) when the app went to the background
  bool isCanShowAOAWhenBackToGame = true;
  bool isAppOpenAdsShowOnStartUp = false;
  bool interClosedFlag = false;
  Callback onInterClose;
  bool rewardClosedFlag = false;
  bool rewardCompletedFlag = false;
  Callback rvCompletetd, rvFailed;
  bool isBannerLoaded = false;

  // Seconds before the reload after `failures` load failures in a row: 2^min(6, n).
  static float RetryDelay(int failures);
  // The attribution ad type of a unit: banner 5, interstitial 3, rewarded 1, other 0.
  int AdTypeCode(const std::string& unit) const;

  void InitSdk();
  bool ShowInterstitial(Callback onClose);
  bool ShowReward(Callback onCompleted, Callback onFailed);
  void ShowAdsOnStartUp();
  void ShowAdIfReady();
  void ShowBanner();
  void HidenBanner();
  void DelayInitBanner();
  void LoadInterstitial();
  void LoadRewardedAd();
  void LoadAppOpen();

  // The revenue handler of every format.
  void OnAdRevenuePaid(const std::string& unit, const sdk::AdInfo& info);

  void awake() override;
  void update() override;
  void onApplicationPause(bool paused) override;

 private:
  void OnSdkStarted();
  void SetupBanner();
  void SetupInterstitial();
  void SetupRewarded();
  void SetupFullScreen(sdk::AdFormat format, int AdsManager::*retry, void (AdsManager::*load)(),
                       void (AdsManager::*closed)());
  void OnInterHidden();
  void OnRewardHidden();
  void DispatchInterClose();
  void DispatchRewardClose();
  engine::Routine RetryAfter(float seconds, std::function<void(AdsManager&)> load);
  engine::Routine BannerAfter(float seconds);
  std::string adPlatform_, mediationPlatform_, attributionAppKey_;
};
