// The level list and the backdrop choices in the real game, headless: from the first scene
// through the hub to a bought level's run and back to the list, and a backdrop picked in the menu
// colouring the game scene.
#include <gtest/gtest.h>

#include "core/app.h"
#include "core/game_data.h"
#include "core/user_data.h"
#include "frontend/list_field.h"
#include "frontend/menu_screens_manager.h"
#include "gameplay/camera_follow.h"
#include "gameplay/whole_game_fixture.h"
#include "menu/customization_screen.h"
#include "menu/level_scroll_element.h"
#include "menu/level_select_panel.h"
#include "menu/levels_screen.h"
#include "menu/main_menu.h"
#include "menu/main_screen.h"
#include "menu/statistics_screen.h"
#include "render/camera.h"
#include "run/game.h"
#include "screens/end_screen.h"
#include "support/menu_hub.h"
#include "ui/button.h"
#include "ui/rect_transform.h"
#include "ui/ui_system.h"
#include "ui/text.h"

namespace {

struct MenuScreensEndToEndTest : whole_game_test::WholeGameTest {
  MenuScreensEndToEndTest() : WholeGameTest("menu-screens") {}
  void toMenu() {
    host->start("First");
    ASSERT_TRUE(runUntil([&] { return inScene("Menu"); }, 20));
    driver->seconds(0.5);
    ASSERT_TRUE(menu_hub::Open(*driver));  // the hub up, the first start's daily rewards closed
  }
  MenuScreensManager& screens() {
    // The menu canvas's own (the editor's list has another).
    engine::GameObject* canvas = engine().find("MenuCanvas");
    MenuScreensManager* m = canvas ? canvas->getComponent<MenuScreensManager>() : nullptr;
    if (!m) throw std::runtime_error("the menu has no screen manager");
    return *m;
  }
  LevelScrollElement& tileOf(const std::string& level) {
    LevelsScreen* s = LevelsScreen::instance.get();
    if (!s) throw std::runtime_error("no level list");
    for (auto& h : s->_levelSelectPanel->scrollElementsList)
      if (auto* t = dynamic_cast<LevelScrollElement*>(h.get()); t && t->Name == level) return *t;
    throw std::runtime_error("no tile for " + level);
  }
  // Taps a widget where the player sees it (tiles share their names, so not by path).
  bool clickWidget(engine::Component& widget) {
    ui::UiSystem::of(engine())->layout();
    ui::RectTransform* rt = ui::rectOf(widget.gameObject());
    if (!rt || !widget.gameObject().activeInHierarchy()) return false;
    driver->clickAt(rt->localToScreen(rt->rect().center()));
    return true;
  }
};

// The player's road: the menu with its attract loop running, the hub's Play, a level bought in its
// dialog and played to the results, and MENU back on the level list.
TEST_F(MenuScreensEndToEndTest, ALevelBoughtInTheListIsPlayedAndMenuReturnsToTheList) {
  toMenu();
  ASSERT_NE(MainMenu::Instance.get(), nullptr);
  engine::GameObject* pool = MainMenu::Instance->poolObjectMenu.get();
  ASSERT_NE(pool, nullptr);
  driver->seconds(6);  // the loop's doll rides off, the rain of dolls begins
  EXPECT_GT(pool->childCount(), 0u) << "the attract loop spawned nothing";

  // The cheapest level not owned, and just enough coins for it.
  std::string level;
  int price = 0;
  for (size_t i = 0; i < App::LevelNames().size(); ++i)
    if (!App::UserData().GetItemBuyStatus(App::LevelNames()[i])) {
      level = App::LevelNames()[i];
      price = App::LevelPrices()[i];
      break;
    }
  ASSERT_FALSE(level.empty());
  App::UserData().Coins().SetAndSave(price + 10);
  ASSERT_TRUE(driver->click(menu_hub::kButtons + "Play"));
  driver->seconds(1);
  ASSERT_NE(LevelsScreen::instance.get(), nullptr);
  EXPECT_EQ(screens().Current(), LevelsScreen::instance.get());
  EXPECT_EQ(LevelsScreen::instance->_levelSelectPanel->scrollElementsList.size(), App::LevelNames().size());
  LevelScrollElement& tile = tileOf(level);
  ASSERT_TRUE(tile.IsLocked());
  ASSERT_TRUE(clickWidget(*tile.btnBuy));
  driver->seconds(0.6);
  ASSERT_TRUE(driver->click("MessageBox(Clone)/Window/Buttons/Ok"));
  driver->seconds(0.7);
  EXPECT_TRUE(App::UserData().GetItemBuyStatus(level));
  EXPECT_EQ(App::UserData().Coins().Value(), 10);
  EXPECT_FALSE(tile.IsLocked());
  ASSERT_TRUE(clickWidget(*tile.btnPlay));
  ASSERT_TRUE(runUntil([&] { return inScene("Game") && Game::Instanse; }, 15));
  EXPECT_EQ(App::CurrentLevelName(), level);

  // The run, held and let go, to the results screen.
  ASSERT_TRUE(launchAndWaitForResults()) << "the run never ended";
  EndScreen* results = engine().findComponent<EndScreen>();
  ui::Button* menu = results->_menuButton.get();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(runUntil([&] { return menu->gameObject().activeInHierarchy(); }, 3));
  driver->seconds(0.8);  // the buttons' entrance
  ASSERT_TRUE(clickWidget(*menu));

  // MENU: the menu scene again, on the level list rather than the hub.
  ASSERT_TRUE(runUntil([&] { return inScene("Menu") && LevelsScreen::instance; }, 15));
  driver->seconds(1.5);
  ASSERT_NE(LevelsScreen::instance.get(), nullptr);
  EXPECT_TRUE(LevelsScreen::instance->gameObject().activeInHierarchy());
  EXPECT_EQ(screens().Current(), LevelsScreen::instance.get());
  EXPECT_FALSE(MainScreen::instance && MainScreen::instance->gameObject().activeInHierarchy());
  EXPECT_FALSE(tileOf(level).IsLocked());
}

TEST_F(MenuScreensEndToEndTest, ABackdropPickedInTheMenuColoursTheGameScene) {
  App::UserData().BackGroundColor().SetAndSave(1);
  toMenu();
  screens().Show<StatisticsScreen>();
  driver->seconds(0.7);
  screens().Show<CustomizationScreen>();
  driver->seconds(0.7);
  auto* screen = dynamic_cast<CustomizationScreen*>(screens().Current());
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->_backGroundField->Value(), 2);
  ASSERT_TRUE(clickWidget(*screen->_backGroundField->_nextButton));
  const engine::Color picked = App::BackGroundColors()[2];
  ASSERT_NE(screen->_camera.get(), nullptr) << "the menu's camera";
  EXPECT_EQ(screen->_camera->backgroundColor(), picked);
  // Back to the statistics: the choice is stored on the way.
  screens().ShowPrevious();
  driver->seconds(0.7);
  EXPECT_EQ(App::UserData().BackGroundColor().GetFromFile(), 2);

  ScrollElement::LoadLevel(App::LevelNames().front());
  ASSERT_TRUE(runUntil([&] { return inScene("Game") && Game::Instanse; }, 15));
  driver->seconds(0.5);
  CameraFollow* follow = engine().findComponent<CameraFollow>();
  ASSERT_NE(follow, nullptr);
  EXPECT_EQ(follow->Camera()->backgroundColor(), picked);
}

}  // namespace
