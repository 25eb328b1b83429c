// The online-time bonus on the frame clock: the countdown's text, its real-time pace, and the
// popup's claims.
#include <gtest/gtest.h>

#include <set>

#include "meta/bonus_online_screen.h"
#include "meta/reward_fixture.h"
#include "meta/timer_screen.h"
#include "ui/text.h"

namespace reward_test {
namespace {

using sdk::ShowScript;

// Runs the countdown and its popup on a driven clock and checks texts, offers and the coins paid.
// The timer and popup are built on first use and kept for the rest of the test; the popup is
// handed the timer, whose readiness the claims reset. Time is moved only through the driver, so
// 300 seconds pass without real waiting.
class OnlineBonusTest : public RewardTest {
 protected:
  TimerScreen& timer() {
    if (!timer_) {
      engine::GameObject* g = layout("UI/OnlineTimer");
      timer_ = g ? g->getComponent<TimerScreen>() : nullptr;
      if (!timer_) throw std::runtime_error("no timer");
      driver().frames(1);
    }
    return *timer_;
  }
  // Calls timer() itself, so the timer exists before the popup is linked to it, whichever a test
  // asks for first.
  BonusOnlineScreen& popup() {
    if (!popup_) {
      engine::GameObject* g = layout(bonus_online_tuning::kTemplate);
      popup_ = g ? g->getComponent<BonusOnlineScreen>() : nullptr;
      if (!popup_) throw std::runtime_error("no popup");
      popup_->_timerScreen = &timer();
      driver().frames(1);
    }
    return *popup_;
  }
  std::string shown() { return timer()._timeText->text; }
  // The popup opened again, as the hub's bonus button does.
  void reopen() {
    // Switching off first matters: activating an object that is already active changes nothing,
    // and the offer is drawn anew on each opening.
    popup().gameObject().setActive(false);
    popup().gameObject().setActive(true);
  }

  TimerScreen* timer_ = nullptr;
  BonusOnlineScreen* popup_ = nullptr;
};

TEST_F(OnlineBonusTest, CountsDownFiveMinutesOfRealTimeAndNeverShowsZero) {
  timer();
  driver().seconds(1);
  EXPECT_EQ(shown(), "04:59");
  engine().time().timeScale = 0;  // paused game: the countdown goes on
  driver().seconds(60);
  EXPECT_EQ(shown(), "03:59");
  engine().time().timeScale = 1;
  std::string last;
  // The 400 s cap ends the loop if the label never turns ready; the checks below then fail instead
  // of the test hanging.
  while (!timer().readyReward && engine().time().unscaledTime < 400) {
    last = shown();
    EXPECT_NE(last, "00:00");
    driver().seconds(0.1);
  }
  // The last whole second shows the ready label; the bonus itself opens at 300 s.
  EXPECT_EQ(last, "00:01");
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(timer()._rewardText->text, "YOUR REWARD ALREADY!");
  // The tolerance covers the loop's 0.1 s steps. Between 299 and 300 s the label already says
  // ready while canGetReward() is still false.
  EXPECT_NEAR(engine().time().unscaledTime, 299, 0.25);
  EXPECT_FALSE(timer().canGetReward());
  driver().seconds(1);
  EXPECT_TRUE(timer().canGetReward());
  // The ready label pulses between white and mid grey.
  float darkest = 1;
  for (int i = 0; i < 60; ++i) {
    driver().frames(1);
    darkest = std::min(darkest, timer()._rewardText->color.r);
  }
  EXPECT_NEAR(darkest, 0.5f, 0.05f);
}

TEST_F(OnlineBonusTest, EachOpeningOffersANewAmountInRange) {
  std::set<int> offers;
  for (int i = 0; i < 20; ++i) {
    reopen();
    EXPECT_GE(popup().coinGet, 5000);
    EXPECT_LE(popup().coinGet, 7999);
    EXPECT_EQ(popup()._coinGet->text, std::to_string(popup().coinGet));
    offers.insert(popup().coinGet);
  }
  // Twenty draws from 3000 possible amounts may repeat now and then, so more than ten different
  // ones is enough to rule out a stuck offer.
  EXPECT_GT(offers.size(), 10u);
}

TEST_F(OnlineBonusTest, ClaimsPayRestartTheCountdownAndClose) {
  bootAds();
  driver().seconds(300);
  // The timer is first built here, after the 300 s have passed, and must be ready at once: the
  // wait does not begin with the screen.
  ASSERT_TRUE(timer().canGetReward());
  struct Case {
    const char* name;
    const char* button;
    ShowScript advert;
    int factor;  // 0: nothing paid
    bool stillOpen;
  } cases[] = {
      {"exit", "Close", ShowScript::Granted, 0, false},
      {"x4 closed early", "X4", ShowScript::ClosedEarly, 0, true},
      {"x4 watched", "X4", ShowScript::Granted, 4, false},
      {"get", "Get", ShowScript::Granted, 1, false},
  };
  for (const Case& c : cases) {
    user().Coins().SetAndSave(10);
    if (!timer().canGetReward()) driver().seconds(300);
    reopen();
    driver().frames(1);
    // Read after reopening, since that changes the amount. An offer of 5000 watched at x4 must
    // leave 10 + 4 * 5000 = 20010 coins.
    int offer = popup().coinGet;
    // Only X4 plays an advert, so the script named in the other rows is never queued.
    if (std::string(c.button) == "X4") nextAdverts({c.advert});
    ASSERT_TRUE(driver().click(std::string("BonusOnline(Clone)/Panel/") + c.button)) << c.name;
    letAdvertClose();
    EXPECT_EQ(user().Coins().Value(), 10 + c.factor * offer) << c.name;
    EXPECT_EQ(popup().gameObject().activeSelf(), c.stillOpen) << c.name;
    EXPECT_EQ(timer().canGetReward(), c.factor == 0) << c.name << ": only a claim restarts the countdown";
    if (c.factor) EXPECT_EQ(storedCoins(), 10 + c.factor * offer) << c.name;
  }
}

}  // namespace
}  // namespace reward_test
