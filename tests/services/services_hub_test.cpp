#include <gtest/gtest.h>

#include "engine/engine.h"
#include "io/data_folder.h"
#include "prefs/process_store.h"
#include "sdk/analytics.h"
#include "sdk/links.h"
#include "sdk/remote_config.h"
#include "services/ads_bridge.h"
#include "services/analytics_manager.h"
#include "services/brevak_bridge.h"
#include "services/gdpr_script.h"
#include "services/promotion_manager.h"
#include "support/temp_dir.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A services object as the first scene holds it, on a fresh store in a temp data folder.
struct ServicesTest : ::testing::Test {
  testing_support::TempDir dir;
  std::unique_ptr<engine::Engine> engine;
  void SetUp() override {
    io::setDataFolder(dir.path());
    prefs::openStore(dir.path() / "prefs.json");
    sdk::analytics().setFile(dir.path() / "analytics.log");
    sdk::analytics().clearSent();
    sdk::remoteConfig().setFile(dir.path() / "remote_config.json");
    engine = std::make_unique<engine::Engine>();
    auto& reg = engine->components();
    reg.add<BrevakBridge>("BrevakBridge");
    reg.add<AnalyticsManager>("AnalyticsManager");
    reg.add<GDPRScript>("GDPRScript");
    reg.add<PromotionManager>("PromotionManager");
    reg.add<AdsBridge>("AdsBridge");
  }
  engine::GameObject* makeHub() {
    return engine->instantiateJson(nlohmann::json::parse(R"({"name": "Services", "components": [
      {"type": "BrevakBridge"}, {"type": "AnalyticsManager"}, {"type": "GDPRScript"},
      {"type": "PromotionManager"}, {"type": "AdsBridge"}]})"));
  }
  void TearDown() override { engine.reset(); }
};

}  // namespace

TEST_F(ServicesTest, FreshInstallDefaultsAndTheDelayedPermission) {
  makeHub();
  BrevakBridge* hub = BrevakBridge::instance;
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->TimeDelayAds(), 0);
  EXPECT_EQ(hub->GameInterMenu(), 0);
  EXPECT_EQ(hub->NumberShowReward(), 0);
  EXPECT_EQ(hub->NumberShowSpell(), 0);
  EXPECT_FLOAT_EQ(hub->TimeShowAOA(), 15);
  EXPECT_FLOAT_EQ(hub->TimeShowAds(), 45);
  EXPECT_EQ(hub->url.rfind("market://details?id=", 0), 0u);
  // With no remote delay the permission comes one frame after the routine starts.
  hub->checkshowads = hub->startRoutine(hub->CheckShowAds());
  EXPECT_EQ(hub->ShowAdsAfterDelay(), 0);
  engine->runFrame(kFrame);
  EXPECT_EQ(hub->ShowAdsAfterDelay(), 1);
  EXPECT_FALSE(engine->routines().running(hub->checkshowads));
}

TEST_F(ServicesTest, ARemoteDelayWaitsInGameTimeAndDiesWithItsHost) {
  makeHub();
  BrevakBridge* hub = BrevakBridge::instance;
  hub->SetTimeDelayAds(60);
  engine::GameObject& host = engine->createObject("FirstSceneStandIn");
  auto& comp = host.addComponent<PromotionManager>();  // any component can host it
  comp.startRoutine(hub->CheckShowAds());
  engine->runSeconds(59.5);
  EXPECT_EQ(hub->ShowAdsAfterDelay(), 0);
  engine->destroy(&host);
  engine->runSeconds(1.0);
  EXPECT_EQ(hub->ShowAdsAfterDelay(), 0);  // the host went with its scene
  hub->checkshowads = hub->startRoutine(hub->CheckShowAds());
  engine->runSeconds(60.1);
  EXPECT_EQ(hub->ShowAdsAfterDelay(), 1);
}

TEST_F(ServicesTest, ASecondHubDestroysItselfAndTheFirstKeepsItsFlag) {
  makeHub();
  BrevakBridge* first = BrevakBridge::instance;
  engine->runFrame(kFrame);  // the consent step sets the flag when the hub starts
  first->PORS = true;
  engine::Handle<engine::GameObject> second(makeHub());
  engine->runFrame(kFrame);
  EXPECT_EQ(BrevakBridge::instance, first);
  EXPECT_TRUE(first->PORS);
  EXPECT_FALSE(second);
}

