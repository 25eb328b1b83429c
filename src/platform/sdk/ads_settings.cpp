/*
 * Builds the advert settings in layers, each applied over the one before: the struct's own values,
 * then the game's "Config/ads" resource, then the data folder's file. Both JSON sources pass
 * through the same function, which changes a field only when its key is present with a usable
 * type. A partial or partly mistyped file therefore leaves the other fields as the earlier layer
 * set them.
 */
#include "sdk/ads_settings.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/log.h"
#include "io/atomic_file.h"
#include "io/data_folder.h"

namespace sdk {

namespace {

constexpr const char* kSettingsFile = "ads_settings.json";
constexpr size_t kMaxSettingsBytes = 64 * 1024;

void readText(const nlohmann::json& j, const char* key, std::string& out) {
  if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
}

template <class T> void readNumber(const nlohmann::json& j, const char* key, T& out) {
  if (auto it = j.find(key); it != j.end() && it->is_number()) {
    double v = it->get<double>();
    // A negative number is ignored, not clamped: "loadDelay": -1 leaves the earlier delay in
    // place.
    if (std::isfinite(v) && v >= 0) out = static_cast<T>(v);
  }
}

void applySettings(const nlohmann::json& j, AdsSettings& s) {
  if (!j.is_object()) return;
  readText(j, "sdkKey", s.sdkKey);
  readText(j, "bannerAdUnitID", s.bannerAdUnitID);
  readText(j, "adUnitIdInter", s.adUnitIdInter);
  readText(j, "adUnitIdReward", s.adUnitIdReward);
  readText(j, "appOpenId", s.appOpenId);
  readText(j, "attributionAppKey", s.attributionAppKey);
  readText(j, "adPlatform", s.adPlatform);
  readText(j, "mediationPlatform", s.mediationPlatform);
  readNumber(j, "startDelay", s.startDelay);
  readNumber(j, "loadDelay", s.loadDelay);
  readNumber(j, "countdown", s.countdown);
  readNumber(j, "revenue", s.revenue);
  // "ready": true / false for every format, or an object per format.
  if (auto it = j.find("ready"); it != j.end()) {
    if (it->is_boolean()) {
      for (bool& r : s.ready) r = it->get<bool>();
    } else if (it->is_object()) {
      // The order must match AdFormat, since isReady() indexes the array by enum value. Formats
      // left out of the object keep their earlier flag.
      const char* names[5] = {"interstitial", "rewarded", "appOpen", "banner", "mrec"};
      for (int i = 0; i < 5; ++i)
        if (auto f = it->find(names[i]); f != it->end() && f->is_boolean()) s.ready[i] = f->get<bool>();
    }
  }
}

}  // namespace

AdsSettings loadAdsSettings() {
  AdsSettings s;
  if (engine::Engine::exists())
    if (auto defaults = engine::Engine::current().resources().json("Config/ads")) applySettings(*defaults, s);
  auto file = io::dataFolder() / kSettingsFile;
  if (auto text = io::readFile(file, kMaxSettingsBytes)) {
    // With exceptions off, malformed text gives a discarded value, which fails is_object() and
    // ends in the warning. A missing file skips this block silently.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_object()) applySettings(j, s);
    else engine::log::warn("Advert settings {} are not a JSON object; the defaults stay", file.string());
  }
  return s;
}

}  // namespace sdk
