// The services object as the first scene holds it, on a fresh store in a temp data folder, with
// the scripted advert SDK; boot() runs the consent step until the advert SDK has started and
// loaded, as it does at start-up.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "io/data_folder.h"
#include "prefs/process_store.h"
#include "sdk/ads.h"
#include "sdk/analytics.h"
#include "sdk/attribution.h"
#include "sdk/consent.h"
#include "sdk/remote_config.h"
#include "sdk/scripted_ads.h"
#include "services/ads_bridge.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/brevak_bridge.h"
#include "services/gdpr_script.h"
#include "services/promotion_manager.h"
#include "support/temp_dir.h"

void RegisterServicesComponents(engine::Engine& engine);

namespace services_test {

constexpr double kFrame = 1.0 / 60.0;

struct ServicesTest : ::testing::Test {
  testing_support::TempDir dir;
  std::unique_ptr<engine::Engine> engine;
  sdk::ScriptedAds* scripted = nullptr;

  void SetUp() override { makeEngine(); }
  void TearDown() override {
    engine.reset();
    sdk::resetAds();
  }
  // A fresh process on the same data folder (a second launch).
  void makeEngine() {
    engine.reset();
    io::setDataFolder(dir.path());
    prefs::openStore(dir.path() / "prefs.json");
    sdk::analytics().setFile(dir.path() / "analytics.log");
    sdk::analytics().clearSent();
    sdk::analytics().setAvailability(sdk::DependencyStatus::Available);
    sdk::remoteConfig().reset();
    sdk::remoteConfig().setFile(dir.path() / "remote_config.json");
    sdk::attribution().reset();
    sdk::consent().resetForTests();
    scripted = &sdk::installScriptedAds();
    engine = std::make_unique<engine::Engine>();
    RegisterServicesComponents(*engine);
  }
  engine::GameObject* makeHub() {
    return engine->instantiateJson(nlohmann::json::parse(R"({"name": "Services", "components": [
      {"type": "BrevakBridge"}, {"type": "AnalyticsManager"}, {"type": "GDPRScript"},
      {"type": "PromotionManager"}, {"type": "AdsManager"}, {"type": "AdsBridge"}]})"));
  }
  // Frames, letting the analytics check's worker finish after the first so later frames see it.
  void settle(int frames = 6) {
    engine->runFrame(kFrame);
    sdk::analytics().waitForCheck();
    engine->runFrames(frames - 1);
  }
  // The hub made and run until the advert SDK has started and its first loads are in.
  void boot() {
    makeHub();
    for (int i = 0; i < 30 && !sdk::ads().isInitialized(); ++i) engine->runFrame(kFrame);
    ASSERT_TRUE(sdk::ads().isInitialized());
    engine->runFrames(3);
  }
  BrevakBridge& hub() { return *BrevakBridge::instance; }
  AdsBridge& gateway() { return *AdsBridge::instance; }
  AdsManager& manager() { return *AdsBridge::instance->adsManager; }
  const std::vector<std::string>& sent() { return sdk::analytics().sent(); }
  int count(const std::string& event) { return static_cast<int>(std::count(sent().begin(), sent().end(), event)); }
  // Game times of the SDK calls that start with `prefix`.
  std::vector<double> callTimes(const std::string& prefix) {
    std::vector<double> out;
    for (auto& c : sdk::ads().calls())
      if (c.what.rfind(prefix, 0) == 0) out.push_back(c.gameTime);
    return out;
  }
};

}  // namespace services_test
