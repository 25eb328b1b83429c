// The spells through the whole game on the first level: a thunder bought in the popup, thunder
// and a flame trail cast on the launched doll, the mystery spell offered on its rest and spun for
// a granted advert, the run's results once the doll rests again, and the stocks of the next run.
#include <gtest/gtest.h>

#include "core/app.h"
#include "core/game_data.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "frontend/gui_shop.h"
#include "gameplay/doll.h"
#include "hazards/rain_trap.h"
#include "hazards/tornado.h"
#include "prefs/process_store.h"
#include "render/camera.h"
#include "run/tools.h"
#include "screens/end_screen.h"
#include "sdk/scripted_ads.h"
#include "ui/button.h"
#include "ui/rect_transform.h"
#include "ui/text.h"
#include "whole_game_fixture.h"
#include "support/menu_hub.h"

namespace {

struct SpellsEndToEndTest : whole_game_test::WholeGameTest {
  SpellsEndToEndTest() : WholeGameTest("spells-end-to-end") {}
  bool shown(const std::string& path) {
    engine::GameObject* g = engine().find(path);
    return g && g->activeInHierarchy();
  }
  std::string textOf(const std::string& path) {
    engine::GameObject* g = engine().find(path);
    ui::Text* t = g ? g->getComponentInChildren<ui::Text>(true) : nullptr;
    return t ? t->value() : "<none>";
  }
  int coins() { return App::UserData().Coins().Value(); }
  // Where the doll's body is on the screen now.
  engine::Vec2 dollOnScreen() {
    ::Doll* doll = Game::Instanse->Doll();
    return render::Camera::main(engine())->worldToScreenPoint(doll->Dolls[0]->transform().position().xy());
  }
  bool resultsUp() {
    EndScreen* r = engine().findComponent<EndScreen>();
    return r && r->gameObject().activeInHierarchy();
  }
};

}  // namespace

TEST_F(SpellsEndToEndTest, BuyCastSpinAndTheNextRunsStocks) {
  sdk::installScriptedAds();
  host->start();
  ASSERT_TRUE(runUntil([&] { return inScene("Menu"); }, 10));
  const std::string level = App::LevelNames().front();
  ASSERT_TRUE(menu_hub::PlayLevel(*driver, level));
  ASSERT_TRUE(runUntil([&] { return inScene("Game") && Tools::instanse; }, 5));
  Game& game = *Game::Instanse.get();
  driver->seconds(1.0);

  // Before the start a spell button opens its popup; 1000 coins buy one more thunder.
  GuiShop::instance->SetCoins(5000);
  ASSERT_TRUE(driver->click("Tools/Thunder"));
  ASSERT_TRUE(shown("ToolsPanels/Popup"));
  driver->seconds(0.5);
  ASSERT_TRUE(driver->click("ToolsPanels/Popup/Window/Buy"));
  EXPECT_EQ(coins(), 4000);
  EXPECT_EQ(textOf("Tools/Thunder/Count"), "x6");
  ASSERT_TRUE(driver->click("ToolsPanels/Popup/Window/Close"));
  driver->frames(2);

  // Every run rests into the mystery spell now.
  prefs::store().setInt("NumberShowSpell", 1);
  game_keys::CountForShowMysterSpell.Set(1);

  ASSERT_TRUE(driver->press("GameHud/Play"));
  driver->seconds(0.4);
  ASSERT_TRUE(driver->release("GameHud/Play"));
  ASSERT_TRUE(game.IsRunning());
  driver->seconds(0.5);

  // Thunder: armed by its button, cast by a tap anywhere.
  ASSERT_TRUE(driver->click("Tools/Thunder"));
  driver->clickAt({640, 300});
  driver->seconds(1.2);
  // Fire: a trail drawn along the doll for a second.
  ASSERT_TRUE(driver->click("Tools/Fire"));
  driver->pressAt(dollOnScreen());
  for (int i = 0; i < 60; ++i) driver->moveTo(dollOnScreen());
  driver->releaseAt(dollOnScreen());
  EXPECT_EQ(GameData::QZD_ToolThunder.Get(), 5);
  EXPECT_EQ(GameData::QZD_ToolFire.Get(), 4);

  // The resting doll is frozen and offered the mystery spell.
  ASSERT_TRUE(runUntil([&] { return shown("MysterySpell/Panel"); }, 90)) << "no mystery panel on the rest";
  EXPECT_EQ(engine().time().timeScale, 0);
  EXPECT_FALSE(game.IsCompleted());
  ASSERT_TRUE(driver->click("MysterySpell/Panel/Window/Spin"));
  ASSERT_TRUE(runUntil([&] { return !shown("MysterySpell/Panel"); }, 12));
  const int outcome = Tools::instanse->finalIndex;
  const bool cast = outcome == 0   ? !engine().findComponents<Tornado>().empty()
                    : outcome == 1 ? Tools::instanse->bombs.size() == 6
                                   : !engine().findComponents<RainTrap>().empty();
  EXPECT_TRUE(cast) << "outcome " << outcome;
  EXPECT_GT(engine().time().timeScale, 0);

  // The doll rests again and the results follow.
  ASSERT_TRUE(runUntil([&] { return resultsUp(); }, 90)) << "the run never ended after the spell";
  EXPECT_TRUE(game.IsCompleted());

  // The next run shows what is left.
  EndScreen* results = engine().findComponent<EndScreen>();
  ui::Button* restart = results->_restartButton.get();
  ASSERT_NE(restart, nullptr);
  ASSERT_TRUE(runUntil([&] { return restart->gameObject().activeInHierarchy(); }, 3));
  driver->seconds(0.8);
  auto* rt = restart->gameObject().getComponent<ui::RectTransform>();
  driver->clickAt(rt->localToScreen(rt->rect().center()));
  ASSERT_TRUE(runUntil([&] { return inScene("Game") && Game::Instanse && Game::Instanse.get() != &game; }, 5));
  driver->seconds(1.0);
  EXPECT_EQ(textOf("Tools/Thunder/Count"), "x5");
  EXPECT_EQ(textOf("Tools/Fire/Count"), "x4");
  EXPECT_EQ(textOf("Tools/Hole/Count"), "x5");
}
