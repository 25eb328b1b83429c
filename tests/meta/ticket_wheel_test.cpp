// The ticket wheel: the prizes by cell id, a spin committed with its ticket before the wheel
// turns, the flying text without a ticket, the eighth win and the final gift, and a screen shown
// again after wins.
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "io/atomic_file.h"
#include "meta/coin_reward_ui.h"
#include "meta/gift_item.h"
#include "meta/reward_fixture.h"
#include "meta/spin_ticket.h"
#include "prefs/process_store.h"
#include "ui/image.h"
#include "ui/text.h"

namespace reward_test {
namespace {

class TicketWheelTest : public RewardTest {
 protected:
  SpinTicket& open() {
    engine::GameObject* g = layout(spin_ticket_tuning::kTemplate);
    SpinTicket* s = g ? g->getComponent<SpinTicket>() : nullptr;
    if (!s) throw std::runtime_error("no ticket wheel");
    driver().frames(1);
    return *s;
  }
  void tickets(int n) { user().CurrenTicket().SetAndSave(n); }
  int won() {
    int n = 0;
    for (int id = 0; id < 8; ++id) n += user().GetItemSpinBuyStatus(std::to_string(id)) ? 1 : 0;
    return n;
  }
  // A spin and its win animation played out.
  void spinAndWait(SpinTicket& s) {
    s.StartSpin();
    driver().seconds(3.2);
    driver().seconds(3.4);  // the flicker, and the final's when it comes
  }
  int storedTickets() {
    prefs::openStore(dataDir() / "prefs.json");
    return user().CurrenTicket().GetFromFile();
  }
  std::filesystem::path dataDir() { return prefs::store().file().parent_path(); }
};

TEST_F(TicketWheelTest, EachCellPaysItsPrizeById) {
  SpinTicket& s = open();
  // The prop cells' props, chosen once and stored.
  std::string prop2 = prefs::store().getString("CurrentPrize1"), prop6 = prefs::store().getString("CurrentPrize2");
  ASSERT_FALSE(prop2.empty());
  struct Case {
    int id;
    int coins;
    const GameDataPref<int>* spells;
  } cases[] = {{0, 0, &GameData::QZD_ToolFire}, {1, 5000, nullptr}, {3, 0, &GameData::QZD_ToolThunder},
               {4, 12000, nullptr},            {5, 0, &GameData::QZD_ToolHole}, {7, 10000, nullptr}, {9, 0, nullptr}};
  for (const Case& c : cases) {
    user().Coins().SetAndSave(0);
    int before = c.spells ? c.spells->Get() : 0;
    s.TakePrize(c.id);
    EXPECT_EQ(user().Coins().Value(), c.coins) << c.id;
    if (c.spells) EXPECT_EQ(c.spells->Get(), before + 2) << c.id;
  }
  // A prop cell unlocks its prop; once owned it pays 7000 coins instead.
  user().Coins().SetAndSave(0);
  user().SetAndSaveItemBuyStatus(prop2, false);
  s.TakePrize(2);
  EXPECT_TRUE(user().GetItemBuyStatus(prop2));
  EXPECT_EQ(user().Coins().Value(), 0);
  s.TakePrize(2);
  EXPECT_EQ(user().Coins().Value(), 7000);
  user().SetAndSaveItemBuyStatus(prop6, false);
  s.TakePrize(6);
  EXPECT_TRUE(user().GetItemBuyStatus(prop6));
}

TEST_F(TicketWheelTest, ASpinStoresItsTicketAndPrizeTogetherThenTheNextTapFliesTheText) {
  tickets(1);
  user().Coins().SetAndSave(0);
  SpinTicket& s = open();
  s.StartSpin();
  // Killed while the wheel turns: the ticket is gone and the cell is won, both on disk.
  EXPECT_EQ(storedTickets(), 0);
  EXPECT_EQ(won(), 1);
  EXPECT_EQ(s.currenTicketText->text, "0");
  s.StartSpin();  // during the spin, with no ticket left: the text, nothing taken
  EXPECT_TRUE(s.currentTextFly);
  EXPECT_EQ(won(), 1);
  driver().seconds(3.2);
  EXPECT_TRUE(s.spinning) << "the win flicker still runs";
  driver().seconds(1.5);
  EXPECT_FALSE(s.spinning);
  EXPECT_EQ(s.prizePosition.size(), 7u);
  // The wheel stopped with a whole number of turns less the cell's angle, the cell at -45.
  float cellAngle = 0;
  for (auto& h : s.prizeAmount)
    if (user().GetItemSpinBuyStatus(std::to_string(h->id))) cellAngle = h->transform().localAngle();
  float rest = std::fmod(s.Wheel->transform().localAngle() + cellAngle + 45, 360.0f);
  EXPECT_NEAR(rest, 0, 1e-3);
  EXPECT_GE(s.Wheel->transform().localAngle(), 5 * 360 - 360);

  driver().seconds(5);
  EXPECT_FALSE(s.currentTextFly) << "the text flies off and is gone";
  s.StartSpin();
  ASSERT_TRUE(s.currentTextFly);
  engine::GameObject* first = s.currentTextFly.get();
  s.StartSpin();
  EXPECT_EQ(s.currentTextFly.get(), first) << "one flying text at a time";
  driver().seconds(5);
  EXPECT_FALSE(s.currentTextFly);
  s.StartSpin();
  EXPECT_TRUE(s.currentTextFly) << "once it is gone a tap shows another";
}

TEST_F(TicketWheelTest, TheEighthWinPaysItsPrizeThenTheFinalGiftAndLaterTapsKeepTheTicket) {
  struct Case {
    bool finalOwned;
    int finalCoins;
  } cases[] = {{false, 0}, {true, 20000}};
  for (const Case& c : cases) {
    for (int id = 0; id <= 8; ++id) user().SetAndSaveSpinItemBuyStatus(std::to_string(id), id != 4 && id < 8);
    user().Coins().SetAndSave(0);
    tickets(3);
    SpinTicket& s = open();
    ASSERT_EQ(s.prizePosition.size(), 1u) << "shown again, the won cells stay locked";
    for (auto& h : s.prizeAmount)
      if (h->id != 4) EXPECT_TRUE(h->lockImage->gameObject().activeSelf()) << h->id;
    std::string vehicle = prefs::store().getString("CurrentPrize3");
    ASSERT_FALSE(vehicle.empty());
    user().SetAndSaveItemBuyStatus(vehicle, c.finalOwned);
    s.CheckItem();
    spinAndWait(s);
    EXPECT_EQ(user().Coins().Value(), 12000 + c.finalCoins) << c.finalOwned;
    EXPECT_TRUE(user().GetItemBuyStatus(vehicle));
    EXPECT_TRUE(user().GetItemSpinBuyStatus("8"));
    EXPECT_TRUE(s.giftItemFinal->lockImage->gameObject().activeSelf());
    EXPECT_EQ(user().CurrenTicket().Value(), 2);
    // Everything won: a tap keeps the ticket and pays nothing more.
    spinAndWait(s);
    EXPECT_EQ(user().CurrenTicket().Value(), 2);
    EXPECT_EQ(user().Coins().Value(), 12000 + c.finalCoins);
    s.gameObject().setActive(false);
    s.gameObject().setActive(true);
    spinAndWait(s);
    EXPECT_EQ(user().CurrenTicket().Value(), 2);
    engine().destroy(&s.gameObject());
    driver().frames(1);
  }
}

TEST_F(TicketWheelTest, TheWonPrizeFliesWhenTheWheelStopsThenTheFinalGiftFlies) {
  // One cell left: its prize flies when the wheel stops, the final gift's after its flicker.
  struct Case {
    int openCell;
    bool cellCoins, finalOwned;
  } cases[] = {{4, true, true}, {0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.openCell);
    for (int id = 0; id <= 8; ++id) user().SetAndSaveSpinItemBuyStatus(std::to_string(id), id != c.openCell && id < 8);
    tickets(1);
    SpinTicket& s = open();
    user().SetAndSaveItemBuyStatus(prefs::store().getString("CurrentPrize3"), c.finalOwned);
    s.CheckItem();
    ASSERT_TRUE(s.luckySpin && s.left && s.right);
    auto flights = [&] {
      std::vector<CoinRewardUI*> out;
      for (auto& ch : s.luckySpin->children())
        if (auto* f = ch->getComponent<CoinRewardUI>()) out.push_back(f);
      return out;
    };
    // Flies coins (the icon hidden) to the counter, or the icon `sprite` to the left target.
    auto expectFlight = [&](CoinRewardUI& f, bool coins, const std::string& sprite) {
      ASSERT_NE(f.Icon(), nullptr);
      EXPECT_EQ(f.Icon()->gameObject().activeSelf(), !coins);
      if (!coins) {
        EXPECT_EQ(f.Icon()->sprite, sprite);
      }
      engine::Handle<engine::GameObject> piece(coins ? f.coins.front().get() : &f.Icon()->gameObject());
      engine::Transform& target = (coins ? s.right : s.left)->transform();
      driver().seconds(1.4);
      ASSERT_TRUE(piece);
      EXPECT_NEAR(piece->transform().position().x, target.position().x, 1);
      EXPECT_NEAR(piece->transform().position().y, target.position().y, 1);
    };
    GiftItem* cell = nullptr;
    for (auto& h : s.prizeAmount)
      if (h->id == c.openCell) cell = h.get();
    ASSERT_NE(cell, nullptr);
    s.StartSpin();
    driver().seconds(2.5);
    EXPECT_TRUE(flights().empty()) << "nothing flies while the wheel turns";
    driver().seconds(0.6);
    ASSERT_EQ(flights().size(), 1u);
    expectFlight(*flights().front(), c.cellCoins, cell->icon->sprite);
    driver().seconds(0.6);
    EXPECT_TRUE(flights().empty()) << "a flight is gone 2 s after it began";
    driver().seconds(1.0);  // the final's flicker ends 3 s after the wheel stopped
    ASSERT_EQ(flights().size(), 1u);
    expectFlight(*flights().front(), c.finalOwned, s.giftItemFinal->icon->sprite);
    driver().seconds(0.6);
    EXPECT_TRUE(flights().empty());
    engine().destroy(&s.gameObject());
    driver().frames(1);
  }
}

TEST_F(TicketWheelTest, ASpinThatCannotBeStoredSpendsNoTicketAndWinsNothing) {
  tickets(1);
  user().Coins().SetAndSave(0);
  SpinTicket& s = open();
  io::setFailBeforeRenameForTests(true);
  s.StartSpin();
  io::setFailBeforeRenameForTests(false);
  EXPECT_FALSE(s.spinning);
  EXPECT_EQ(user().CurrenTicket().Value(), 1);
  EXPECT_EQ(user().Coins().Value(), 0);
  EXPECT_EQ(won(), 0);
  EXPECT_EQ(s.prizePosition.size(), 8u);
  driver().seconds(5);
  EXPECT_FALSE(user().GetItemSpinBuyStatus("0"));
  EXPECT_EQ(storedTickets(), 1);
  // Once the disk takes writes again the same ticket spins.
  s.StartSpin();
  EXPECT_TRUE(s.spinning);
  EXPECT_EQ(storedTickets(), 0);
}

TEST_F(TicketWheelTest, TheWindowTextNamesTheWeekdaysInEnglish) {
  EXPECT_EQ(SpinTicket::WindowText({true, 1, 3}),
            "Event takes place from Monday to Wednesday Experience the maps to get event tickets");
  EXPECT_EQ(SpinTicket::WindowText({false, 1, 3}), "The event has ended. Stay tuned for the next event next week.");
}

}  // namespace
}  // namespace reward_test
