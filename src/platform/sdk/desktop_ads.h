#pragma once
// The advert driver of the program: loads fill (or not) as the settings say, after their delay;
// a shown full-screen advert is a simulated one over everything ("UI/AdvertPanel"): a short
// countdown on real time, then "Finish" earns the reward; "Close" ends it at any time without
// one. It runs on real time and real clicks, so it works while the game's time is stopped. A
// shown banner is a strip at the bottom centre ("UI/AdvertBanner").
#include "engine/engine.h"
#include "sdk/ads_driver.h"
#include "sdk/ads_settings.h"

namespace sdk {

class DesktopAds : public AdsDriver, public engine::System {
 public:
  // Adds itself to the engine's systems; the engine must outlive it.
  DesktopAds(engine::Engine& engine, AdsSettings settings);
  ~DesktopAds() override;

  StartPlan start() override { return {.starts = true, .delay = settings_.startDelay}; }
  LoadPlan load(AdFormat format, const std::string& unit) override;
  void present(Ads& sdk, AdFormat format, const std::string& unit) override;
  void bannerChanged(const std::string& unit, const BannerState& state) override;
  double revenue(AdFormat) override { return settings_.revenue; }

  // engine::System: the countdown.
  void lateFrame() override;

  // The advert on screen, if any, and its two ways out (the panel's buttons call them).
  engine::GameObject* panel() const { return panel_.get(); }
  bool canFinish() const { return panel_ && remaining_ <= 0; }
  void finish();
  void close();
  engine::GameObject* bannerStrip() const { return banner_.get(); }

 private:
  void end(bool rewarded);
  void refresh();

  engine::Engine& engine_;
  AdsSettings settings_;
  std::weak_ptr<Ads> sdk_;
  AdFormat format_ = AdFormat::Interstitial;
  std::string unit_;
  float remaining_ = 0;  // real seconds
  engine::Handle<engine::GameObject> panel_;
  engine::Handle<engine::GameObject> banner_;
};

// Installs a stand-in SDK with the desktop driver as the process-wide one.
DesktopAds& installDesktopAds(engine::Engine& engine);

}  // namespace sdk
