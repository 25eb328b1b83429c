#pragma once
// Tests of the reward screens: the game's components and resources on an injected frame clock
// (windows_fixture.h), an injected local wall clock, and the scripted advert stand-in behind a
// live services object, so a rewarded advert plays out as the test queues it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/wall_clock.h"
#include "frontend/windows_fixture.h"
#include "sdk/ads.h"
#include "sdk/scripted_ads.h"
#include "services/ads_bridge.h"

namespace reward_test {

class RewardTest : public windows_test::WindowsTest {
 protected:
  void SetUp() override {
    scripted_ = &sdk::installScriptedAds();
    engine::setWallClock(&wall_);
    WindowsTest::SetUp();
  }
  void TearDown() override {
    WindowsTest::TearDown();
    engine::setWallClock(nullptr);
    sdk::resetAds();
  }

  // The services object as the first scene holds it, run until rewarded adverts are loaded.
  void bootAds() {
    engine().instantiateJson(nlohmann::json::parse(R"({"name": "Services", "components": [
      {"type": "BrevakBridge"}, {"type": "AnalyticsManager"}, {"type": "GDPRScript"},
      {"type": "PromotionManager"}, {"type": "AdsManager"}, {"type": "AdsBridge"}]})"));
    for (int i = 0; i < 60 && !sdk::ads().isInitialized(); ++i) driver().frames(1);
    ASSERT_TRUE(sdk::ads().isInitialized());
    driver().frames(5);
  }
  // Queues how the next rewarded adverts play out.
  void nextAdverts(std::initializer_list<sdk::ShowScript> scripts) { scripted_->queueShows(sdk::AdFormat::Rewarded, scripts); }
  // Lets a shown advert close and its outcome arrive.
  void letAdvertClose() { driver().frames(10); }

  sdk::ScriptedAds* scripted_ = nullptr;
  engine::ManualWallClock wall_{engine::LocalDateTime::fromCivil(2026, 1, 5, 12)};
};

}  // namespace reward_test
