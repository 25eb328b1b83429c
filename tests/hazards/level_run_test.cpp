// A run on every shipped level with the game scene's own set-up, headless and without drawing:
// the first doll on each vehicle whose rider the courses are tuned to throw (the first vehicle of
// the shop, the scooter and the drone), launched at full power. The rider must let go of the
// vehicle and come to rest (or the run end) within 30 s of game time, and the log must stay free
// of warnings and errors.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "built_in_levels.h"
#include "core/app.h"
#include "host/game_host.h"
#include "core/scene_files.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "core/loading.h"
#include "core/music_manager.h"
#include "gameplay/doll.h"
#include "run/game.h"
#include "hazards/level.h"
#include "hazards/start_dismount.h"
#include "io/data_folder.h"
#include "physics/world.h"
#include "prefs/process_store.h"
#include "support/temp_dir.h"
#include "tween/tweens.h"
#include "ui/ui_system.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kRunLimit = 30.0;  // seconds of game time from the launch
constexpr const char* kFirstVehicle = "FirstVehicle";  // the shop's first vehicle other than on foot

// The game's systems on its own resources, minus the window and the drawing.
// (level, vehicle)
class LevelRunTest : public ::testing::TestWithParam<std::tuple<std::string, std::string>> {
 protected:
  LevelRunTest() {
    engine::log::resetOnce();
    io::setDataFolder(dir_.path() / "files");
    prefs::openStore(dir_.path() / "prefs.json");
    App::ResetForTests();
    Game::Clear();
    Game::_dollName.clear();
    Game::SeedForTests = 7;
    Level::SpawnIds().clear();
    StartDismountEvent().clear();
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{.clock = &clock_});
    tweens_ = std::make_unique<tween::Tweens>(*engine_);
    world_ = std::make_unique<physics::World>(*engine_);
    ui_ = std::make_unique<ui::UiSystem>(*engine_);
    RegisterGameComponents(*engine_);
    RegisterSceneFiles(*engine_);
  }
  ~LevelRunTest() override {
    engine_->shutdown();
    ui_.reset();
    world_.reset();
    tweens_.reset();
    engine_.reset();
    MusicManager::ResetForTests();
    Game::Clear();
    Game::_dollName.clear();
    Game::SeedForTests.reset();
    Level::SpawnIds().clear();
    StartDismountEvent().clear();
    App::ResetForTests();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->runFrame(kFrame);
  }

  testing_support::TempDir dir_{"level-run"};
  engine::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<tween::Tweens> tweens_;
  std::unique_ptr<physics::World> world_;
  std::unique_ptr<ui::UiSystem> ui_;
};

TEST_P(LevelRunTest, TheRiderIsThrownAndComesToRest) {
  engine::log::Capture log;
  App::Init();
  ASSERT_FALSE(App::DollNames().empty());
  const auto& [levelName, vehicle] = GetParam();
  std::string wanted = vehicle;
  if (wanted == kFirstVehicle)
    for (const std::string& v : App::VehicleNames())
      if (v != "None") {
        wanted = v;
        break;
      }
  ASSERT_NE(wanted, kFirstVehicle) << "no vehicle in the catalogue";
  App::CurrentLevelName() = levelName;
  Game::_dollName = App::DollNames().front();
  Game::_vehicleName = wanted;
  engine_->loadScene("Game");
  for (int i = 0; i < 300 && !(Game::Instanse && !Loading::IsVisible()); ++i) frames(1);
  ASSERT_TRUE(Game::Instanse) << "no game scene";
  frames(90);  // the second frame of set-up and the HUD's entrance
  Game& game = *Game::Instanse.get();
  ASSERT_NE(game.Level(), nullptr);
  ASSERT_EQ(game.Level()->Name, levelName);
  ASSERT_NE(game.Doll(), nullptr);
  ASSERT_NE(game.Vehicle(), nullptr);

  game.StartSimulation(1.0f);
  ASSERT_TRUE(game.IsRunning());
  const double start = engine_->time().time;
  bool letGo = false, rested = false;
  while (engine_->time().time - start < kRunLimit && engine_->time().timeScale > 0) {
    frames(1);
    ::Doll* doll = game.Doll();
    if (!doll) break;
    letGo = letGo || doll->LeftVehicle() || (doll->IsSimulating && !doll->CheckHolders());
    if (letGo && (game.IsCountingDown() || game.IsCompleted())) {
      rested = true;
      break;
    }
  }
  EXPECT_TRUE(letGo) << "the rider never let go of the vehicle";
  EXPECT_TRUE(rested) << "no rest within " << kRunLimit << " s of game time";
  for (auto& line : log.lines())
    if ((line.level == engine::log::Level::Warn || line.level == engine::log::Level::Error) && !level_content::NotTheLevels(line.text))
      ADD_FAILURE() << line.text;
}

INSTANTIATE_TEST_SUITE_P(LevelsRenew, LevelRunTest,
                         ::testing::Combine(::testing::ValuesIn(level_content::BuiltInLevelNames()),
                                            ::testing::Values(std::string(kFirstVehicle), std::string("Scooter"),
                                                              std::string("Drone"))),
                         [](const ::testing::TestParamInfo<LevelRunTest::ParamType>& p) {
                           return level_content::LevelTestName()({std::get<0>(p.param), p.index}) +
                                  level_content::LevelTestName()({std::get<1>(p.param), p.index});
                         });

}  // namespace
