#pragma once
// The advert gateway every part of the game calls: applies the gates (the stored switch, the
// delayed permission, the game-time interval between interstitials) and forwards to the advert
// manager on the same object. Rewarded adverts are ungated: exactly one of the two actions runs
// when the advert closes (none when no advert was ready).
//
// Callers reach it as AdsBridge::instance (a weak handle: absent before the first scene and
// after the services object is gone), e.g.
//   if (AdsBridge* ads = AdsBridge::instance.get()) ads->ShowRewarAds([self] { if (self) self->Pay(); });
#include <functional>

#include "engine/component.h"
#include "engine/handle.h"

class AdsManager;

class AdsBridge : public engine::Component {
 public:
  using Action = std::function<void()>;
  static inline engine::Handle<AdsBridge> instance;

  engine::Handle<AdsManager> adsManager;
  float lastTimeShowAd = 0;  // game seconds

  int CanShowAd() const;
  void SetCanShowAd(int v);
  float TimeShowAds() const;
  void SetTimeShowAds(float v);

  void InitAds();
  bool ShowRewarAds(Action onCompleted, Action onFailed = {});
  bool ShowInterAds(Action onClose = {});
  void ShowBannerAds();
  void HidenBannerAds();
  void CheckOpenAds();

  void awake() override;
  void onDestroy() override;

 private:
  bool gatesOpen() const;
};
