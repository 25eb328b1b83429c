// The trial offer panel on the game's own layout, with the services hub and the scripted advert
// SDK: a test sets the stored offer, opens the panel as a game-scene start does, and scripts how
// the advert plays out.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "core/app.h"
#include "core/game_data.h"
#include "core/trial_unlocked.h"
#include "core/user_data.h"
#include "frontend/frontend_fixture.h"
#include "io/data_folder.h"
#include "meta/reward_screen.h"
#include "prefs/process_store.h"
#include "sdk/ads.h"
#include "sdk/analytics.h"
#include "sdk/consent.h"
#include "sdk/remote_config.h"
#include "sdk/scripted_ads.h"
#include "services/ads_bridge.h"
#include "services/ads_manager.h"
#include "services/brevak_bridge.h"
#include "ui/text.h"

// Builds a game with its services and scripted adverts around each test, then lets the test
// restart the reward scene at will. The analytics, remote config, consent and advert objects are
// shared by the whole process, so the constructor resets them and the destructor puts back the
// mode and adverts. The stored offer is set first, openScene makes the screen act on it, and the
// small readers report the outcome.
void RegisterMetaRewardsComponents(engine::Engine& engine);
void RegisterServicesComponents(engine::Engine& engine);

namespace trial_test {

struct TrialTest : frontend_test::FrontendTest {
  sdk::ScriptedAds* scripted = nullptr;

  explicit TrialTest(bool withWindow = false) : FrontendTest(withWindow) {
    io::setDataFolder(dir_.path());
    sdk::analytics().setFile(dir_.path() / "analytics.log");
    sdk::analytics().clearSent();
    sdk::analytics().setAvailability(sdk::DependencyStatus::Available);
    sdk::remoteConfig().reset();
    sdk::remoteConfig().setFile(dir_.path() / "remote_config.json");
    sdk::consent().resetForTests();
    // Installed before the services are created below, so that AdsManager starts up against the
    // scripted SDK.
    scripted = &sdk::installScriptedAds();
    // instantiateJson finds components by type name, so both registrations must come first.
    RegisterServicesComponents(engine());
    RegisterMetaRewardsComponents(engine());
    GameData::mode = GameMode::Normal;
    engine().instantiateJson(nlohmann::json::parse(R"({"name": "Services", "components": [
      {"type": "BrevakBridge"}, {"type": "AnalyticsManager"}, {"type": "GDPRScript"},
      {"type": "PromotionManager"}, {"type": "AdsManager"}, {"type": "AdsBridge"}]})"));
    driver().frames(1);
    sdk::analytics().waitForCheck();
    // Initialization takes some frames; the limit of 40 keeps a failed one from hanging the run.
    for (int i = 0; i < 40 && !sdk::ads().isInitialized(); ++i) driver().frames(1);
    driver().frames(3);
    // Drops what the services sent while starting, so tests count only their own events.
    sdk::analytics().clearSent();
  }
  ~TrialTest() override {
    GameData::mode = GameMode::Normal;
    sdk::resetAds();
  }
  // A game-scene start: the panel opens with a draw when `offer`, else the trial is applied.
  RewardScreen* openScene(bool offer) {
    // The old screen goes first, and the frame after it completes the removal before a new one is
    // made.
    if (RewardScreen* old = RewardScreen::instance.get()) engine().destroy(&old->gameObject());
    driver().frames(1);
    // A threshold equal to the current dismount count makes the offer due; 1000 lies far above the
    // counts used in these tests.
    prefs::store().setInt("NumberShowReward", offer ? GameData::totalDismountCurrent.Get() : 1000);
    engine::GameObject* g = engine().instantiate("UI/RewardScreen");
    driver().frames(2);
    return g ? g->getComponent<RewardScreen>() : nullptr;
  }
  bool panelUp() {
    // Also false when there is no screen or panel at all.
    RewardScreen* s = RewardScreen::instance.get();
    return s && s->panelReward && s->panelReward->activeSelf();
  }
  std::string label() {
    RewardScreen* s = RewardScreen::instance.get();
    return s && s->labelReward ? s->labelReward->text : "<none>";
  }
  int sent(const std::string& event) {
    // rfind with position 0 matches only at the start of an entry, so a shorter name counts a
    // whole family of events.
    const auto& all = sdk::analytics().sent();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const std::string& s) { return s.rfind(event, 0) == 0; }));
  }
  bool owned(const std::string& name) { return App::UserData().GetItemBuyStatus(name); }
};

}  // namespace trial_test
