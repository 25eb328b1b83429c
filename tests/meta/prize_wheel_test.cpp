// The prize wheel: the draw against the sector thresholds, the price and the shop, a spin run
// step by step to its stop, and what is stored while the wheel still turns.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "frontend/dynamic_text.h"
#include "frontend/gui_shop.h"
#include "meta/prize_wheel_data.h"
#include "meta/reward_fixture.h"
#include "meta/spin_screen.h"
#include "ui/button.h"
#include "ui/text.h"

namespace reward_test {
namespace {

// Checks the wheel's sector table by itself, then the screen that spins it. Starting a spin
// settles everything at once: the sector is drawn, the price taken and the prize stored, while the
// turning only leads the player to a result already saved. The tests therefore read the drawn
// sector right after the start and compare coins, counter and wheel angle with it. The screen
// tests need the shop built first and, for advert spins, the services booted.
TEST(PrizeWheelData, ADrawTakesTheHighestThresholdAtOrBelowIt) {
  PrizeWheelData d = PrizeWheelData::FromJson(nlohmann::json::parse(R"({"maxSeed": 70, "sectors": [
    {"threshold": 0, "coins": 100}, {"threshold": 20, "coins": 300}, {"threshold": 34, "coins": 0},
    {"threshold": 68, "coins": 5000}]})"));
  EXPECT_EQ(d.Check(4), "");
  // The draws sit on both sides of each threshold: 19 still belongs to sector 0 and 20 opens
  // sector 1. With maxSeed 70 the highest draw is 69.
  struct Case {
    int draw, sector;
  } cases[] = {{0, 0}, {19, 0}, {20, 1}, {33, 1}, {34, 2}, {67, 2}, {68, 3}, {69, 3}};
  for (const Case& c : cases) EXPECT_EQ(d.SectorOf(c.draw), c.sector) << c.draw;
}

TEST(PrizeWheelData, UnusableDataIsNamed) {
  // Each row breaks one rule: no sectors, a first threshold above 0, two equal thresholds, two
  // sectors for three markers, and a threshold of 9 that no draw below maxSeed 9 can reach.
  struct Case {
    const char* json;
    size_t markers;
  } cases[] = {
      {R"({"sectors": []})", 0},
      {R"({"sectors": [{"threshold": 5, "coins": 1}, {"threshold": 9, "coins": 1}]})", 2},
      {R"({"sectors": [{"threshold": 0, "coins": 1}, {"threshold": 0, "coins": 1}]})", 2},
      {R"({"sectors": [{"threshold": 0, "coins": 1}, {"threshold": 9, "coins": 1}]})", 3},
      {R"({"maxSeed": 9, "sectors": [{"threshold": 0, "coins": 1}, {"threshold": 9, "coins": 1}]})", 2},
  };
  for (const Case& c : cases) EXPECT_NE(PrizeWheelData::FromJson(nlohmann::json::parse(c.json)).Check(c.markers), "") << c.json;
}

class PrizeWheelTest : public RewardTest {
 protected:
  SpinScreen& open() {
    // The shop comes first because the tests read its coin counter and panel through
    // GuiShop::instance.
    layout("UI/GuiShop");
    engine::GameObject* g = layout(spin_tuning::kTemplate);
    SpinScreen* s = g ? g->getComponent<SpinScreen>() : nullptr;
    if (!s) throw std::runtime_error("no prize wheel");
    driver().frames(2);
    EXPECT_TRUE(s->dataSound) << "the shipped sectors are usable";
    return *s;
  }
  // Runs frames until the spin ends; the frames it took.
  int runSpin(SpinScreen& s) {
    // Gives up after 1800 frames, so a return does not prove that the wheel stopped; a caller that
    // depends on it checks `spinning` afterwards.
    int frames = 0;
    while (s.spinning && frames < 60 * 30) {
      driver().frames(1);
      ++frames;
    }
    return frames;
  }
};

TEST_F(PrizeWheelTest, SevenHundredCoinsSpinAndTheDrawnPrizeIsStoredBeforeTheWheelMoves) {
  SpinScreen& s = open();
  user().Coins().SetAndSave(700);
  ASSERT_TRUE(driver().click("SpinScreen(Clone)/Buttons/CoinSpin"));
  ASSERT_TRUE(s.spinning);
  // An amount below zero counts as no prize.
  int prize = std::max(0, s.AmountOf(s.DrawnSector()));
  // A process killed now finds the coins taken and the prize paid, together.
  EXPECT_EQ(storedCoins(), prize);
  EXPECT_EQ(GuiShop::instance->_coinsText->Value(), 0) << "the counter shows the price taken";
  EXPECT_FALSE(s._videoSpin->interactable()) << "no advert spin while the wheel turns";

  // A balance that could pay again, so only the running spin can be what turns the second tap
  // away.
  user().Coins().SetAndSave(5000);
  ASSERT_TRUE(driver().click("SpinScreen(Clone)/Buttons/CoinSpin"));  // a tap mid-spin
  EXPECT_EQ(user().Coins().Value(), 5000);
  runSpin(s);
  EXPECT_TRUE(s._videoSpin->interactable());
}

TEST_F(PrizeWheelTest, TooFewCoinsOpenTheShopAndTakeNothing) {
  SpinScreen& s = open();
  // One coin short of the price of 700.
  user().Coins().SetAndSave(699);
  ASSERT_TRUE(driver().click("SpinScreen(Clone)/Buttons/CoinSpin"));
  EXPECT_FALSE(s.spinning);
  EXPECT_EQ(storedCoins(), 699);
  EXPECT_TRUE(GuiShop::instance->panelShop->activeSelf());
}

TEST_F(PrizeWheelTest, ASpinStopsAFewDegreesShortOfTheMarkersStopPointAndPaysOnce) {
  SpinScreen& s = open();
  for (int spin = 0; spin < 6; ++spin) {
    user().Coins().SetAndSave(1000);
    float before = s.Wheel->transform().localAngle();
    s.StartSpin(true);
    int sector = s.DrawnSector();
    int prize = std::max(0, s.AmountOf(sector));
    int frames = runSpin(s);
    ASSERT_FALSE(s.spinning) << "stopped within " << frames << " frames";
    // The angle is not wrapped to one turn, so the difference counts whole turns too: the bounds
    // are 2330 and 3065 degrees.
    float turned = s.Wheel->transform().localAngle() - before;
    EXPECT_GE(turned, 6 * 360 + 170) << spin;
    EXPECT_LE(turned, 7 * 360 + 545) << spin;
    // The marker's angle left to the pointer: the jitter (-5..+4) plus the short stop (< 2 deg).
    float left = s.AngleToPointer(*s.prizePosition[static_cast<size_t>(sector)]) - 360;
    EXPECT_GE(left, -5.01f) << spin;
    EXPECT_LE(left, 6.0f) << spin;
    // Waits past the stop so that a second payment made at the end would show: 1000 - 700 + prize
    // is all there may be.
    driver().seconds(1);
    EXPECT_EQ(user().Coins().Value(), 300 + prize) << spin << ": paid once";
    EXPECT_EQ(s.panelGift->activeSelf(), prize > 0) << spin;
    if (prize > 0) EXPECT_EQ(s.coinGift->text, std::to_string(prize));
  }
}

TEST_F(PrizeWheelTest, AdvertSpinsAreFreeAndLeavingMidSpinKeepsThePrize) {
  bootAds();
  SpinScreen& s = open();
  // Far below the price of 700, so a spin that starts can only be a free one, and the 40 must
  // survive it.
  user().Coins().SetAndSave(40);
  nextAdverts({sdk::ShowScript::ClosedEarly, sdk::ShowScript::Granted});
  ASSERT_TRUE(driver().click("SpinScreen(Clone)/Buttons/VideoSpin"));
  letAdvertClose();
  EXPECT_FALSE(s.spinning) << "an advert closed early spins nothing";
  ASSERT_TRUE(driver().click("SpinScreen(Clone)/Buttons/VideoSpin"));
  letAdvertClose();
  ASSERT_TRUE(s.spinning);
  int prize = std::max(0, s.AmountOf(s.DrawnSector()));
  driver().seconds(1);
  s.gameObject().setActive(false);  // the player leaves the screen mid-spin
  driver().frames(2);
  EXPECT_EQ(storedCoins(), 40 + prize);
  // Leaving the screen also brings the counter up to the stored amount, though the wheel never
  // reached its stop.
  EXPECT_EQ(GuiShop::instance->_coinsText->Value(), 40 + prize);
  s.gameObject().setActive(true);
  EXPECT_FALSE(s.spinning) << "the cut-off spin does not block the next";
  user().Coins().SetAndSave(700);
  s.StartSpin(true);
  EXPECT_TRUE(s.spinning);
}

}  // namespace
}  // namespace reward_test
