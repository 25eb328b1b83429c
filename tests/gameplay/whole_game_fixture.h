// The whole game headless on its own resources, an injected clock and a fresh data folder, driven
// through the interface test driver. Runs are seeded so the same crash happens every time.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/app.h"
#include "host/game_host.h"
#include "engine/log.h"
#include "engine/wall_clock.h"
#include "core/loading.h"
#include "core/music_manager.h"
#include "prefs/process_store.h"
#include "run/game.h"
#include "screens/end_screen.h"
#include "support/temp_dir.h"
#include "ui/test_driver.h"

namespace whole_game_test {

constexpr double kFrame = 1.0 / 60.0;
constexpr uint32_t kRunSeed = 7;
constexpr int kNoTrialOffer = 1 << 20;  // runs between trial offers: more than any test plays

struct WholeGameTest : ::testing::Test {
  explicit WholeGameTest(const char* folder) : dir(folder) {}

  testing_support::TempDir dir;
  engine::ManualClock clock;
  // The local date and time: Monday 5 January 2026, 12:00:00.000 unless a test sets another
  // before the scene that reads it (the menu seeds its random numbers from the milliseconds).
  engine::ManualWallClock wall;
  std::unique_ptr<GameHost> host;
  std::unique_ptr<ui::TestDriver> driver;

  void SetUp() override {
    engine::log::resetOnce();
    App::ResetForTests();
    Game::Clear();
    Game::_dollName.clear();
    Game::SeedForTests = kRunSeed;
    // The advert stand-in fills only what the test asks for: a surprise interstitial or
    // app-open advert would cover the screen the test is clicking.
    std::filesystem::create_directories(dir.path() / "files");
    testing_support::writeText(dir.path() / "files" / "ads_settings.json", adsSettings());
    host = std::make_unique<GameHost>(GameOptions{.dataDir = dir.path() / "files", .headless = true, .clock = &clock,
                                                     .wallClock = &wall});
    // No trial offer covers the game scene's HUD unless a test asks for one.
    prefs::store().setInt("NumberShowReward", kNoTrialOffer);
    driver = std::make_unique<ui::TestDriver>(host->engine(), kFrame);
  }
  virtual std::string adsSettings() const {
    return R"({"ready": {"interstitial": false, "appOpen": false}, "startDelay": 0.2, "loadDelay": 0.2})";
  }
  void TearDown() override {
    driver.reset();
    host.reset();
    MusicManager::ResetForTests();
    Game::Clear();
    Game::_dollName.clear();
    Game::SeedForTests.reset();
    App::ResetForTests();
  }
  engine::Engine& engine() { return host->engine(); }
  // Frames until the condition holds; false when `limit` seconds of frames pass first.
  bool runUntil(const std::function<bool()>& done, double limit) {
    for (double t = 0; t < limit; t += kFrame) {
      if (done()) return true;
      driver->frames(1);
    }
    return done();
  }
  // In the game scene: the play button held a moment and let go once the HUD is in, then frames
  // until the results screen shows; false when the run does not end within `limit` seconds.
  bool launchAndWaitForResults(double limit = 90) {
    driver->seconds(1.0);  // the HUD slides in
    if (!driver->press("GameHud/Play")) return false;
    driver->seconds(0.4);
    if (!driver->release("GameHud/Play")) return false;
    return runUntil(
        [&] {
          EndScreen* r = engine().findComponent<EndScreen>();
          return r && r->gameObject().activeInHierarchy();
        },
        limit);
  }
  bool inScene(const std::string& name) {
    return engine().activeSceneName() == name && !Loading::IsVisible() && engine().pendingScene().empty();
  }
};

}  // namespace whole_game_test
