/*
 * Checks the services hub from its stored defaults to its start-up sequence, and the filter for
 * links that may be opened. Advert permission is the state that links several tests: it starts at
 * 0, the CheckShowAds() routine raises it to 1 after the remote delay, and CheckOpenAds() does
 * nothing visible until then. The tests advance the engine by hand, so the number of frames or
 * seconds before an expectation is part of what it proves. The hub instance may be used as soon as
 * makeHub() returns.
 */
#include "sdk/links.h"
#include "services/services_fixture.h"

namespace {

using services_test::kFrame;
using services_test::ServicesTest;

}  // namespace

TEST_F(ServicesTest, FreshInstallDefaultsAndTheDelayedPermission) {
  makeHub();
  BrevakBridge* hub = BrevakBridge::instance.get();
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
  // The routine must also have ended, not just set the permission.
  EXPECT_FALSE(engine->routines().running(hub->checkshowads));
}

TEST_F(ServicesTest, ARemoteDelayWaitsInGameTimeAndDiesWithItsHost) {
  makeHub();
  BrevakBridge* hub = BrevakBridge::instance.get();
  hub->SetTimeDelayAds(60);
  engine::GameObject& host = engine->createObject("FirstSceneStandIn");
  auto& comp = host.addComponent<PromotionManager>();  // any component can host it
  comp.startRoutine(hub->CheckShowAds());
  engine->runSeconds(59.5);
  EXPECT_EQ(hub->ShowAdsAfterDelay(), 0);
  engine->destroy(&host);
  // This passes the 60 s mark (59.5 + 1.0), so a routine that had outlived its host would have
  // given the permission by now.
  engine->runSeconds(1.0);
  EXPECT_EQ(hub->ShowAdsAfterDelay(), 0);  // the host went with its scene
  hub->checkshowads = hub->startRoutine(hub->CheckShowAds());
  // The new routine waits the full delay again; the time spent by the dead one doesn't count.
  engine->runSeconds(60.1);
  EXPECT_EQ(hub->ShowAdsAfterDelay(), 1);
}

TEST_F(ServicesTest, ASecondHubDestroysItselfAndTheFirstKeepsItsFlag) {
  makeHub();
  BrevakBridge* first = BrevakBridge::instance.get();
  engine->runFrame(kFrame);  // the consent step sets the flag when the hub starts
  first->PORS = true;
  // A handle turns false when its object is destroyed, which a raw pointer could not show.
  engine::Handle<engine::GameObject> second(makeHub());
  engine->runFrame(kFrame);
  EXPECT_EQ(BrevakBridge::instance, first);
  EXPECT_TRUE(first->PORS);
  EXPECT_FALSE(second);
}

TEST_F(ServicesTest, StartSendsAppOpenAndStartsTheAdvertsAfterConsent) {
  makeHub();
  // Waits for the analytics worker after the first frame; with plain frames the event might not be
  // sent yet.
  settle(5);
  auto& sent = sdk::analytics().sent();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "app_open"), sent.end());
  EXPECT_TRUE(sdk::ads().isInitialized());
  EXPECT_TRUE(BrevakBridge::instance->gdpr->ShowGDPRPopupDone);
}

TEST_F(ServicesTest, TheStartUpAppOpenRequestIsGatedByTheDelayedPermission) {
  makeHub();
  engine->runFrames(3);
  // Drops the start-up events. No frame runs after this, so whatever is logged comes from the
  // direct calls below.
  sdk::analytics().clearSent();
  AdsBridge::instance->CheckOpenAds();
  EXPECT_TRUE(sdk::analytics().sent().empty());
  BrevakBridge::instance->SetShowAdsAfterDelay(1);
  AdsBridge::instance->CheckOpenAds();
  EXPECT_EQ(sdk::analytics().sent(), std::vector<std::string>{"Show_AOA_Ads"});
}

TEST(LinksTest, OnlyWebAndStoreLinksOpen) {
  EXPECT_TRUE(sdk::isOpenableLink("https://example.org/a"));
  // The scheme is matched without regard to case.
  EXPECT_TRUE(sdk::isOpenableLink("HTTP://example.org"));
  EXPECT_TRUE(sdk::isOpenableLink("market://details?id=app.stickfall.game"));
  EXPECT_FALSE(sdk::isOpenableLink("file:///etc/passwd"));
  EXPECT_FALSE(sdk::isOpenableLink("javascript:alert(1)"));
  // A space is enough to refuse a link that is otherwise fine.
  EXPECT_FALSE(sdk::isOpenableLink("https://example.org/a b"));
  EXPECT_FALSE(sdk::isOpenableLink(""));
}
