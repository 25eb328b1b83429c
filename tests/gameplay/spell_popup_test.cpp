// The spell popup in the whole game before a run: coins buy one more of a spell (too few open the
// coin shop), a rewarded advert earns one, on the scripted advert driver.
#include <algorithm>

#include "core/game_data.h"
#include "core/user_data.h"
#include "frontend/gui_shop.h"
#include "run/popup_info_tool.h"
#include "run/tools.h"
#include "sdk/analytics.h"
#include "sdk/scripted_ads.h"
#include "ui/text.h"
#include "whole_game_fixture.h"
#include "support/menu_hub.h"

namespace {

// Each test calls toTheRun first: it fills the scripted driver pointer and brings up the run scene
// whose buttons the other helpers and paths rely on.
struct SpellPopupTest : whole_game_test::WholeGameTest {
  SpellPopupTest() : WholeGameTest("spell-popup") {}
  sdk::ScriptedAds* scripted = nullptr;

  // Boots on the scripted advert driver and opens the first level's run, not yet launched.
  void toTheRun(bool advertsReady = true) {
    // Installed before the host starts, so the game's first advert loads already go through the
    // script. The failing loads are queued here for the same reason.
    scripted = &sdk::installScriptedAds();
    if (!advertsReady) scripted->queueLoads(sdk::AdFormat::Rewarded, {false, false, false, false, false, false});
    host->start();
    ASSERT_TRUE(runUntil([&] { return inScene("Menu"); }, 10));
    ASSERT_TRUE(menu_hub::PlayLevel(*driver, App::LevelNames().front()));
    // Waits for the spells controller as well as the scene, since the tests use it directly.
    ASSERT_TRUE(runUntil([&] { return inScene("Game") && Tools::instanse; }, 5));
    driver->seconds(1.0);
  }
  void setCoins(int coins) { GuiShop::instance->SetCoins(coins); }
  int coins() { return App::UserData().Coins().Value(); }
  // A missing object counts as not shown, and so does an active one under an inactive parent.
  bool shown(const std::string& path) {
    engine::GameObject* g = engine().find(path);
    return g && g->activeInHierarchy();
  }
  int sent(const std::string& event) {
    const auto& all = sdk::analytics().sent();
    return static_cast<int>(std::count(all.begin(), all.end(), event));
  }
  static constexpr const char* kBuy = "ToolsPanels/Popup/Window/Buy";
  static constexpr const char* kAds = "ToolsPanels/Popup/Window/Ads";
};

TEST_F(SpellPopupTest, CoinsBuyOneMoreAndTooFewOpenTheCoinShop) {
  toTheRun();
  struct Case {
    const char* button;
    // Points at the stored stock itself, so the same case can read it before and after the
    // purchase.
    const GameDataPref<int>* stock;
    int coins, price;
    bool buys;
  };
  // Thunder has exactly its price and ends at 0 coins, fire is one coin short, and hole keeps
  // 12000 - 5000 = 7000.
  const Case cases[] = {
      {"Tools/Thunder", &GameData::QZD_ToolThunder, 1000, 1000, true},
      {"Tools/Fire", &GameData::QZD_ToolFire, 2499, 2500, false},
      {"Tools/Hole", &GameData::QZD_ToolHole, 12000, 5000, true},
  };
  for (const Case& c : cases) {
    setCoins(c.coins);
    // The fire case leaves the coin shop open. Without closing it, the hole case would find it
    // active after a purchase that should not open it.
    GuiShop::instance->SetShop(false);
    const int stock = c.stock->Get();
    ASSERT_TRUE(driver->click(c.button)) << c.button;
    ASSERT_TRUE(shown("ToolsPanels/Popup")) << c.button;
    EXPECT_EQ(Tools::instanse->popupTools->price, c.price) << c.button;
    ASSERT_TRUE(driver->click(kBuy)) << c.button;
    EXPECT_EQ(coins(), c.buys ? c.coins - c.price : c.coins) << c.button;
    EXPECT_EQ(c.stock->Get(), c.buys ? stock + 1 : stock) << c.button;
    EXPECT_EQ(GuiShop::instance->panelShop->activeSelf(), !c.buys) << c.button;
    EXPECT_TRUE(shown("ToolsPanels/Popup")) << c.button << ": stays open for more";
    ASSERT_TRUE(driver->click("ToolsPanels/Popup/Window/Close"));
    EXPECT_FALSE(shown("ToolsPanels/Popup"));
  }
  // The label follows the stock: the one thunder bought in the loop takes it from 5 to 6.
  EXPECT_EQ(engine().find("Tools/Thunder/Count")->getComponentInChildren<ui::Text>()->value(), "x6");
}

TEST_F(SpellPopupTest, AGrantedAdvertAddsOneAndAnAdvertClosedEarlyNothing) {
  toTheRun();
  ASSERT_TRUE(driver->click("Tools/Fire"));
  const int stock = GameData::QZD_ToolFire.Get();
  // The outcomes are used in order: the first click meets the advert closed early, the second the
  // granted one. Both the stock and the reward event must change only for the second.
  scripted->queueShows(sdk::AdFormat::Rewarded, {sdk::ShowScript::ClosedEarly, sdk::ShowScript::Granted});
  ASSERT_TRUE(driver->click(kAds));
  driver->seconds(1);
  EXPECT_EQ(GameData::QZD_ToolFire.Get(), stock);
  EXPECT_EQ(sent("reward_tool_fire"), 0);
  driver->seconds(2);  // a new advert loads
  ASSERT_TRUE(driver->click(kAds));
  driver->seconds(1);
  EXPECT_EQ(GameData::QZD_ToolFire.Get(), stock + 1);
  EXPECT_EQ(sent("reward_tool_fire"), 1);
}

// The button still takes the click when no advert is ready, but neither the stock nor the reward
// event may move.
TEST_F(SpellPopupTest, NoAdvertReadyChangesNothing) {
  toTheRun(false);
  ASSERT_TRUE(driver->click("Tools/Hole"));
  const int stock = GameData::QZD_ToolHole.Get();
  ASSERT_TRUE(driver->click(kAds));
  driver->seconds(1);
  EXPECT_EQ(GameData::QZD_ToolHole.Get(), stock);
  EXPECT_EQ(sent("reward_tool_hole"), 0);
}

}  // namespace
