// The advert gateway and manager on the scripted SDK: rewarded outcomes, interstitial gates and
// interval, load back-off, app-open adverts on return, impressions.
#include "services/banner_hiders.h"
#include "services/services_fixture.h"

namespace services_test {
namespace {

using sdk::AdFormat;
using sdk::ShowScript;

// Checks the advert gateway and manager by scripting the SDK's answers, moving the engine's clock
// and then counting recorded calls, analytics events and presented adverts. Load results are
// queued before boot, because booting already starts loading. Table tests that need exact counts
// build a new engine for each case. Most waits depend on game time, so frame lengths and timeScale
// are part of what is tested, and an advert's callbacks need further frames after the show call.
struct AdsTest : ServicesTest {
  void openGates() { hub().SetShowAdsAfterDelay(1); }
  // Runs frames of at most 0.1 s until the game time reaches `t`.
  void runTo(double t) {
    while (engine->time().time < t - 1e-9) engine->runFrame(std::min(0.1, t - engine->time().time));
  }
};

TEST_F(AdsTest, TheRewardedOutcomeIsDecidedWhenTheAdvertCloses) {
  struct Case {
    const char* name;
    bool ready;
    ShowScript script;
    bool failAction;
    bool shown;
    int completed, failed;
  };
  const Case cases[] = {
      {"granted", true, ShowScript::Granted, true, true, 1, 0},
      {"closed early, failure action", true, ShowScript::ClosedEarly, true, true, 0, 1},
      {"closed early, no failure action", true, ShowScript::ClosedEarly, false, true, 0, 0},
      {"reward after close", true, ShowScript::RewardAfterClose, true, true, 0, 1},
      {"not ready", false, ShowScript::Granted, true, false, 0, 0},
      {"display failed", true, ShowScript::DisplayFailed, true, true, 0, 0},
  };
  for (const Case& c : cases) {
    makeEngine();
    // Must come before boot, which makes the first load; this failure leaves no rewarded advert
    // ready.
    if (!c.ready) scripted->queueLoads(AdFormat::Rewarded, {false});
    scripted->queueShows(AdFormat::Rewarded, {c.script});
    boot();
    int completed = 0, failed = 0;
    // Stays empty in the case without a failure action, so the gateway has to cope with an empty
    // callback when the advert closes early.
    AdsBridge::Action onFailed;
    if (c.failAction) onFailed = [&] { ++failed; };
    size_t loadsBefore = callTimes("load REWARDED").size();
    bool shown = gateway().ShowRewarAds([&] { ++completed; }, onFailed);
    EXPECT_EQ(completed + failed, 0) << c.name << ": nothing runs inside the call";
    engine->runFrames(5);
    EXPECT_EQ(shown, c.shown) << c.name;
    // In "reward after close" the outcome is already settled as failed when the reward arrives, so
    // completed stays 0 and failed is 1.
    EXPECT_EQ(completed, c.completed) << c.name;
    EXPECT_EQ(failed, c.failed) << c.name;
    // The event follows the return value, not the outcome: "display failed" still counts as shown
    // although neither action runs.
    EXPECT_EQ(count("Show_Reward_Ads"), c.shown ? 1 : 0) << c.name;
    EXPECT_EQ(count("Show_Fail_Reward_Ads"), c.shown ? 0 : 1) << c.name;
    // Every shown advert, closed or failed, is replaced at once.
    if (c.shown) EXPECT_EQ(callTimes("load REWARDED").size(), loadsBefore + 1) << c.name;
  }
}

TEST_F(AdsTest, TheCloseIsDispatchedOnceEvenWhenTheBackstopRunsToo) {
  boot();
  int completed = 0;
  gateway().ShowRewarAds([&] { ++completed; });
  // The close arrives and the per-frame dispatch runs in the same frames: one payment.
  engine->runFrames(10);
  EXPECT_EQ(completed, 1);
  // Both flags must be down again, otherwise a later frame could dispatch the same close a second
  // time.
  EXPECT_FALSE(manager().rewardClosedFlag);
  EXPECT_FALSE(manager().rewardCompletedFlag);
}

TEST_F(AdsTest, InterstitialGates) {
  struct Case {
    const char* name;
    int canShowAd, afterDelay;
    bool ready;
    bool shown;
    int failEvents;
  };
  const Case cases[] = {
      {"all open", 1, 1, true, true, 0},
      {"switch off", 0, 1, true, false, 0},
      {"no delayed permission yet", 1, 0, true, false, 0},
      {"none ready", 1, 1, false, false, 1},
  };
  for (const Case& c : cases) {
    makeEngine();
    // Failing loads retry after 2, 4, 8, 16 and 32 s: none is ready 45 s in.
    if (!c.ready) scripted->queueLoads(AdFormat::Interstitial, {false, false, false, false, false});
    boot();
    hub().SetShowAdsAfterDelay(c.afterDelay);
    gateway().SetCanShowAd(c.canShowAd);
    // Goes past the 45 s launch interval, so that a refusal can only come from the gate under
    // test.
    engine->runSeconds(45.5, 0.1);
    EXPECT_EQ(gateway().ShowInterAds(), c.shown) << c.name;
    // Closed gates refuse silently; the failure event is sent only when the gates are open and no
    // advert is ready.
    EXPECT_EQ(count("Show_Fail_Inter_Ads"), c.failEvents) << c.name;
    EXPECT_EQ(scripted->presented(AdFormat::Interstitial), c.shown ? 1 : 0) << c.name;
    // The banner and the start-up app-open advert share the first two gates.
    bool gatesOpen = c.canShowAd == 1 && c.afterDelay == 1;
    gateway().ShowBannerAds();
    engine->runFrames(2);
    const sdk::BannerState* banner = sdk::ads().banner(manager().bannerAdUnitID);
    // The banner exists even with the gates closed; it is then hidden, not absent.
    ASSERT_NE(banner, nullptr) << c.name;
    EXPECT_EQ(banner->visible, gatesOpen) << c.name;
    gateway().CheckOpenAds();
    EXPECT_EQ(count("Show_AOA_Ads"), gatesOpen ? 1 : 0) << c.name;
  }
}

TEST_F(AdsTest, TheIntervalRunsOnGameTime) {
  boot();
  openGates();
  int closes = 0;
  engine->runSeconds(44.0, 0.1);
  EXPECT_FALSE(gateway().ShowInterAds());  // the first one of a launch waits 45 s of game time
  engine->runSeconds(1.5, 0.1);
  ASSERT_TRUE(gateway().ShowInterAds([&] { ++closes; }));
  engine->runFrames(5);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(count("Show_Inter_Ads"), 1);
  EXPECT_EQ(count("Show_Inter_Ads_1_Times"), 1);
  EXPECT_EQ(hub().CountInter(), 1);

  // Taken from the gateway itself, so the next two checks measure from the exact moment it stored,
  // not from a sum of frame times.
  const double last = gateway().lastTimeShowAd;
  runTo(last + 44.9);
  EXPECT_FALSE(gateway().ShowInterAds()) << "44.9 s after the last";
  // A refusal because of the interval sends no failure event either.
  EXPECT_EQ(count("Show_Fail_Inter_Ads"), 0);
  // Stopped time holds the interval however long it stands.
  engine->time().timeScale = 0;
  engine->runSeconds(120, 0.1);
  EXPECT_FALSE(gateway().ShowInterAds());
  // Time has to move again before runTo, which now needs just the missing 0.1 s of game time.
  engine->time().timeScale = 1;
  runTo(last + 45);
  EXPECT_TRUE(gateway().ShowInterAds()) << "45 s after the last";
  engine->runFrames(5);
  EXPECT_EQ(count("Show_Inter_Ads_2_Times"), 1);
}

TEST_F(AdsTest, TheInterstitialCountGoesOnFromTheStoredValue) {
  boot();
  openGates();
  hub().SetCountInter(6);
  engine->runSeconds(46, 0.1);
  ASSERT_TRUE(gateway().ShowInterAds());
  // With 6 stored, this show is number 7, and the number is part of the event name.
  EXPECT_EQ(count("Show_Inter_Ads_7_Times"), 1);
}

TEST_F(AdsTest, LoadFailuresBackOffOnGameTimeAndASuccessResetsIt) {
  // Eight failures, one success, and a last failure for the load that follows the shown advert.
  scripted->queueLoads(AdFormat::Interstitial, {false, false, false, false, false, false, false, false, true, false});
  boot();
  openGates();
  // The waits add up to 2 + 4 + 8 + 16 + 32 + 3 * 64 = 254 s, so 270 s covers all nine loads.
  // Frames of 0.05 s keep each measured wait within the 0.1 s tolerance.
  engine->runSeconds(270, 0.05);
  std::vector<double> loads = callTimes("load INTER");
  ASSERT_EQ(loads.size(), 9u);  // eight failures, then the load that fills
  // The wait doubles with each failure and stops growing at 64 s.
  const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
  for (size_t i = 0; i < 8; ++i) EXPECT_NEAR(loads[i + 1] - loads[i], expected[i], 0.1) << "wait " << i;
  EXPECT_EQ(manager().retryAttemptInter, 0);
  // After the success the next failure waits 2 s again.
  ASSERT_TRUE(gateway().ShowInterAds());
  engine->runSeconds(10, 0.05);
  loads = callTimes("load INTER");
  ASSERT_EQ(loads.size(), 11u);
  EXPECT_NEAR(loads[10] - loads[9], 2, 0.1);
  // The retry waits while time stands still.
  scripted->queueLoads(AdFormat::Interstitial, {false});
  manager().LoadInterstitial();
  engine->runFrames(2);
  engine->time().timeScale = 0;
  engine->runSeconds(30, 0.1);
  // The manual load is the twelfth. Its retry would be due after 2 s, yet 30 s of frames with time
  // stopped add no thirteenth.
  EXPECT_EQ(callTimes("load INTER").size(), 12u);
}

TEST_F(AdsTest, AppOpenOnReturn) {
  struct Case {
    const char* name;
    double away;
    bool rewardedFirst;
    bool shown;
  };
  const Case cases[] = {
      {"14 s away", 14, false, false},
      {"16 s away", 16, false, true},
      {"16 s away after a rewarded advert", 16, true, false},
  };
  for (const Case& c : cases) {
    makeEngine();
    boot();
    // The rewarded advert is shown and closed before the app is paused; it alone makes a 16 s
    // absence show nothing.
    if (c.rewardedFirst) {
      gateway().ShowRewarAds([] {});
      engine->runFrames(5);
    }
    engine->setApplicationPaused(true);
    engine->runSeconds(c.away, 0.5);
    engine->setApplicationPaused(false);
    EXPECT_EQ(scripted->presented(AdFormat::AppOpen), c.shown ? 1 : 0) << c.name;
  }
}

TEST_F(AdsTest, NoAppOpenOnReturnForTheRestOfTheProcessAfterAnInterstitial) {
  boot();
  openGates();
  engine->runSeconds(46, 0.1);
  ASSERT_TRUE(gateway().ShowInterAds());
  engine->runFrames(5);
  // Two returns, each after 20 s away, show that the block is not used up by the first one.
  for (int i = 0; i < 2; ++i) {
    engine->setApplicationPaused(true);
    engine->runSeconds(20, 0.5);
    engine->setApplicationPaused(false);
    engine->runFrames(3);
  }
  EXPECT_EQ(scripted->presented(AdFormat::AppOpen), 0);
}

TEST_F(AdsTest, TheStartUpAppOpenRequestShowsEveryOtherTime) {
  boot();
  openGates();
  gateway().CheckOpenAds();  // ready: shown
  engine->runFrames(3);
  gateway().CheckOpenAds();  // right after a shown one: only loads
  engine->runFrames(3);
  gateway().CheckOpenAds();  // may show again
  EXPECT_EQ(scripted->presented(AdFormat::AppOpen), 2);
  // The event counts requests, including the middle one that only loads, so it reaches 3 while two
  // adverts were presented.
  EXPECT_EQ(count("Show_AOA_Ads"), 3);
}

TEST_F(AdsTest, EachPaidImpressionSendsOneEventAndOneAttributionRecord) {
  boot();
  openGates();
  AdsManager& m = manager();
  struct Case {
    AdFormat format;
    std::string unit;
    const char* formatText;
    int adType;
  };
  const Case cases[] = {{AdFormat::Banner, m.bannerAdUnitID, "BANNER", 5},
                        {AdFormat::Interstitial, m.adUnitIdInter, "INTER", 3},
                        {AdFormat::Rewarded, m.adUnitIdReward, "REWARDED", 1},
                        {AdFormat::AppOpen, m.appOpenId, "APPOPEN", 0}};
  // Passes the launch interval, which the interstitial case needs.
  engine->runSeconds(46, 0.1);
  for (const Case& c : cases) {
    // Cleared for each format so that the count below sees only this advert's event. The
    // attribution records are not cleared, hence the size taken next.
    sdk::analytics().clearSent();
    size_t records = sdk::attribution().impressions().size();
    switch (c.format) {
      case AdFormat::Banner: gateway().ShowBannerAds(); break;
      case AdFormat::Interstitial: ASSERT_TRUE(gateway().ShowInterAds()); break;
      case AdFormat::Rewarded: ASSERT_TRUE(gateway().ShowRewarAds([] {})); break;
      // The interstitial shown earlier in the loop does not block this request; it only rules out
      // the adverts on return.
      default: gateway().CheckOpenAds(); break;
    }
    engine->runFrames(5);
    std::string expected = "ad_impression ad_platform=Local mediation ad_source=Stand-in ad_unit_name=" + c.unit +
                           " ad_format=" + c.formatText + " value=0.0125 currency=USD";
    EXPECT_EQ(count(expected), 1) << c.formatText;
    ASSERT_EQ(sdk::attribution().impressions().size(), records + 1) << c.formatText;
    const sdk::AdImpressionRecord& r = sdk::attribution().impressions().back();
    EXPECT_EQ(r.adType, c.adType) << c.formatText;
    EXPECT_EQ(r.adId, c.unit);
    // The same revenue per thousand impressions: 0.0125 * 1000 = 12.5.
    EXPECT_DOUBLE_EQ(r.eCPM, 12.5);
    EXPECT_EQ(r.currency, "USD");
    EXPECT_TRUE(r.rendered);
    EXPECT_EQ(r.mediationPlatform, "local_mediation");
    EXPECT_EQ(r.adAppId.size(), 16u);
  }
}

TEST_F(AdsTest, TheBannerIsCreatedAtTheBottomCentreAndRetriesItsLoad) {
  scripted->queueLoads(AdFormat::Banner, {false});
  boot();
  // Long enough for the first load to fail, but short of the 2 s retry.
  engine->runSeconds(0.6, 0.05);
  const sdk::BannerState* b = sdk::ads().banner(manager().bannerAdUnitID);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->position, sdk::BannerPosition::BottomCenter);
  EXPECT_FLOAT_EQ(b->width, 400);
  EXPECT_EQ(b->extra.at("adaptive_banner"), "false");
  EXPECT_EQ(b->background, (engine::Color{0, 0, 0, 0}));
  EXPECT_FALSE(b->visible);  // hidden until shown
  EXPECT_FALSE(manager().isBannerLoaded);
  engine->runSeconds(2.2, 0.05);
  EXPECT_EQ(callTimes("createBanner").size(), 2u);  // created again 2 s after the failure
  EXPECT_TRUE(manager().isBannerLoaded);
}

TEST_F(AdsTest, TheBannerHidersTakeTheBannerOffTheirScreens) {
  boot();
  openGates();
  engine->runSeconds(1);
  // Dereferences the lookup without a check, so call it only once the banner has been created.
  auto bannerVisible = [&] { return sdk::ads().banner(manager().bannerAdUnitID)->visible; };
  gateway().ShowBannerAds();
  ASSERT_TRUE(bannerVisible());
  // Built inactive, so that activating it below is the moment at which the banner and its strip
  // disappear.
  engine::GameObject* screen = engine->instantiateJson(nlohmann::json::parse(R"({"name": "Screen", "active": false,
      "components": [{"type": "HiddenBanner", "bg": "Strip"}], "children": [{"name": "Strip"}]})"));
  screen->setActive(true);
  EXPECT_FALSE(bannerVisible());
  EXPECT_FALSE(screen->find("Strip")->activeSelf());

  // Brings the banner back after the first hider, so that the second part starts from a visible
  // one.
  gateway().ShowBannerAds();
  engine::GameObject* run = engine->instantiateJson(nlohmann::json::parse(R"({"name": "Run",
      "components": [{"type": "ShowBanner", "panelBlack": "Black"}], "children": [{"name": "Black"}]})"));
  engine->runFrame(kFrame);
  ASSERT_TRUE(ShowBanner::instance);
  ShowBanner::instance->CheckMask(false);
  EXPECT_FALSE(run->find("Black")->activeSelf());
  ShowBanner::instance->CheckMask(true);
  EXPECT_TRUE(bannerVisible());
  // Destroying the run's object takes the banner off and clears the instance; both are checked
  // after a frame.
  engine->destroy(run);
  engine->runFrame(kFrame);
  EXPECT_FALSE(bannerVisible());
  EXPECT_FALSE(ShowBanner::instance);
}

TEST_F(AdsTest, NothingLoadsOrShowsWhileTheSdkHasNotStarted) {
  // Set before the hub is made, so the SDK never reports a start.
  scripted->startPlan.starts = false;
  makeHub();
  engine->runFrames(10);
  int completed = 0;
  EXPECT_FALSE(gateway().ShowRewarAds([&] { ++completed; }));
  hub().SetShowAdsAfterDelay(1);
  // Opens the delayed gate and outlasts the 45 s interval, leaving the SDK that has not started as
  // the reason for the refusal.
  engine->runSeconds(46, 0.1);
  EXPECT_FALSE(gateway().ShowInterAds());
  EXPECT_TRUE(callTimes("load").empty());
  EXPECT_EQ(completed, 0);
}

TEST_F(AdsTest, ASecondGatewayDestroysItself) {
  boot();
  AdsBridge* first = AdsBridge::instance.get();
  // A handle turns false once its object is destroyed, where a raw pointer would dangle.
  engine::Handle<engine::GameObject> second(
      engine->instantiateJson(nlohmann::json::parse(R"({"name": "Later", "components": [{"type": "AdsBridge"}]})")));
  engine->runFrame(kFrame);
  EXPECT_FALSE(second);
  EXPECT_EQ(AdsBridge::instance.get(), first);
  EXPECT_EQ(manager().gameObject().name(), "Services");
  // A destroyed gateway counts as absent.
  engine->destroy(&first->gameObject());
  EXPECT_FALSE(AdsBridge::instance);
}

}  // namespace
}  // namespace services_test
