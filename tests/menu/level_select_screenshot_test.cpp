// Headless pictures of the level list (owned, affordable, locked, advert-counting and gift-ready
// tiles), its gift pop-up, the statistics and the customization screens over the menu's course.
// The pictures land in the test's temp folder (and in STICKFALL_SCREENSHOTS when set); the checks
// make sure each shows what a player would see, not a blank frame.
#include <gtest/gtest.h>

#include "core/app.h"
#include "core/statistics_name.h"
#include "frontend/list_field.h"
#include "io/read_file.h"
#include "menu/customization_screen.h"
#include "menu/level_gift.h"
#include "menu/level_select_fixture.h"
#include "render/camera.h"
#include "render/png.h"
#include "ui/button.h"
#include "ui/scroll_rect.h"

namespace level_select_test {
namespace {

struct ScreenshotTest : LevelSelectTest {
  void SetUp() override {
    scripted_ = &sdk::installScriptedAds();
    engine::setWallClock(&wall_);
    start(STICKFALL_RESOURCES, /*withWindow=*/true);
    bootAds();
  }
  // The menu's course behind a dimmed backdrop, as the screen manager shows a screen.
  void backdrop() {
    user().BackGroundColor().Set(2);
    user().GroundColor().Set(2);
    engine().instantiateJson(nlohmann::json::parse(
        R"({"name": "Main Camera", "position": [146, 3, -10], "components": [{"type": "Camera", "orthographicSize": 7}]})"));
    engine::GameObject* level = engine().instantiate("LevelsRenew/Orchard");
    ASSERT_NE(level, nullptr);
    App::SetLevelColors(engine().findComponent<render::Camera>(), level);
    engine().instantiateJson(nlohmann::json::parse(R"({"name": "Back", "components": [{"type": "Canvas", "sortOrder": -1}],
      "children": [{"name": "Dim", "components": [{"type": "RectTransform", "anchor": "stretch", "size": [0, 0]},
                                                   {"type": "Image", "color": [0.08, 0.1, 0.16, 0.3]}]}]})"));
  }
  // Share of pixels of the picture that differ from its first pixel.
  double busy(const std::filesystem::path& png) {
    std::optional<std::string> bytes = io::readFile(png);
    EXPECT_TRUE(bytes);
    if (!bytes) return 0;
    auto img = render::png::decode(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    EXPECT_TRUE(img);
    if (!img) return 0;
    size_t differ = 0;
    const uint8_t* first = img->pixel(0, 0);
    for (int y = 0; y < img->height; ++y)
      for (int x = 0; x < img->width; ++x) {
        const uint8_t* p = img->pixel(x, y);
        if (std::abs(p[0] - first[0]) + std::abs(p[1] - first[1]) + std::abs(p[2] - first[2]) > 24) ++differ;
      }
    return static_cast<double>(differ) / (img->width * img->height);
  }
  // The five kinds of tile on the first five levels.
  void tileStates() {
    const auto& names = App::LevelNames();
    const auto& prices = App::LevelPrices();
    ASSERT_GE(names.size(), 6u);
    UserData& u = user();
    u.SetAndSaveItemBuyStatus(names[0], true);
    u.SetAndSaveLevelProgress(names[0], 100);  // gift ready
    u.SetAndSaveLevelGift(names[0], level_gift::kVehicle);
    u.SetAndSaveItemBuyStatus(names[1], true);
    u.SetAndSaveLevelProgress(names[1], 45);
    u.SetAndSaveLevelRewardAD(names[1], true);  // gift taken
    for (size_t i = 2; i < names.size(); ++i) u.SetAndSaveItemBuyStatus(names[i], false);
    u.Coins().SetAndSave(prices[2] + 50);  // level 2 affordable; 3 and on not
    prefs::store().setInt(std::string(level_tile_tuning::kAdsCountPrefix) + names[4], 1);
  }
};

TEST_F(ScreenshotTest, LevelSelect) {
  tileStates();
  backdrop();
  layout("UI/GuiShop");
  LevelSelectPanel& panel = levelList();
  driver().seconds(1.2);
  ASSERT_TRUE(shown(tile(panel, 0).iconCanClaim.get()));
  ASSERT_TRUE(tile(panel, 2).IsEnoughMoney() && tile(panel, 2).IsLocked());
  ASSERT_FALSE(tile(panel, 3).IsEnoughMoney());
  // Every one of the five is on screen.
  for (size_t i = 0; i < 5; ++i) {
    ui::RectTransform* rt = tile(panel, i).RectTransform.get();
    EXPECT_GE(rt->localToScreen({rt->rect().x, 0}).x, 0) << i;
    EXPECT_LE(rt->localToScreen({rt->rect().x + rt->rect().w, 0}).x, engine().screenWidth()) << i;
  }
  EXPECT_GT(busy(screenshot("menu_level_select")), 0.3);
  // The strip's far end: the dearest levels and the closing tile.
  panel.scrollRect->setHorizontalNormalizedPosition(1);
  driver().seconds(0.5);
  ui::RectTransform* soon = ui::rectOf(*panel._comingSoon);
  EXPECT_LE(soon->localToScreen({soon->rect().x + soon->rect().w, 0}).x, engine().screenWidth());
  EXPECT_GT(busy(screenshot("menu_level_select_end")), 0.3);
}

TEST_F(ScreenshotTest, LevelGift) {
  tileStates();
  backdrop();
  layout("UI/GuiShop");
  LevelSelectPanel& panel = levelList();
  driver().seconds(1.0);
  tap(*tile(panel, 0).getRewardFullLevel);
  ASSERT_TRUE(panel.GiftShown());
  driver().seconds(0.5);
  EXPECT_GT(busy(screenshot("menu_level_gift")), 0.3);
  panel.CloseGift();
  panel.OpenLevelGift(level_gift::kCoins, App::LevelNames()[0]);
  driver().frames(2);
  EXPECT_GT(busy(screenshot("menu_level_gift_coins")), 0.3);
}

TEST_F(ScreenshotTest, Statistics) {
  const int values[] = {37, 18250, 41, 962, 55, 23, 130, 171, 6, 88, 9, 412, 305, 74, 96};
  for (size_t i = 0; i < AllStatisticsNames.size(); ++i) user().SetStatistics(AllStatisticsNames[i], values[i]);
  backdrop();
  openScreen("UI/StatisticsScreen");
  driver().seconds(0.5);
  EXPECT_GT(busy(screenshot("menu_statistics")), 0.3);
}

TEST_F(ScreenshotTest, Customization) {
  backdrop();
  user().BackGroundColor().SetAndSave(4);
  user().GroundColor().SetAndSave(5);
  user().ParallaxElement().SetAndSave(3);
  engine::GameObject* g = openScreen("UI/CustomizationScreen");
  CustomizationScreen& s = *g->getComponent<CustomizationScreen>();
  press(*s._backGroundField->_nextButton);
  driver().seconds(0.5);
  EXPECT_GT(busy(screenshot("menu_customization")), 0.3);
}

}  // namespace
}  // namespace level_select_test
