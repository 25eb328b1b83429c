// The consent step: the form delays the start of the services, errors still start them, the
// privacy-options flag comes from the status stored before the update, and the attribution
// service starts with the game's configuration.
#include "services/services_fixture.h"

namespace services_test {
namespace {

struct ConsentTest : ServicesTest {
  // True from the moment the advert SDK's call record holds an "initialize". The error cases need
  // makeEngine() to leave that record empty: an entry from the case before would fail their early
  // check.
  bool servicesStarted() {
    for (auto& c : sdk::ads().calls())
      if (c.what == "initialize") return true;
    return false;
  }
};

TEST_F(ConsentTest, TheFormDelaysTheStartOfTheServices) {
  sdk::consent().setBehaviour({.consentRegion = true});
  makeHub();
  // The two waits bracket the form: it must still be up at 0.3 s and gone, with the services
  // started, by 0.7 s. A different form duration has to fit between these times or the waits must
  // change with it.
  engine->runSeconds(0.3);
  EXPECT_EQ(sdk::consent().formsShown(), 1);
  EXPECT_FALSE(hub().gdpr->ShowGDPRPopupDone);
  EXPECT_FALSE(servicesStarted());
  EXPECT_FALSE(sdk::attribution().config().has_value());
  engine->runSeconds(0.4);  // the form is dismissed, one frame later the services start
  EXPECT_TRUE(hub().gdpr->ShowGDPRPopupDone);
  EXPECT_TRUE(servicesStarted());
  EXPECT_TRUE(sdk::attribution().config().has_value());
  EXPECT_TRUE(sdk::consent().raisesAdEventsOnMainThread());
}

TEST_F(ConsentTest, ErrorsStillStartTheServicesOneFrameLater) {
  struct Case {
    const char* name;
    sdk::ConsentBehaviour behaviour;
    int forms;
  };
  // In each row the form never appears, so nothing is ever dismissed, and the start has to come
  // from the "not needed" or the error path instead.
  const Case cases[] = {
      {"no form needed", {.consentRegion = false}, 0},
      {"update error", {.consentRegion = true, .updateError = true}, 0},
      {"form error", {.consentRegion = true, .formError = true}, 0},
  };
  for (const Case& c : cases) {
    makeEngine();
    sdk::consent().setBehaviour(c.behaviour);
    makeHub();
    engine->runFrames(2);  // the hub starts, the update completes
    EXPECT_FALSE(servicesStarted()) << c.name;
    // Together the two runs pin the start to frames 3 to 5: not with the completed update, but
    // soon after it.
    engine->runFrames(3);
    EXPECT_TRUE(servicesStarted()) << c.name;
    EXPECT_TRUE(hub().gdpr->ShowGDPRPopupDone) << c.name;
    EXPECT_EQ(sdk::consent().formsShown(), c.forms) << c.name;
  }
}

TEST_F(ConsentTest, PrivacyOptionsComeFromTheStatusStoredBeforeTheUpdate) {
  sdk::consent().setBehaviour({.consentRegion = true});
  makeHub();
  engine->runSeconds(1);
  EXPECT_FALSE(hub().PORS) << "first launch: the status is unknown when read";
  ASSERT_TRUE(sdk::attribution().config().has_value());
  // The region does require consent here, yet the attribution service is told otherwise, because
  // it gets the flag read before the update.
  EXPECT_FALSE(sdk::attribution().config()->gdprArea);

  makeEngine();  // the second launch on the same data folder
  sdk::consent().setBehaviour({.consentRegion = true});
  makeHub();
  // One frame is enough, since the flag is read from the store when the hub starts and doesn't
  // wait for this launch's update.
  engine->runFrame(kFrame);
  EXPECT_TRUE(hub().PORS);
  engine->runSeconds(1);
  ASSERT_TRUE(sdk::attribution().config().has_value());
  EXPECT_TRUE(sdk::attribution().config()->gdprArea);
}

TEST_F(ConsentTest, TheAttributionServiceStartsWithTheGameConfiguration) {
  makeHub();
  engine->runSeconds(0.5);
  EXPECT_TRUE(sdk::attribution().preStarted());
  ASSERT_TRUE(sdk::attribution().config().has_value());
  const sdk::AttributionConfig& c = *sdk::attribution().config();
  EXPECT_FALSE(c.debugMode);
  EXPECT_FALSE(c.logging);
  EXPECT_FALSE(c.adPersonalization);
  EXPECT_TRUE(c.adUserData);
  EXPECT_FALSE(c.reportOn2G);
  EXPECT_FALSE(c.childDirected);
  EXPECT_FALSE(c.kidsApp);
  EXPECT_FALSE(c.delayedDeepLink);
  EXPECT_EQ(c.trackingAuthorizationWait, 0);
  EXPECT_TRUE(c.socialAppId.empty());
  // Only the presence of the callback is checked; it is not called here.
  EXPECT_TRUE(static_cast<bool>(c.onAttribution));
  EXPECT_FALSE(c.hasStartCompleted);
  EXPECT_TRUE(c.remoteConfigEnabled);
  EXPECT_EQ(c.remoteConfigMergeType, "default");
  EXPECT_TRUE(c.customIdentifierProperties.empty());
  // The consent request: not under age, no debug settings outside test mode.
  ASSERT_TRUE(sdk::consent().lastRequest().has_value());
  EXPECT_FALSE(sdk::consent().lastRequest()->tagForUnderAgeOfConsent);
  EXPECT_FALSE(sdk::consent().lastRequest()->debugSettings);
}

TEST_F(ConsentTest, TestModeSendsTheDebugSettings) {
  // Built by hand instead of with makeHub(), because "test" has to be set on the consent component
  // before it starts. The analytics and promotion components are left out, so the request must not
  // depend on them.
  engine->instantiateJson(nlohmann::json::parse(R"({"name": "Services", "components": [
      {"type": "BrevakBridge"}, {"type": "GDPRScript", "test": true}, {"type": "AdsManager"}, {"type": "AdsBridge"}]})"));
  engine->runFrame(kFrame);
  ASSERT_TRUE(sdk::consent().lastRequest().has_value());
  const sdk::ConsentRequest& r = *sdk::consent().lastRequest();
  EXPECT_TRUE(r.debugSettings);
  EXPECT_EQ(r.debugGeography, "EEA");
  ASSERT_EQ(r.testDeviceHashedIds.size(), 4u);
  // Only the number of ids and their length are checked, so an id can be exchanged for another of
  // 32 characters without touching this test.
  for (auto& id : r.testDeviceHashedIds) EXPECT_EQ(id.size(), 32u);
}

}  // namespace
}  // namespace services_test
