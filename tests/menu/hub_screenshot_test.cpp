// Pictures of the hub as a player sees it over the menu's sky, drawn headless: the hub itself and
// the hub with its options column open. STICKFALL_SCREENSHOTS names a folder to keep them in.
#include "hub_fixture.h"

namespace hub_test {
namespace {

struct HubScreenshotTest : HubTest {
  void SetUp() override {
    HubTest::SetUp();
    start(STICKFALL_RESOURCES, /*withWindow=*/true);
    user().Coins().SetAndSave(2600);
    prefs::store().setInt(main_screen_tuning::kLastLoginDayKey, 5);
    wall_.set(engine::LocalDateTime::fromCivil(2026, 1, 6, 14, 47, 54));
    services("2", "4");
    engine().instantiateJson(nlohmann::json::parse(
        R"({"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5, "background": "#8EC9EC"}]})"));
  }
  void shoot(const std::string& name) {
    driver().frames(2);
    std::filesystem::path p = screenshot(name);
    EXPECT_GT(std::filesystem::file_size(p), 20000u) << name;
  }
};

TEST_F(HubScreenshotTest, TheHub) {
  openHub({bareScreen("LevelsScreen"), bareScreen("CustomLevelsScreen"), bareScreen("CustomizationScreen"),
           bareScreen("StatisticsScreen"), {{"template", "UI/ReplaysScreen"}, {"name", "ReplaysScreen"}}});
  shoot("menu_hub");
}

TEST_F(HubScreenshotTest, TheHubWithItsOptionsOpen) {
  openHub({bareScreen("LevelsScreen"), bareScreen("CustomLevelsScreen"), bareScreen("CustomizationScreen"),
           bareScreen("StatisticsScreen"), {{"template", "UI/ReplaysScreen"}, {"name", "ReplaysScreen"}}});
  openOptions();
  shoot("menu_options_open");
}

TEST_F(HubScreenshotTest, AchievementsOverTheHub) {
  openHub();
  ASSERT_TRUE(driver().click(kHub + "Buttons/Archive"));
  driver().seconds(0.6);
  shoot("menu_hub_achievements");
}

}  // namespace
}  // namespace hub_test
