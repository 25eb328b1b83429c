#pragma once
// What decides how the advert stand-in behaves: whether and when it starts, whether a load
// succeeds, and how a shown advert plays out. The scripted driver (tests) follows scripts; the
// desktop driver (the program) reads its settings file and lets the player watch a simulated
// advert.
#include <string>

#include "sdk/ads.h"

namespace sdk {

struct StartPlan {
  bool starts = true;
  double delay = 0;  // real seconds; 0: the next frame
};

struct LoadPlan {
  bool ok = true;
  double delay = 0;  // real seconds until the result; 0: the next frame
  int errorCode = 204;  // reported with a failure ("no fill")
};

class AdsDriver {
 public:
  virtual ~AdsDriver() = default;
  virtual StartPlan start() = 0;
  virtual LoadPlan load(AdFormat format, const std::string& unit) = 0;
  // A ready full-screen advert is shown: report what happens through sdk.report*.
  virtual void present(Ads& sdk, AdFormat format, const std::string& unit) = 0;
  // The banner was shown or hidden (the desktop driver draws a strip).
  virtual void bannerChanged(const std::string& unit, const BannerState& state) {
    (void)unit;
    (void)state;
  }
  // Revenue of one paid impression, US dollars.
  virtual double revenue(AdFormat format) {
    (void)format;
    return 0;
  }
  // The network name reported with an impression.
  virtual std::string networkName() const { return "Stand-in"; }
};

}  // namespace sdk
