#pragma once
// The advert gateway every part of the game calls: applies the gates (the stored switch, the
// delayed permission, the interval between interstitials) and forwards to the advert service.
#include <functional>

#include "engine/component.h"

class AdsBridge : public engine::Component {
 public:
  using Action = std::function<void()>;
  static AdsBridge* instance;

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

  bool sdkStarted() const { return sdkStarted_; }

  void awake() override;
  void onDestroy() override;

 private:
  bool gatesOpen() const;
  bool sdkStarted_ = false;
};
