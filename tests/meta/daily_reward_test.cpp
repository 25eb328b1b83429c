// The five-day login reward on an injected wall clock: the claim rules, the day rewards, the
// advert doubling and the cells' states.
#include <gtest/gtest.h>

#include "core/app.h"
#include "meta/daily_reward_manager.h"
#include "meta/daily_reward_screen.h"
#include "meta/reward_fixture.h"
#include "prefs/process_store.h"
#include "ui/slider.h"

namespace reward_test {
namespace {

using sdk::ShowScript;

// Tests call open() before manager(): the manager comes with the panel's layout, and manager()
// dereferences Instance without checking it. Days pass only when a test moves wall_, while
// driver() advances frames.
class DailyRewardTest : public RewardTest {
 protected:
  // Throws because ASSERT macros work only in functions returning void; the test framework reports
  // the exception as a failure of the test. The extra frame lets the new panel start before it is
  // used.
  DailyRewardScreen& open() {
    engine::GameObject* g = layout(daily_reward_tuning::kTemplate);
    DailyRewardScreen* s = g ? g->getComponent<DailyRewardScreen>() : nullptr;
    if (!s) throw std::runtime_error("no daily reward panel");
    driver().frames(1);
    return *s;
  }
  DailyRewardManager& manager() { return *DailyRewardManager::Instance; }
  int ownedLevels() {
    int n = 0;
    for (const std::string& name : App::LevelNames()) n += user().GetItemBuyStatus(name) ? 1 : 0;
    return n;
  }
  // An empty or dead handle counts as not shown, so callers need no check of their own.
  static bool shown(const engine::Handle<engine::GameObject>& h) { return h && h->activeSelf(); }
};

// Counted from the first date, the claims fall on days 0, 0, 1, 4, 5, 3 and 3. The last two share
// a date and are both granted, because the fifth claim closes the cycle; the second step shows
// that within a cycle the same date is refused.
TEST_F(DailyRewardTest, OneClaimPerCalendarDayInTurnAndTheCycleRestartsAfterTheFifth) {
  open();
  struct Step {
    int daysLater;  // wall-clock days moved before the claim (negative: set back)
    int day;
    bool granted;
    int claimedAfter;
  } steps[] = {
      {0, 1, true, 1},   {0, 2, false, 1},  // a second claim the same day is refused
      {1, 2, true, 2},   {3, 3, true, 3},   // a gap still gives the next day
      {1, 4, true, 4},   {-2, 5, true, 0},  // a clock set back is claimable; day 5 resets at once
      {0, 1, true, 1},                      // so day 1 again on the same date
  };
  for (const Step& s : steps) {
    wall_.advanceDays(s.daysLater);
    EXPECT_EQ(manager().ClaimReward(s.day), s.granted) << "day " << s.day;
    EXPECT_EQ(manager().ClaimedDays(), s.claimedAfter) << "day " << s.day;
  }
  EXPECT_EQ(prefs::store().getString(DailyRewardManager::LastClaimDateKey), wall_.now().yyyyMMdd());
  EXPECT_EQ(prefs::store().getInt("ClaimedDay_1"), 1);
}

// From 100 coins, day 1 adds 500 and day 4 adds 5000; days 2 and 5 give items, and day 3 leaves
// the coins alone.
TEST_F(DailyRewardTest, ClaimButtonsPayEachDaysRewardAndTheCellsFollow) {
  user().Coins().SetAndSave(100);
  DailyRewardScreen& s = open();
  struct Expect {
    int coins;
    const char* owned;
  } days[] = {{600, nullptr}, {600, "Wirior"}, {600, nullptr}, {5600, nullptr}, {5600, "Drone"}};
  // Days count from 1 and the cell arrays from 0, so d - 1 is today's cell and d is tomorrow's.
  // The fifth day is left out of the cell checks below because its claim restarts the cycle and
  // there is no cell after it.
  for (int d = 1; d <= 5; ++d) {
    ASSERT_TRUE(shown(engine::Handle<engine::GameObject>(&s.buttonClaims[d - 1]->gameObject()))) << d;
    EXPECT_TRUE(shown(s.redDot[d - 1]));
    tap(*s.buttonClaims[d - 1]);
    EXPECT_EQ(user().Coins().Value(), days[d - 1].coins) << d;
    if (days[d - 1].owned) EXPECT_TRUE(user().GetItemBuyStatus(days[d - 1].owned)) << d;
    if (d < 5) {
      EXPECT_TRUE(shown(s.claimed[d - 1])) << d;
      EXPECT_FALSE(s.buttonClaims[d - 1]->gameObject().activeSelf()) << d;
      EXPECT_TRUE(shown(s.iconLock[d])) << "tomorrow's cell waits";
      // The slider is full at 0.25 * 4 = 1 after the fourth claim and falls back to 0 after the
      // fifth.
      EXPECT_FLOAT_EQ(s.sliderProgress->value(), 0.25f * d) << "the slider shows the days claimed";
    }
    tap(*s.buttonClaims[d - 1]);  // the same day again: nothing
    EXPECT_EQ(user().Coins().Value(), days[d - 1].coins) << d;
    wall_.advanceDays(1);
    // The date was moved behind the panel's back, so the cells are refreshed by hand; the next
    // turn of the loop expects tomorrow's button to be showing.
    s.UpdateAllRewardUI();
  }
  EXPECT_EQ(manager().ClaimedDays(), 0);
  EXPECT_FLOAT_EQ(s.sliderProgress->value(), 0);
}

TEST_F(DailyRewardTest, DayThreeUnlocksTwoUnownedLevelsOrWhatIsLeft) {
  const int total = static_cast<int>(App::LevelNames().size());
  ASSERT_GE(total, 6);
  DailyRewardScreen& s = open();
  struct Case {
    int unowned, unlocked;
  } cases[] = {{5, 2}, {1, 1}, {0, 0}};
  for (const Case& c : cases) {
    // Marks the first c.unowned levels as not owned and the rest as owned, which undoes what the
    // case before unlocked.
    for (int i = 0; i < total; ++i) user().SetAndSaveItemBuyStatus(App::LevelNames()[i], i >= c.unowned);
    // Calling GiveReward directly skips the once-a-day rule, so all three cases can run on one
    // date. With 5 unowned levels the count ends at total - 5 + 2.
    s.GiveReward(3);
    EXPECT_EQ(ownedLevels(), total - c.unowned + c.unlocked) << c.unowned << " unowned";
  }
}

// The wallet starts at 0 and no day is claimed by button, so the 500 coins can only come from the
// completed advert.
TEST_F(DailyRewardTest, DoublingPaysOnceForDaysOneThreeAndFourOnly) {
  bootAds();
  user().Coins().SetAndSave(0);
  DailyRewardScreen& s = open();
  ASSERT_EQ(s.dayReward, 1);
  EXPECT_TRUE(s.watchADSButton->gameObject().activeSelf());
  // Only the first advert is scripted to close early; the next one completes, as the payment after
  // it shows.
  nextAdverts({ShowScript::ClosedEarly});
  s.WatchADSToClaimX2();
  letAdvertClose();
  EXPECT_EQ(user().Coins().Value(), 0) << "an advert closed early pays nothing";
  s.WatchADSToClaimX2();
  letAdvertClose();
  EXPECT_EQ(user().Coins().Value(), 500);
  EXPECT_TRUE(user().GetDailyRewardStatus(1));
  EXPECT_FALSE(s.watchADSButton->gameObject().activeSelf());
  s.WatchADSToClaimX2();
  letAdvertClose();
  EXPECT_EQ(user().Coins().Value(), 500) << "a doubled day is not doubled again";

  // A panel opened with day 2 or day 5 next offers no doubling.
  for (int next : {2, 5}) {
    // Writes the claimed flags straight to the store: for 5, days 1 to 4 are set and day 5 is
    // clear, so a newly opened panel takes day 5 as its next.
    for (int d = 1; d <= 5; ++d) prefs::store().setInt("ClaimedDay_" + std::to_string(d), d < next ? 1 : 0);
    DailyRewardScreen& later = open();
    EXPECT_EQ(later.dayReward, next);
    EXPECT_FALSE(later.watchADSButton->gameObject().activeSelf()) << next;
    later.WatchADSToClaimX2();
    letAdvertClose();
    EXPECT_EQ(user().Coins().Value(), 500) << next;
  }
}

// Opening the layout twice brings a second manager. The frame gives it time to withdraw before
// Instance is compared with the first.
TEST_F(DailyRewardTest, ASecondManagerGivesWayToTheFirst) {
  open();
  DailyRewardManager* first = DailyRewardManager::Instance.get();
  open();
  driver().frames(1);
  EXPECT_EQ(DailyRewardManager::Instance.get(), first);
}

}  // namespace
}  // namespace reward_test
