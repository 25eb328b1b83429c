// Headless pictures of the menu as a player sees it: the attract loop's doll on its vehicle, the
// crash with dolls raining down behind the hub, and the hub at three screen shapes. Saved in the
// test's temp folder, and into the folder named by STICKFALL_SCREENSHOTS when a developer sets it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "menu/main_screen.h"
#include "menu/menu_scene_fixture.h"
#include "prefs/store.h"
#include "render/window.h"

namespace menu_scene_test {
namespace {

struct MenuScreenshotTest : MenuSceneTest {
  MenuScreenshotTest() : MenuSceneTest("menu-shots") {}

  // A new host with a window of that size (the fixture's is 1280 x 720).
  void reopen(int width, int height) {
    driver.reset();
    host.reset();
    MainMenu::_firstTime = true;
    host = std::make_unique<GameHost>(GameOptions{.dataDir = dir.path() / "files", .headless = true, .width = width,
                                                  .height = height, .clock = &clock, .wallClock = &wall});
    driver = std::make_unique<ui::TestDriver>(host->engine(), whole_game_test::kFrame);
  }
  void shot(const std::string& name) {
    EXPECT_TRUE(host->window().saveScreenshot(dir.path() / (name + ".png")));
    if (const char* keep = std::getenv("STICKFALL_SCREENSHOTS"); keep && *keep)
      host->window().saveScreenshot(std::filesystem::path(keep) / (name + ".png"));
  }
};

TEST_F(MenuScreenshotTest, TheAttractLoopBehindTheHub) {
  // A millisecond whose cycle rides the buggy into the crates.
  wall.set(engine::LocalDateTime::fromCivil(2026, 1, 5, 12, 0, 0, 417));
  prefs::store().setInt(main_screen_tuning::kLastLoginDayKey, 4);  // played yesterday: no daily rewards over the hub
  ASSERT_NE(openMenu(), nullptr);
  ASSERT_TRUE(runUntil([&] { return pooled().size() == 3; }, 2));
  driver->seconds(1.2);
  shot("menu_attract_ride");
  driver->seconds(1.5);  // into the crates
  shot("menu_hub_over_crash");
  driver->seconds(4.5);
  shot("menu_attract_rain");
}

TEST_F(MenuScreenshotTest, TheHubAtThreeScreenShapes) {
  struct Shape {
    const char* name;
    int width, height;
  };
  for (Shape s : {Shape{"16x9", 1280, 720}, Shape{"4x3", 1024, 768}, Shape{"19.5x9", 1560, 720}}) {
    reopen(s.width, s.height);
    ASSERT_NE(openMenu(), nullptr) << s.name;
    driver->seconds(2.0);
    shot(std::string("menu_hub_") + s.name);
  }
}

}  // namespace
}  // namespace menu_scene_test
