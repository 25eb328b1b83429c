/*
 * Runs the wallet from its layout and checks three things together: the labels it draws, the
 * totals it keeps through App::UserData(), and the one instance shared through GuiShop::instance.
 * Tests get their wallet from makeWallet() and then move time on with driver(), because counting
 * and pulsing play out over frames. Reopening the preference store separates what has reached the
 * disk from what is only in memory. GameData::stateScreen is global state that the refresh test
 * changes, so the fixture puts it back.
 */
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "frontend/dynamic_text.h"
#include "frontend/frontend_fixture.h"
#include "frontend/gui_shop.h"
#include "ui/layout_file.h"
#include "ui/text.h"

namespace frontend_test {
namespace {

// A list that counts its refreshes.
struct CountingList : engine::Component, WalletList {
  // Never reset, so a test that calls several times has to expect running totals.
  int checks = 0;
  void CheckAfterCoinChange() override { ++checks; }
};

class WalletTest : public FrontendTest {
 protected:
  // One frame passes before the component is handed out, so its start-up work is done when a test
  // reads the labels. Null if the layout doesn't load or its root has no GuiShop.
  GuiShop* makeWallet() {
    engine::GameObject* g = ui::loadLayout(engine(), "UI/GuiShop");
    driver().frames(1);
    return g ? g->getComponent<GuiShop>() : nullptr;
  }
  std::string coinsShown() { return comp<ui::Text>("GuiShop(Clone)/Coins/Count")->text; }
  // The screen-state test ends with Level set, and the value would otherwise carry over into the
  // next test.
  void TearDown() override { GameData::stateScreen = StateScreen::None; }
};

TEST_F(WalletTest, StartShowsTheStoredTotalsWithoutCounting) {
  // Stored before the wallet exists, since its start is what reads them.
  App::UserData().Coins().SetAndSave(1234);
  App::UserData().CurrenTicket().SetAndSave(7);
  GuiShop* shop = makeWallet();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(GuiShop::instance.get(), shop);
  EXPECT_EQ(coinsShown(), "1234");
  EXPECT_EQ(comp<ui::Text>("GuiShop(Clone)/Ticket/Count")->text, "7");
  // Scale 1 is the counter at rest: showing the stored total doesn't pulse it.
  EXPECT_FLOAT_EQ(engine().find("GuiShop(Clone)/Coins/Count")->transform().localScale().x, 1);
  EXPECT_EQ(shop->Coins(), 1234);
  EXPECT_FALSE(engine().find("GuiShop(Clone)/Ticket")->activeSelf());  // hidden until a run shows it
  EXPECT_FLOAT_EQ(comp<DynamicText>("GuiShop(Clone)/Coins/Count")->ChangeTime, 1);
}

TEST_F(WalletTest, EverySetCountsAndIsOnDiskAtOnce) {
  GuiShop* shop = makeWallet();
  int start = App::UserData().Coins().Value();
  shop->SetCoins(start + 500);
  EXPECT_EQ(shop->Coins(), start + 500);
  prefs::openStore(dir_ / "prefs.json");  // what the next start of the game reads
  EXPECT_EQ(App::UserData().Coins().GetFromFile(), start + 500);
  // The label trails the total: with ChangeTime at 1 it is strictly between the two values after
  // 0.3 s and has arrived by 1.3 s, while Coins() gave the new total straight away.
  driver().seconds(0.3);
  int mid = std::stoi(coinsShown());
  EXPECT_GT(mid, start);
  EXPECT_LT(mid, start + 500);
  driver().seconds(1);
  EXPECT_EQ(coinsShown(), std::to_string(start + 500));

  // The same total again: stored again and the counter pulses again.
  auto& scale = engine().find("GuiShop(Clone)/Coins/Count")->transform();
  shop->SetCoins(start + 500);
  // Sampled early, while the pulse is still up; the scale would be back to rest later.
  driver().seconds(0.06);
  EXPECT_GT(scale.localScale().x, 1.05f);
  shop->SetCoins(-20);  // no bound here: callers check before spending
  prefs::openStore(dir_ / "prefs.json");
  EXPECT_EQ(App::UserData().Coins().GetFromFile(), -20);

  shop->SetTickets(3);
  prefs::openStore(dir_ / "prefs.json");
  EXPECT_EQ(App::UserData().CurrenTicket().GetFromFile(), 3);
  EXPECT_EQ(shop->Tickets(), 3);
}

TEST_F(WalletTest, ASecondWalletDestroysItselfAndTheFirstSurvivesScenes) {
  GuiShop* first = makeWallet();
  first->SetCoins(4321);
  // A handle, not a raw pointer: the object is destroyed during the next frame, and the handle
  // then tests false.
  engine::Handle<engine::GameObject> second(ui::loadLayout(engine(), "UI/GuiShop"));
  driver().frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(GuiShop::instance.get(), first);
  // A scene without a wallet of its own hides it; one with a wallet shows the kept one.
  engine().registerScene("Editor", [](engine::Engine&) {});
  engine().registerScene("Game", [](engine::Engine& e) { ui::loadLayout(e, "UI/GuiShop"); });
  engine().loadScene("Editor");
  driver().frames(2);
  ASSERT_EQ(GuiShop::instance.get(), first);
  EXPECT_EQ(GuiShop::instance->Coins(), 4321);
  // Only hidden: the instance and its total stay, ready for the next scene that has a wallet.
  EXPECT_FALSE(first->gameObject().activeSelf());
  engine().loadScene("Game");
  driver().frames(2);
  ASSERT_EQ(GuiShop::instance.get(), first);
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_EQ(GuiShop::instance->Coins(), 4321);
  // The copy that the Game scene loaded has removed itself, leaving the first.
  EXPECT_EQ(engine().findComponents<GuiShop>().size(), 1u);
}

TEST_F(WalletTest, TheCoinButtonOpensTheShopAndItsCloseButtonClosesIt) {
  makeWallet();
  EXPECT_FALSE(engine().find("GuiShop(Clone)/PanelShop")->activeSelf());
  driver().click("GuiShop(Clone)/Coins/Plus");
  EXPECT_TRUE(engine().find("GuiShop(Clone)/PanelShop")->activeSelf());
  driver().seconds(0.4);
  driver().click("GuiShop(Clone)/PanelShop/Window/Close");
  EXPECT_FALSE(engine().find("GuiShop(Clone)/PanelShop")->activeSelf());
}

TEST_F(WalletTest, CheckValueDataRefreshesTheListOfTheScreenState) {
  GuiShop* shop = makeWallet();
  auto& levels = engine().createObject("Levels").addComponent<CountingList>();
  auto& window = engine().createObject("Window").addComponent<CountingList>();
  GuiShop::SetLevelList(&levels);
  GuiShop::SetSelectionWindow(&window);
  struct Case {
    StateScreen state;
    int levels, window;
  };
  // Expected counts add up over the rows: None refreshes nothing, Level adds one to levels, and
  // Doll, Vehicle and Prop each add one to window, ending at 1 and 3.
  const Case cases[] = {{StateScreen::None, 0, 0}, {StateScreen::Level, 1, 0}, {StateScreen::Doll, 1, 1},
                        {StateScreen::Vehicle, 1, 2}, {StateScreen::Prop, 1, 3}};
  for (const Case& c : cases) {
    GameData::stateScreen = c.state;
    shop->CheckValueData();
    EXPECT_EQ(levels.checks, c.levels) << static_cast<int>(c.state);
    EXPECT_EQ(window.checks, c.window) << static_cast<int>(c.state);
  }
  engine().destroy(&levels.gameObject());  // a list that is gone counts as absent
  driver().frames(1);
  // Level picks the list just destroyed. Getting through the call is the check, as the counter
  // went with its object.
  GameData::stateScreen = StateScreen::Level;
  shop->CheckValueData();
}

}  // namespace
}  // namespace frontend_test
