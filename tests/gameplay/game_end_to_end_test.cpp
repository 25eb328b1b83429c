// The whole game, headless, on its own resources and an injected clock: from the first scene to
// the menu, a click on the first level, the play button held and released, the run to the
// results screen (coins paid, the level record stored, the run record handed over), and a new
// run from the results screen.
#include <gtest/gtest.h>

#include <cmath>

#include "core/app.h"
#include "core/game_data.h"
#include "core/user_data.h"
#include "screens/end_screen.h"
#include "core/loading.h"
#include "run/game.h"
#include "gameplay/score_panel.h"
#include "hazards/level.h"
#include "records/dismount_data.h"
#include "ui/button.h"
#include "ui/rect_transform.h"
#include "whole_game_fixture.h"
#include "support/menu_hub.h"

namespace {

struct EndToEndTest : whole_game_test::WholeGameTest {
  EndToEndTest() : WholeGameTest("end-to-end") {}
};

}  // namespace

TEST_F(EndToEndTest, FromTheFirstSceneToAFinishedRunAndANewOne) {
  host->start();
  ASSERT_TRUE(runUntil([&] { return inScene("Menu"); }, 10));
  ASSERT_FALSE(App::LevelNames().empty());
  const std::string level = App::LevelNames().front();
  EXPECT_TRUE(App::UserData().GetItemBuyStatus(level));  // the first level is free
  const int coinsBefore = App::UserData().Coins().Value();
  const int goalBefore = App::UserData().GoalIndex().Value();

  // The menu's level list starts a run on the level.
  ASSERT_TRUE(menu_hub::PlayLevel(*driver, level));
  ASSERT_TRUE(runUntil([&] { return inScene("Game") && Game::Instanse; }, 5));
  Game& game = *Game::Instanse.get();
  EXPECT_EQ(App::CurrentLevelName(), level);
  EXPECT_EQ(game.Level()->Name, level);
  driver->seconds(1.0);  // the HUD slides in

  // Hold the play button for a moment, then let go on it.
  ASSERT_TRUE(driver->press("GameHud/Play"));
  driver->seconds(0.4);
  ASSERT_TRUE(driver->release("GameHud/Play"));
  ASSERT_TRUE(game.IsRunning());

  // The doll comes to rest, the countdown runs out and the results screen pays.
  EndScreen* results = engine().findComponent<EndScreen>();
  auto resultsUp = [&] {
    EndScreen* r = engine().findComponent<EndScreen>();
    return r && r->gameObject().activeInHierarchy();
  };
  ASSERT_TRUE(runUntil(resultsUp, 90)) << "the run never ended";
  results = engine().findComponent<EndScreen>();
  ASSERT_NE(results, nullptr);
  EXPECT_TRUE(game.IsCompleted());
  const int score = game.ScorePanel()->Score();
  EXPECT_GT(score, 0);
  const int paid = results->getGold;
  EXPECT_EQ(paid, 2 * static_cast<int>(std::nearbyint(static_cast<double>(static_cast<float>(score) * 0.03f))));
  // A goal the run completed pays its reward on top.
  const bool goalDone = App::UserData().GoalIndex().Value() == goalBefore + 1;
  const int goalReward = goalDone ? App::Goals().at(static_cast<size_t>(goalBefore)).Reward() : 0;
  EXPECT_EQ(App::UserData().Coins().Value(), coinsBefore + paid + goalReward);
  EXPECT_EQ(App::UserData().GetLevelRecord(level), score);
  ASSERT_TRUE(App::ReplayData().has_value());
  EXPECT_EQ(App::ReplayData()->LevelName, level);
  EXPECT_EQ(App::ReplayData()->Score, score);
  EXPECT_EQ(App::UserData().GetLevelProgess(level), 25);

  // A new run from the results screen: the same level, ready to aim.
  ui::Button* restart = results->_restartButton.get();
  ASSERT_NE(restart, nullptr);
  ASSERT_TRUE(runUntil([&] { return restart->gameObject().activeInHierarchy(); }, 3));
  driver->seconds(0.8);  // its entrance
  auto* rt = restart->gameObject().getComponent<ui::RectTransform>();
  driver->clickAt(rt->localToScreen(rt->rect().center()));
  ASSERT_TRUE(runUntil([&] { return inScene("Game") && Game::Instanse && Game::Instanse.get() != &game; }, 5));
  Game& again = *Game::Instanse.get();
  driver->seconds(1.0);
  EXPECT_EQ(again.Level()->Name, level);
  EXPECT_FALSE(again.IsRunning());
  EXPECT_FALSE(again.IsCompleted());
  EXPECT_EQ(again.ScorePanel()->BestScore(), score);
}