TEST_F(ServicesTest, StartSendsAppOpenAndStartsTheAdvertsAfterConsent) {
  makeHub();
  engine->runFrames(5);
  auto& sent = sdk::analytics().sent();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "app_open"), sent.end());
  EXPECT_TRUE(AdsBridge::instance->sdkStarted());
  EXPECT_TRUE(BrevakBridge::instance->gdpr->ShowGDPRPopupDone);
}

TEST_F(ServicesTest, TheStartUpAppOpenRequestIsGatedByTheDelayedPermission) {
  makeHub();
  engine->runFrames(3);
  sdk::analytics().clearSent();
  AdsBridge::instance->CheckOpenAds();
  EXPECT_TRUE(sdk::analytics().sent().empty());
  BrevakBridge::instance->SetShowAdsAfterDelay(1);
  AdsBridge::instance->CheckOpenAds();
  EXPECT_EQ(sdk::analytics().sent(), std::vector<std::string>{"Show_AOA_Ads"});
}

TEST(RemoteValuesTest, StrictIntegerParsing) {
  struct Case {
    const char* text;
    bool ok;
    long long value;
  };
  for (Case c : {Case{"42", true, 42}, Case{" -7 ", true, -7}, Case{"+3", true, 3}, Case{"", false, 0},
                 Case{"abc", false, 0}, Case{"4.5", false, 0}, Case{"-", false, 0},
                 Case{"99999999999999999999", false, 0}}) {
    long long v = 0;
    EXPECT_EQ(ParseRemoteInt(c.text, v), c.ok) << c.text;
    if (c.ok) EXPECT_EQ(v, c.value) << c.text;
  }
}

TEST_F(ServicesTest, TheRemoteCopyStopsAtTheFirstUnusableValue) {
  struct Case {
    const char* json;
    int rate, delay;
    std::string startDay;
    float interval;
  };
  const Case cases[] = {
      // Only the spin days: the copy stops at key 1, nothing is stored.
      {R"({"startday_spin": "Mon", "endday_spin": "Sun"})", 0, 0, "", 45},
      // A bad delay: rate and days stored, the rest keeps its earlier value.
      {R"({"game_rate_dialog": "1", "startday_spin": "Fri", "endday_spin": "Sun", "game_time_delayads": "abc"})", 1, 0, "Fri", 45},
      // Everything valid.
      {R"({"game_rate_dialog": "0", "startday_spin": "Sat", "endday_spin": "Sun", "game_time_delayads": "10",
           "game_inter_menu": "1", "number_show_reward": "3", "number_show_spell": "4", "game_time_show_ad": "30"})",
       0, 10, "Sat", 30},
  };
  makeHub();
  for (const Case& c : cases) {
    testing_support::writeText(dir.path() / "remote_config.json", c.json);
    bool done = false;
    sdk::remoteConfig().fetch([&](sdk::FetchStatus s) {
      ASSERT_EQ(s, sdk::FetchStatus::Success);
      sdk::remoteConfig().activate();
      BrevakBridge::instance->analytics->CopyRemoteValues();
      done = true;
    });
    for (int i = 0; i < 3 && !done; ++i) sdk::remoteConfig().poll();
    ASSERT_TRUE(done);
    EXPECT_EQ(BrevakBridge::instance->analytics->RateType(), c.rate) << c.json;
    EXPECT_EQ(BrevakBridge::instance->TimeDelayAds(), c.delay) << c.json;
    EXPECT_EQ(BrevakBridge::instance->StartDayTicket(), c.startDay) << c.json;
    EXPECT_FLOAT_EQ(BrevakBridge::instance->TimeShowAds(), c.interval) << c.json;
    EXPECT_FLOAT_EQ(AdsBridge::instance->TimeShowAds(), c.interval) << c.json;
  }
}

TEST(LinksTest, OnlyWebAndStoreLinksOpen) {
  EXPECT_TRUE(sdk::isOpenableLink("https://example.org/a"));
  EXPECT_TRUE(sdk::isOpenableLink("HTTP://example.org"));
  EXPECT_TRUE(sdk::isOpenableLink("market://details?id=app.stickfall.game"));
  EXPECT_FALSE(sdk::isOpenableLink("file:///etc/passwd"));
  EXPECT_FALSE(sdk::isOpenableLink("javascript:alert(1)"));
  EXPECT_FALSE(sdk::isOpenableLink("https://example.org/a b"));
  EXPECT_FALSE(sdk::isOpenableLink(""));
}
