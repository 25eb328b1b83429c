// Pictures of the reward screens as a player sees them, drawn headless: the prize wheel mid-spin,
// the ticket wheel with won cells and with a prize flying, the daily rewards and the online
// bonus, the free-props trial offer. Each checks that the screen drew and keeps the picture (STICKFALL_SCREENSHOTS names a
// folder to keep them in).
#include <gtest/gtest.h>

#include "meta/bonus_online_screen.h"
#include "meta/daily_reward_screen.h"
#include "meta/reward_fixture.h"
#include "meta/reward_screen.h"
#include "meta/spin_screen.h"
#include "meta/spin_ticket.h"
#include "prefs/process_store.h"

namespace reward_test {
namespace {

class RewardScreenshotTest : public RewardTest {
 protected:
  void SetUp() override {
    RewardTest::SetUp();
    start(STICKFALL_RESOURCES, /*withWindow=*/true);
    user().Coins().SetAndSave(4200);
    layout("UI/GuiShop");
  }
  void shoot(const std::string& name) {
    driver().frames(2);
    std::filesystem::path p = screenshot(name);
    EXPECT_GT(std::filesystem::file_size(p), 20000u) << name;
  }
};

TEST_F(RewardScreenshotTest, PrizeWheelMidSpin) {
  auto* s = layout(spin_tuning::kTemplate)->getComponent<SpinScreen>();
  driver().frames(2);
  s->StartSpin(true);
  driver().seconds(1.3);
  shoot("prize_wheel_mid_spin");
}

TEST_F(RewardScreenshotTest, TicketWheelWithWonCells) {
  for (int id : {0, 3, 4}) user().SetAndSaveSpinItemBuyStatus(std::to_string(id), true);
  user().CurrenTicket().SetAndSave(3);
  GameData::inEventSpin.Set(1);
  layout(spin_ticket_tuning::kTemplate);
  driver().seconds(0.5);
  shoot("ticket_wheel_won_cells");
}

TEST_F(RewardScreenshotTest, TicketWheelPrizeFlying) {
  for (int id : {0, 3, 4, 5, 7}) user().SetAndSaveSpinItemBuyStatus(std::to_string(id), true);
  user().CurrenTicket().SetAndSave(3);
  GameData::inEventSpin.Set(1);
  auto* s = layout(spin_ticket_tuning::kTemplate)->getComponent<SpinTicket>();
  driver().frames(2);
  s->StartSpin();
  driver().seconds(3.5);  // stopped, the won cell flickers and its prize is on its way
  shoot("ticket_wheel_prize_flying");
}

TEST_F(RewardScreenshotTest, DailyRewardsOnTheThirdDay) {
  prefs::store().setInt("ClaimedDay_1", 1);
  prefs::store().setInt("ClaimedDay_2", 1);
  layout(daily_reward_tuning::kTemplate);
  driver().seconds(0.5);
  shoot("daily_rewards_day_3");
}

TEST_F(RewardScreenshotTest, OnlineBonusOffer) {
  layout(bonus_online_tuning::kTemplate);
  driver().seconds(0.5);
  shoot("online_bonus");
}

TEST_F(RewardScreenshotTest, TheFreePropsTrialOffer) {
  auto* s = layout("UI/RewardScreen")->getComponent<RewardScreen>();
  ASSERT_NE(s, nullptr);
  driver().frames(2);  // its start has drawn the first offer
  for (int draw = 0; draw < 500 && RewardScreen::CurrentReward() != RewardGame::FreeProp; ++draw) s->SelectRandomReward();
  ASSERT_EQ(RewardScreen::CurrentReward(), RewardGame::FreeProp);
  s->ActivePanelReward(true);
  driver().seconds(0.5);
  shoot("trial_offer_free_props");
}

}  // namespace
}  // namespace reward_test
