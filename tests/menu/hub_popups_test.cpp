// The screens and popups the hub opens: each opens from its button over the dimmed background
// and closes back to the hub; the advert and privacy requests of the hub's buttons.
#include "frontend/message_box.h"
#include "hub_fixture.h"
#include "meta/timer_screen.h"
#include "sdk/consent.h"
#include "services/ads_bridge.h"

namespace hub_test {
namespace {

// Each test opens the hub, taps a button by its scene path, lets some frames or seconds pass and
// then checks what is shown or what the services were asked for. The tests that loop call start()
// in every round, so no hub or popup carries over from one case to the next. Stored values, remote
// switches and advert loads are set before openHub(), so the hub starts with them in place.
struct HubPopupsTest : HubTest {};

TEST_F(HubPopupsTest, EachMetaScreenOpensFromTheHubAndClosesBackToIt) {
  struct Case {
    const char* name;
    const char* button;  // below the hub
    const char* popup;   // full path
    const char* close;   // full path of what closes it
    // False for the two wheels, which stand in the screen manager beside the hub and replace it;
    // the popups under MenuPopups lie over it.
    bool hubStays;       // the hub stays up behind it
  };
  const Case cases[] = {
      {"lucky wheel", "Buttons/Spin", "MenuCanvas/SpinScreen", "MenuCanvas/Back", false},
      {"ticket wheel", "Buttons/SpinTicket", "MenuCanvas/SpinTicket", "MenuCanvas/Back", false},
      {"achievements", "Buttons/Archive", "MenuPopups/ArchivementScreen", "MenuPopups/ArchivementScreen/Panel/Header/Back", true},
      {"daily reward", "Buttons/DailyReward", "MenuPopups/DailyReward", "MenuPopups/DailyReward/Panel/Close", true},
      {"online bonus", "Buttons/OnlineBonusSpot/OnlineBonus/Button", "MenuPopups/BonusOnline",
       "MenuPopups/BonusOnline/Panel/Close", true},
      {"match", "Buttons/Row/PvP", "MenuPopups/FindMatch", "MenuPopups/FindMatch/Window/Exit", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(STICKFALL_RESOURCES);
    wall_.set(engine::LocalDateTime::fromCivil(2026, 1, 5, 12));
    // January 5 is day 5 of the year, the same day as the wall clock, so the hub sees a login from
    // today.
    prefs::store().setInt(main_screen_tuning::kLastLoginDayKey, 5);  // no daily panel of its own
    MainScreen& hub = openHub();
    // With time left on the countdown the bonus button would open nothing and its case would fail.
    hub._timerScreen->rewardDuration = 0;  // the online bonus is ready
    driver().seconds(0.2);

    ASSERT_TRUE(driver().click(kHub + c.button));
    driver().seconds(0.6);
    EXPECT_TRUE(shown(c.popup));
    // Asks for the panel's own flag because it is a child of the hub: behind a wheel the hub is
    // hidden, and shown() would be false even with the panel switched on.
    EXPECT_TRUE(engine().find(kPanelBg)->activeSelf()) << "the dimmed background is on";
    EXPECT_EQ(shown("MenuCanvas/MainScreen"), c.hubStays);

    ASSERT_TRUE(driver().click(c.close));
    driver().seconds(0.6);
    EXPECT_FALSE(shown(c.popup));
    EXPECT_FALSE(engine().find(kPanelBg)->activeSelf());
    EXPECT_TRUE(shown("MenuCanvas/MainScreen"));
    EXPECT_EQ(manager().Current(), &hub);
  }
}

TEST_F(HubPopupsTest, TheOnlineBonusOpensOnlyWhenItsCountdownIsDone) {
  MainScreen& hub = openHub();
  ASSERT_FALSE(hub._timerScreen->canGetReward());
  // The click itself must land; it is the running countdown that keeps the popup closed.
  ASSERT_TRUE(driver().click(kHub + "Buttons/OnlineBonusSpot/OnlineBonus/Button"));
  driver().seconds(0.5);
  EXPECT_FALSE(shown(kPopups + "BonusOnline"));
  EXPECT_FALSE(shown(kPanelBg));
}

TEST_F(HubPopupsTest, ThePlayButtonAsksForAMenuInterstitialWhenTheRemoteSwitchIsOn) {
  for (int interMenu : {0, 1}) {
    SCOPED_TRACE(interMenu);
    start(STICKFALL_RESOURCES);
    scripted_->queueLoads(sdk::AdFormat::Interstitial, {true, true, true});
    bootAds();
    BrevakBridge::instance->SetGameInterMenu(interMenu);
    BrevakBridge::instance->SetShowAdsAfterDelay(1);
    // Far more than the delay of 1 has passed since then, which leaves the remote switch as the
    // only difference between the rounds.
    AdsBridge::instance->lastTimeShowAd = -1000;  // no interstitial for long
    openHub({bareScreen("LevelsScreen")});
    const int before = scripted_->presented(sdk::AdFormat::Interstitial);
    ASSERT_TRUE(driver().click(kHub + "Buttons/Row/Play"));
    driver().frames(5);
    // Counted from just before the tap, so earlier adverts do not matter: 0 more with the switch
    // at 0, exactly 1 more with it at 1.
    EXPECT_EQ(scripted_->presented(sdk::AdFormat::Interstitial) - before, interMenu);
  }
}

TEST_F(HubPopupsTest, ThePrivacyButtonShowsTheConsentFormWhenOptionsAreRequired) {
  for (bool required : {false, true}) {
    SCOPED_TRACE(required);
    start(STICKFALL_RESOURCES);
    // The consent object is reached globally and not through the hub, so its state is reset each
    // round for the count of forms below to start at zero.
    sdk::consent().resetForTests();
    bootAds();
    BrevakBridge::instance->PORS = required;
    openHub();
    openOptions();
    EXPECT_EQ(shown(kHub + "OptionsPanel/Privacy"), required);
    // Without the requirement the button is hidden, so there is nothing to tap.
    if (!required) continue;
    engine::log::Capture log;
    ASSERT_TRUE(driver().click(kHub + "OptionsPanel/Privacy"));
    driver().seconds(1);
    EXPECT_EQ(sdk::consent().privacyFormsShown(), 1);
    EXPECT_TRUE(log.contains("privacy options form"));
  }
}

}  // namespace
}  // namespace hub_test
