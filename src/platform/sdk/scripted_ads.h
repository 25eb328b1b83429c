#pragma once
// The advert driver for tests: the SDK starts at once, after a delay or never; each format's
// loads take their results from a queue (success when it is empty); each shown advert plays the
// next show script of its format (granted when none is queued). Every SDK call is recorded with
// its game time (Ads::calls).
#include <deque>
#include <memory>

#include "sdk/ads_driver.h"

namespace sdk {

enum class ShowScript {
  Granted,           // displayed, reward, hidden
  ClosedEarly,       // displayed, hidden: no reward
  RewardAfterClose,  // displayed, hidden, then the reward notice
  DisplayFailed,     // the display fails
};

class ScriptedAds : public AdsDriver {
 public:
  StartPlan startPlan;
  double revenuePerImpression = 0.0125;

  void queueLoads(AdFormat format, std::initializer_list<bool> results);
  void queueShows(AdFormat format, std::initializer_list<ShowScript> scripts);
  int presented(AdFormat format) const { return presented_[static_cast<int>(format)]; }

  StartPlan start() override { return startPlan; }
  LoadPlan load(AdFormat format, const std::string& unit) override;
  void present(Ads& sdk, AdFormat format, const std::string& unit) override;
  double revenue(AdFormat) override { return revenuePerImpression; }

 private:
  std::deque<bool> loads_[5];
  std::deque<ShowScript> shows_[5];
  int presented_[5] = {};
};

// Installs a fresh stand-in SDK with a scripted driver as the process-wide one; returns the driver.
ScriptedAds& installScriptedAds();

}  // namespace sdk
