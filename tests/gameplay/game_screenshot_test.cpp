// Headless pictures of a run on the first level, as a player sees it: aiming with the HUD and
// the doll on its vehicle, the crash in mid-run, and the results screen. Saved in the test's
// temp folder, and into the folder named by STICKFALL_SCREENSHOTS when a developer sets it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "core/app.h"
#include "core/user_data.h"
#include "screens/end_screen.h"
#include "core/loading.h"
#include "gameplay/doll.h"
#include "run/game.h"
#include "io/atomic_file.h"
#include "render/png.h"
#include "render/window.h"
#include "ui/rect_transform.h"
#include "whole_game_fixture.h"
#include "support/screenshot.h"

namespace {

struct GameScreenshotTest : whole_game_test::WholeGameTest {
  GameScreenshotTest() : WholeGameTest("game-shots") {}

  // Saves the last frame and returns it decoded.
  std::optional<render::Image> shot(const std::string& name) {
    auto img = testing_support::saveShot(host->window(), dir.path(), name);
    EXPECT_TRUE(img) << name;
    return img;
  }
  // The colour at a widget's centre in a picture.
  engine::Color colourAt(const render::Image& img, const std::string& path) {
    auto c = driver->centerOf(path);
    if (!c) return {};
    float sx = static_cast<float>(img.width) / static_cast<float>(engine().screenWidth());
    float sy = static_cast<float>(img.height) / static_cast<float>(engine().screenHeight());
    return img.color(static_cast<int>(c->x * sx), static_cast<int>(c->y * sy));
  }
};

}  // namespace

TEST_F(GameScreenshotTest, AimingTheCrashAndTheResults) {
  App::Init();
  UserData& user = App::UserData();
  user.BackGroundColor().Set(2);
  user.GroundColor().Set(8);
  user.ParallaxElement().Set(1);
  user.SetAndSaveItemBuyStatus("GoKart", true);
  App::CurrentLevelName() = App::LevelNames().front();
  Game::_dollName = "Stickman";
  Game::_vehicleName = "GoKart";
  host->start("Game");
  ASSERT_TRUE(runUntil([&] { return Game::Instanse && !Loading::IsVisible(); }, 5));
  Game& game = *Game::Instanse.get();
  driver->seconds(6.0);  // the HUD is in and the goal banner has gone

  auto aim = shot("game_aiming");
  ASSERT_TRUE(aim);
  engine::Color play = colourAt(*aim, "GameHud/Play");
  EXPECT_GT(play.r, 0.8f);  // the orange start button
  EXPECT_LT(play.b, 0.35f);

  ASSERT_TRUE(driver->press("GameHud/Play"));
  driver->seconds(game_tuning::kChargeSeconds);  // the bar at its top: full power
  ASSERT_TRUE(driver->release("GameHud/Play"));
  ASSERT_TRUE(game.IsRunning());
  // Mid-run: the doll has let go of the vehicle and is tumbling through the course.
  ASSERT_TRUE(runUntil([&] { return !game.Doll()->CheckHolders(); }, 10));
  driver->seconds(0.6);
  ASSERT_TRUE(shot("game_mid_run"));

  auto resultsUp = [&] {
    EndScreen* r = engine().findComponent<EndScreen>();
    return r && r->gameObject().activeInHierarchy();
  };
  ASSERT_TRUE(runUntil(resultsUp, 90));
  driver->seconds(2.0);  // the results' entrance
  ASSERT_TRUE(shot("game_results"));
}
