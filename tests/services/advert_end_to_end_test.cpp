// The advert offers of the real scenes with the desktop advert stand-in, headless: a finished
// run's x4 button shows the simulated advert ("Close" pays nothing, "Finish" four times the run's
// coins, also while the game's time stands still), the free-coins window pays on "Finish", and
// the banner strip stands at the bottom during the run.
#include <gtest/gtest.h>

#include "core/app.h"
#include "core/user_data.h"
#include "screens/end_screen.h"
#include "screens/free_coins_window.h"
#include "run/game.h"
#include "gameplay/whole_game_fixture.h"
#include "sdk/ads.h"
#include "render/window.h"
#include "ui/button.h"
#include "ui/rect_transform.h"
#include "support/menu_hub.h"

// The free-coins window opens from its HUD button only after a few runs; the test opens it as
// that button does.
class GameTestAccess {
 public:
  static void OpenFreeCoins(Game& game) { game.OpenFreeCoins(); }
};

namespace {

constexpr const char* kPanel = "AdvertPanel(Clone)";
constexpr const char* kFinish = "AdvertPanel(Clone)/Stage/Buttons/Finish";
constexpr const char* kClose = "AdvertPanel(Clone)/Stage/Buttons/Close";

struct AdvertEndToEndTest : whole_game_test::WholeGameTest {
  AdvertEndToEndTest() : WholeGameTest("advert-end-to-end") {}

  bool bannerDuringRun = false;
  bool panelUp() { return engine().find(kPanel) != nullptr; }
  void clickButton(ui::Button* b) {
    auto* rt = b->gameObject().getComponent<ui::RectTransform>();
    driver->clickAt(rt->localToScreen(rt->rect().center()));
  }
  bool finishInteractable() {
    engine::GameObject* g = engine().find(kFinish);
    ui::Button* b = g ? g->getComponent<ui::Button>() : nullptr;
    return b && b->interactable();
  }
  // Runs a fresh run on the first level to its results screen.
  EndScreen* playToResults() {
    if (!runUntil([&] { return inScene("Menu"); }, 10)) return nullptr;
    if (!menu_hub::PlayLevel(*driver, App::LevelNames().front())) return nullptr;
    if (!runUntil([&] { return inScene("Game") && Game::Instanse; }, 5)) return nullptr;
    driver->seconds(1.0);
    if (!driver->press("GameHud/Play")) return nullptr;
    driver->seconds(0.4);
    if (!driver->release("GameHud/Play")) return nullptr;
    driver->seconds(1.0);
    bannerDuringRun = engine().find("AdvertBanner(Clone)") != nullptr;
    host->window().saveScreenshot(STICKFALL_BINARY_DIR "/advert_banner_in_run.png");
    auto resultsUp = [&] {
      EndScreen* r = engine().findComponent<EndScreen>();
      return r && r->gameObject().activeInHierarchy();
    };
    if (!runUntil(resultsUp, 90)) return nullptr;
    driver->seconds(1.5);  // the entrances
    return engine().findComponent<EndScreen>();
  }
};

TEST_F(AdvertEndToEndTest, TheRunBonusAndTheFreeCoinsArePaidForAWatchedAdvert) {
  host->start();
  EndScreen* results = playToResults();
  ASSERT_NE(results, nullptr);
  ASSERT_TRUE(sdk::ads().isInitialized());
  EXPECT_TRUE(bannerDuringRun) << "the run start shows the banner";
  EXPECT_EQ(engine().find("AdvertBanner(Clone)"), nullptr) << "the end of the run hides it";
  ui::Button* watch = results->_watchAdsButton.get();
  ASSERT_NE(watch, nullptr);
  ASSERT_TRUE(watch->gameObject().activeInHierarchy());
  const int gold = results->getGold;
  ASSERT_GT(gold, 0);
  const int coins = App::UserData().Coins().Value();

  // "Close" ends the advert early: nothing is paid and the offer stays.
  clickButton(watch);
  ASSERT_TRUE(runUntil([&] { return panelUp(); }, 1));
  EXPECT_FALSE(finishInteractable());  // the countdown runs first
  ASSERT_TRUE(driver->click(kClose));
  ASSERT_TRUE(runUntil([&] { return !panelUp(); }, 1));
  driver->seconds(0.5);
  EXPECT_EQ(App::UserData().Coins().Value(), coins);
  EXPECT_TRUE(watch->gameObject().activeInHierarchy());

  // Watched to the end with the game's time stopped: "Finish" pays four times the run's coins.
  driver->seconds(1.5);  // a new advert loads
  clickButton(watch);
  ASSERT_TRUE(runUntil([&] { return panelUp(); }, 1));
  engine().time().timeScale = 0;
  driver->seconds(2);
  ASSERT_TRUE(host->window().saveScreenshot(STICKFALL_BINARY_DIR "/advert_over_results.png"));
  ASSERT_TRUE(runUntil([&] { return finishInteractable(); }, 4));
  ASSERT_TRUE(driver->click(kFinish));
  driver->seconds(0.5);
  EXPECT_FALSE(panelUp());
  EXPECT_EQ(App::UserData().Coins().Value(), coins + 4 * gold);
  EXPECT_FALSE(watch->gameObject().activeInHierarchy());  // paid once
  engine().time().timeScale = 1;

  // The free-coins window of the next run pays its offer on "Finish".
  ui::Button* restart = results->_restartButton.get();
  ASSERT_NE(restart, nullptr);
  Game* first = Game::Instanse.get();
  clickButton(restart);
  ASSERT_TRUE(runUntil([&] { return inScene("Game") && Game::Instanse && Game::Instanse.get() != first; }, 5));
  driver->seconds(1.5);
  Game* game = Game::Instanse.get();
  ASSERT_NE(game, nullptr);
  GameTestAccess::OpenFreeCoins(*game);
  driver->seconds(0.5);
  FreeCoinsWindow* window = engine().findComponent<FreeCoinsWindow>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->IsVisible);
  const int before = App::UserData().Coins().Value();
  const int offered = FreeCoinsWindow::OfferedCoins(App::UserData().GoalIndex().Value());
  ASSERT_TRUE(driver->click("FreeCoins/Panel/Watch"));
  ASSERT_TRUE(runUntil([&] { return panelUp(); }, 1));
  ASSERT_TRUE(runUntil([&] { return finishInteractable(); }, 6));
  ASSERT_TRUE(driver->click(kFinish));
  driver->seconds(1.0);
  EXPECT_EQ(App::UserData().Coins().Value(), before + offered);
}

}  // namespace
