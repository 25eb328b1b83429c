#pragma once
// Settings of the advert and attribution stand-ins: the SDK key, the unit ids, the attribution
// app key, the reported platform names, and how the desktop stand-in behaves (which formats
// fill, how long a start and a load take, the countdown of the simulated advert). Defaults come
// with the game ("Config/ads" under resources/); "ads_settings.json" in the data folder overrides
// any of them, so the ids and keys are configuration, never code.
#include <string>

#include "sdk/ads.h"

namespace sdk {

struct AdsSettings {
  std::string sdkKey;
  std::string bannerAdUnitID, adUnitIdInter, adUnitIdReward, appOpenId;
  std::string attributionAppKey;
  std::string adPlatform;         // "ad_platform" of the impression event
  std::string mediationPlatform;  // the attribution record's mediation platform
  bool ready[5] = {true, true, true, true, true};  // per AdFormat: loads fill
  double startDelay = 0.5;  // real seconds
  double loadDelay = 1.0;   // real seconds
  float countdown = 5;      // real seconds before "Finish" becomes available
  double revenue = 0.01;    // US dollars per impression

  bool isReady(AdFormat f) const { return ready[static_cast<int>(f)]; }
};

// Reads the defaults and the data folder's overrides; an unreadable file is logged and skipped.
AdsSettings loadAdsSettings();

}  // namespace sdk
