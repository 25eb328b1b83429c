// Reward chests: the ticket chance and the coin table, one payment per chest and per level, and
// the flights that keep real time while the game runs slow.
#include <gtest/gtest.h>

#include <cmath>

#include "core/app.h"
#include "core/game_data.h"
#include "core/user_data.h"
#include "engine/collision.h"
#include "frontend/frontend_fixture.h"
#include "gameplay/gameplay_layers.h"
#include "meta/chest_rewart.h"
#include "meta/coin_reward.h"
#include "meta/coin_reward_ui.h"
#include "ui/image.h"
#include "support/stand_in_run.h"

// Declared by hand here rather than through a header. The fixtures below call these before they
// build any layout, because the JSON names its components by type.
void RegisterMetaRewardsComponents(engine::Engine& engine);
void RegisterRunComponents(engine::Engine& engine);

namespace {

// The expected values fit 0.5 to the power of the tickets plus 0.01 for each owned level: one
// ticket and three levels give 0.5 + 0.03 = 0.53, seven tickets and ten levels give 0.0078125 +
// 0.1 = 0.1078125. At the limit of 8 the chance drops to 0 outright, and the bonus for levels goes
// with it.
TEST(ChestChance, FallsWithEachTicketAndRisesWithOwnedLevels) {
  struct Case {
    int tickets;
    float ownedLevels;
    float chance;
  } cases[] = {
      {0, 0, 1.0f}, {1, 0, 0.5f}, {1, 3, 0.53f}, {7, 10, 0.1078125f}, {8, 10, 0.0f}, {9, 0, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(ChestRewart::TicketChance(c.tickets, 8, 0.5f, c.ownedLevels), c.chance) << c.tickets;
}

// Each refusal is isolated: the last three rows have a chance well above the roll, so only the
// ticket count, the mode or the event flag can turn them down. The chance must be strictly greater
// than the roll, which is why 0.5 against 0.5 loses.
TEST(ChestChance, ATicketNeedsTheEventAModeOtherThanTheMatchAndAtMostSevenTickets) {
  struct Case {
    const char* name;
    float chance, roll;
    int tickets;
    GameMode mode;
    int inEvent;
    bool ticket;
  } cases[] = {
      {"no ticket yet: certain", 1.0f, 0.999f, 0, GameMode::Normal, 1, true},
      {"the roll wins", 0.5f, 0.6f, 1, GameMode::Normal, 1, false},
      {"equal is not enough", 0.5f, 0.5f, 1, GameMode::Normal, 1, false},
      {"seven tickets still may", 0.1078125f, 0.1f, 7, GameMode::Normal, 1, true},
      {"eight never", 2.0f, 0.0f, 8, GameMode::Normal, 1, false},
      {"simulated match", 1.0f, 0.0f, 0, GameMode::OnlineFake, 1, false},
      {"outside the event", 1.0f, 0.0f, 0, GameMode::Normal, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChestRewart::PaysTicket(c.chance, c.roll, c.tickets, c.mode, c.inEvent), c.ticket) << c.name;
}

// A boundary belongs to the band above it: below 0.5 pays 1000, from 0.5 pays 5000, from 0.8 pays
// 20000, and from 0.9 up to and including 1.0 pays 1000 again.
TEST(ChestCoins, PayByTheDrawWithItsBoundaries) {
  struct Case {
    float roll;
    int coins;
  } cases[] = {{0.0f, 1000}, {0.4999f, 1000}, {0.5f, 5000}, {0.7999f, 5000}, {0.8f, 20000},
               {0.8999f, 20000}, {0.9f, 1000}, {1.0f, 1000}};
  for (const Case& c : cases) EXPECT_EQ(ChestRewart::CoinsFor(c.roll), c.coins) << c.roll;
}

// A level with two chests and a stand-in run.
struct ChestTest : frontend_test::FrontendTest {
  // StandInRun is registered under the type name that build() uses in its JSON. The mode and the
  // level names are static, so they are set here rather than taken over from whichever test ran
  // before.
  ChestTest() {
    RegisterRunComponents(engine());
    RegisterMetaRewardsComponents(engine());
    engine().components().add<testing_support::StandInRun>("StandInRun");
    GameData::mode = GameMode::Normal;
    GameData::listNameLevel.clear();
  }
  // The mode is static and outlives the fixture, so it is put back for the tests that follow in
  // the same process.
  ~ChestTest() override { GameData::mode = GameMode::Normal; }
  engine::GameObject* level = nullptr;
  // Lays out a level whose lstRewart names its two chest children, with a run beside it unless the
  // test wants none. Arm gets the doll's layer and so counts as a part of the doll; Ball keeps its
  // own layer and does not.
  void build(bool withRun = true) {
    if (withRun) engine().instantiateJson(nlohmann::json::parse(R"({"name": "Run", "components": [{"type": "StandInRun"}]})"));
    level = engine().instantiateJson(nlohmann::json::parse(R"({"name": "Meadow",
      "components": [{"type": "Level", "lstRewart": ["A", "B"]}],
      "children": [{"name": "A", "components": [{"type": "ChestRewart"}]},
                   {"name": "B", "components": [{"type": "ChestRewart"}]},
                   {"name": "Arm"}, {"name": "Ball"}]})"));
    level->find("Arm")->setLayer(gameplay_layers::kDollOther);
    driver().frames(1);
  }
  ChestRewart* chest(const char* name) { return level->find(name)->getComponent<ChestRewart>(); }
  // Only the touched object is filled in. The tests hand this contact straight to onTriggerEnter,
  // so no physics step is involved and two contacts can arrive with no frame between them.
  engine::TriggerContact contactOf(const char* name) {
    engine::TriggerContact c;
    c.gameObject = level->find(name);
    return c;
  }
};

// No frame runs between the two Arm contacts, so chest A still exists for the second one and it is
// isGetReward that has to stop a second payment. The amount is drawn at random, hence the check
// against the three sums of the coin table.
TEST_F(ChestTest, TwoContactsOfTheDollInOneStepPayOnceAndTheLevelHidesItsOtherChest) {
  build();
  const int coins = App::UserData().Coins().Value();
  ChestRewart* a = chest("A");
  a->onTriggerEnter(contactOf("Ball"));  // not a part of the doll
  EXPECT_FALSE(a->isGetReward);
  EXPECT_EQ(App::UserData().Coins().Value(), coins);
  a->onTriggerEnter(contactOf("Arm"));
  a->onTriggerEnter(contactOf("Arm"));
  EXPECT_TRUE(a->isGetReward);
  const int paid = App::UserData().Coins().Value() - coins;
  EXPECT_TRUE(paid == 1000 || paid == 5000 || paid == 20000) << paid;
  EXPECT_FALSE(level->find("B")->activeSelf());
  // The paid chest stays in the level until a frame has run, so its absence can only be checked
  // after this.
  driver().frames(1);
  EXPECT_EQ(level->find("A"), nullptr);  // the paid chest is gone
}

// With no ticket held yet the chance is 1, so the outcome does not hang on a lucky draw. The
// ticket replaces the coins: the wallet must stay as it was.
TEST_F(ChestTest, DuringTheEventTheFirstChestGivesATicketAndMarksTheRun) {
  GameData::inEventSpin.Set(1);
  build();
  const int coins = App::UserData().Coins().Value();
  chest("A")->onTriggerEnter(contactOf("Arm"));
  EXPECT_EQ(App::UserData().Ticket().Value(), 1);
  EXPECT_EQ(App::UserData().CurrenTicket().Value(), 1);
  EXPECT_EQ(App::UserData().Coins().Value(), coins);
  // The ticket is stored at once.
  prefs::openStore(dir_ / "prefs.json");
  // Reopening the store and resetting App make the next read come from the file. Without both, a
  // value still held in memory could satisfy the check.
  App::ResetForTests();
  EXPECT_EQ(App::UserData().Ticket().Value(), 1);
}

// Chest B staying visible shows that the refused contact also leaves the level's other chest
// alone.
TEST_F(ChestTest, WithoutARunNothingPays) {
  build(false);
  chest("A")->onTriggerEnter(contactOf("Arm"));
  EXPECT_FALSE(chest("A")->isGetReward);
  EXPECT_TRUE(level->find("B")->activeSelf());
}

// At a time scale of 0.1 the two clocks separate clearly: 0.7 s of real time is only 0.07 s of
// game time. The movement and the lifetime must follow the first, the growth the second.
TEST_F(ChestTest, ACoinFlightKeepsItsRealTimeInSlowMotionAndIsGoneAfterTwoSeconds) {
  engine::GameObject* target = engine().instantiateJson(nlohmann::json::parse(R"({"name": "Target", "position": [10, 5, 0]})"));
  engine::GameObject* g = engine().instantiate("Effects/CoinReward");
  ASSERT_NE(g, nullptr);
  CoinReward* flight = g->getComponent<CoinReward>();
  ASSERT_NE(flight, nullptr);
  ASSERT_GE(flight->coins.size(), 2u);
  // Handles, not raw pointers, because the flight destroys its coins; a handle then reads as
  // false, where a pointer would dangle.
  engine::Handle<engine::GameObject> first = flight->coins[0], last = flight->coins.back();
  engine().time().timeScale = 0.1f;
  flight->CountCoins(target->transform());
  driver().seconds(0.7);
  // Half way in real time the first coin is well on its way (at game time it would barely move)...
  EXPECT_LT(std::abs(first->transform().position().x - 10), 0.7f * 10.5f);
  // ... while its growth (0.3 s of game time) is still early.
  EXPECT_LT(first->transform().localScale().x, 0.9f);
  // The target moves; the coins land on it all the same.
  target->transform().setPosition(engine::Vec3{12, 7, 0});
  // This brings the real time to 1.6 s: the coins have landed but the two-second lifetime is not
  // over, so they can still be inspected.
  driver().seconds(0.9);
  EXPECT_NEAR(first->transform().position().x, 12, 0.01);
  EXPECT_NEAR(first->transform().position().y, 7, 0.01);
  EXPECT_TRUE(last);
  driver().seconds(0.5);
  EXPECT_FALSE(first);  // 2.1 s of real time: the flight is gone
  engine().time().timeScale = 1;
}

// The same template serves both kinds of flight, so the coins have to be hidden when a ticket is
// flown.
TEST_F(ChestTest, ATicketFlightShowsOnlyTheTicket) {
  engine::GameObject* target = engine().instantiateJson(nlohmann::json::parse(R"({"name": "Target", "position": [3, 0, 0]})"));
  engine::GameObject* g = engine().instantiate("Effects/CoinReward");
  CoinReward* flight = g->getComponent<CoinReward>();
  flight->CountTicket(target->transform());
  driver().seconds(0.5);
  EXPECT_TRUE(flight->ticket->activeSelf());
  for (auto& c : flight->coins) EXPECT_FALSE(c->activeSelf());
  EXPECT_GT(flight->ticket->transform().localScale().x, 1.5f);  // grows to twice its size
}

}  // namespace

namespace {

struct InterfaceFlightTest : frontend_test::FrontendTest {
  InterfaceFlightTest() { RegisterMetaRewardsComponents(engine()); }
};

TEST_F(InterfaceFlightTest, AnIconFliesToItsCounterOnRealTimeAndIsGoneAfterTwoSeconds) {
  engine::GameObject* canvas = make(R"({"name": "Screen", "components": [{"type": "Canvas", "match": 0.5}],
    "children": [{"name": "Counter", "components": [{"type": "RectTransform", "anchor": "top-right", "pivot": [1, 1],
      "pos": [-40, -40], "size": [120, 120]}]}]})");
  // Instantiated under the canvas, so that the icon and the counter it flies to share one screen
  // layout.
  engine::GameObject* g = engine().instantiate("UI/CoinRewardUI", canvas);
  ASSERT_NE(g, nullptr);
  CoinRewardUI* flight = g->getComponent<CoinRewardUI>();
  ASSERT_NE(flight, nullptr);
  ASSERT_NE(flight->Icon(), nullptr);
  engine::Transform& counter = canvas->find("Counter")->transform();
  engine::Handle<engine::GameObject> icon(&flight->Icon()->gameObject());
  // At scale 0 game time stands still, so the icon can only arrive if its move uses real time, and
  // its size must still be exactly 0 when it does.
  engine().time().timeScale = 0;  // a paused game: the move still runs, the growth waits
  flight->CountIcon(counter);
  driver().seconds(1.5);
  EXPECT_NEAR(icon->transform().position().x, counter.position().x, 0.5);
  EXPECT_NEAR(icon->transform().position().y, counter.position().y, 0.5);
  EXPECT_FLOAT_EQ(icon->transform().localScale().x, 0);
  for (auto& c : flight->coins) EXPECT_FALSE(c->activeSelf());
  // 1.5 + 0.6 = 2.1 s of real time, just past the flight's lifetime even though the game is still
  // paused.
  driver().seconds(0.6);
  EXPECT_FALSE(icon);
  engine().time().timeScale = 1;
}

}  // namespace
