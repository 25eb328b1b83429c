// The simulated match through the real game, headless: from the first scene to the menu, the
// PvP popup, a typed name and Challenge, the match played to its result table, and home again.
// Pictures of each stage are saved in the test's temp folder, and into the folder named by
// STICKFALL_SCREENSHOTS when a developer sets it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/app.h"
#include "core/game_data.h"
#include "core/user_data.h"
#include "core/loading.h"
#include "gameplay/doll.h"
#include "gameplay/whole_game_fixture.h"
#include "prefs/process_store.h"
#include "render/window.h"
#include "run/game.h"
#include "ui/input_field.h"
#include "support/menu_hub.h"

namespace {

struct MatchEndToEndTest : whole_game_test::WholeGameTest {
  MatchEndToEndTest() : WholeGameTest("match-shots") {}
  void shot(const std::string& name) {
    EXPECT_TRUE(host->window().saveScreenshot(dir / (name + ".png")));
    if (const char* keep = std::getenv("STICKFALL_SCREENSHOTS"); keep && *keep)
      host->window().saveScreenshot(std::filesystem::path(keep) / (name + ".png"));
  }
  bool shown(const std::string& path) {
    engine::GameObject* g = engine().find(path);
    return g && g->activeInHierarchy();
  }
  bool inScene(const std::string& name) { return engine().activeSceneName() == name && !Loading::IsVisible(); }
};

TEST_F(MatchEndToEndTest, FromTheMenuThroughAMatchToTheResultAndBack) {
  host->start("First");
  ASSERT_TRUE(runUntil([&] { return inScene("Menu"); }, 20));
  // The player rides the kart, as in the run pictures.
  App::UserData().SetAndSaveItemBuyStatus("GoKart", true);
  Game::_vehicleName = "GoKart";
  driver->seconds(1);
  ASSERT_TRUE(menu_hub::Open(*driver));
  ASSERT_TRUE(driver->click(menu_hub::kButtons + "PvP"));
  driver->seconds(0.6);
  auto* field = engine().find("MenuPopups/FindMatch/Window/NameField")->getComponent<ui::InputField>();
  field->setText("Ann");
  ASSERT_TRUE(driver->click("MenuPopups/FindMatch/Window/Challenge"));
  driver->seconds(0.8);
  EXPECT_TRUE(shown("MenuPopups/FindMatch/Window/Searching"));
  shot("match_popup_searching");

  ASSERT_TRUE(runUntil([&] { return inScene("Game") && Game::Instanse; }, 10));
  Game& game = *Game::Instanse.get();
  driver->seconds(2);
  ASSERT_NE(game.DollFake(), nullptr);
  shot("match_start");

  ASSERT_TRUE(driver->press("GameHud/Play"));
  driver->seconds(0.5);
  ASSERT_TRUE(driver->release("GameHud/Play"));
  ASSERT_TRUE(runUntil([&] { return game.isStartSimulateFakeDoll; }, 15));
  driver->seconds(1.5);
  shot("match_mid");

  ASSERT_TRUE(runUntil([&] { return shown("EndScreenFake"); }, 120));
  driver->seconds(1.5);
  shot("match_result");
  EXPECT_TRUE(shown("EndScreenFake/Window/P1/Win") != shown("EndScreenFake/Window/P2/Win"));

  ASSERT_TRUE(driver->click("EndScreenFake/Window/Home"));
  ASSERT_TRUE(runUntil([&] { return inScene("Menu"); }, 10));
  EXPECT_EQ(GameData::nameDoll.Get(), "Ann");
}

}  // namespace
