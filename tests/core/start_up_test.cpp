#include <gtest/gtest.h>

#include "core/app.h"
#include "core/game_data.h"
#include "host/game_host.h"
#include "engine/log.h"
#include "core/loading.h"
#include "support/temp_dir.h"
#include "ui/canvas_group.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The whole game, headless, on a temp data folder.
struct StartUpTest : ::testing::Test {
  testing_support::TempDir dir;
  engine::ManualClock clock;
  std::unique_ptr<GameHost> host;
  void SetUp() override {
    host = std::make_unique<GameHost>(GameOptions{.dataDir = dir.path() / "files", .headless = true, .clock = &clock});
    host->start();
    host->engine().runFrame(kFrame);  // builds "First"
  }
  engine::Engine& engine() { return host->engine(); }
  // Runs frames until the condition holds; returns the real seconds it took (or -1).
  double runUntil(const std::function<bool()>& done, double limit = 10) {
    for (double t = 0; t < limit; t += kFrame) {
      if (done()) return t;
      engine().runFrame(kFrame);
    }
    return -1;
  }
  float overlayAlpha() {
    auto* l = Loading::instance();
    auto* g = l ? l->gameObject().getComponent<ui::CanvasGroup>() : nullptr;
    return g ? g->alpha : -1;
  }
};

}  // namespace

TEST_F(StartUpTest, TheFirstSceneFillsTheNameListsAndReachesTheMenu) {
  EXPECT_EQ(engine().activeSceneName(), "First");
  EXPECT_EQ(GameData::listNameLevel, engine().resources().list("LevelsRenew"));
  EXPECT_EQ(GameData::listNameDoll, engine().resources().list("DollsRuvo"));
  for (auto& v : GameData::listNameVehicle) EXPECT_EQ(v.find("None"), std::string::npos);
  // Hub set-up and the overlay come at 2.5 s (0.5 s delay + 1 s fade + 1 s shown).
  double shown = runUntil([] { return Loading::IsVisible(); });
  EXPECT_NEAR(shown, 2.5, 2 * kFrame);
  double menu = runUntil([&] { return engine().activeSceneName() == "Menu"; });
  EXPECT_NEAR(menu, 0.25, 2 * kFrame);
  double hidden = runUntil([] { return !Loading::IsVisible(); });
  EXPECT_NEAR(hidden, 0.75, 2 * kFrame);
}

TEST_F(StartUpTest, TheOverlayKeepsItsTimingsAtAnyTimeScale) {
  runUntil([&] { return engine().activeSceneName() == "Menu" && !Loading::IsVisible(); });
  for (float scale : {1.0f, 0.0f, 0.2f}) {
    engine().time().timeScale = scale;
    int built = 0;
    Loading::Load("Menu", [&] { ++built; });
    EXPECT_TRUE(Loading::IsVisible());
    EXPECT_FLOAT_EQ(overlayAlpha(), 0);
    // Half-way through the fade-in.
    engine().runSeconds(0.125);
    EXPECT_NEAR(overlayAlpha(), 0.5, 0.1) << "scale " << scale;
    // A second request while the overlay shows is dropped: its action never runs.
    Loading::Load("First", [&] { built += 100; });
    double changed = runUntil([&] { return built > 0; });
    EXPECT_NEAR(changed, 0.125, 2 * kFrame) << "scale " << scale;
    EXPECT_EQ(built, 1);
    engine().runSeconds(0.5);  // the hold
    EXPECT_NEAR(overlayAlpha(), 1, 0.05);
    double gone = runUntil([] { return !Loading::IsVisible(); });
    EXPECT_NEAR(gone, 0.25, 3 * kFrame) << "scale " << scale;
    EXPECT_EQ(engine().activeSceneName(), "Menu");
  }
}
