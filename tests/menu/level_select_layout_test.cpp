// The level list, its gift pop-up, statistics, replays and customization as the player sees them at
// three screen shapes (16:9, 4:3, 19.5:9) in each text table: every text keeps its letters in its
// box and the panels stay on screen, clear of the wallet.
#include <gtest/gtest.h>

#include "core/app.h"
#include "core/sl.h"
#include "frontend/screen_boxes.h"
#include "menu/level_gift.h"
#include "menu/level_select_fixture.h"
#include "render/window.h"
#include "ui/text.h"

namespace level_select_test {
namespace {

using screen_boxes::Box;
using screen_boxes::inkBox;
using screen_boxes::inside;
using screen_boxes::overlap;
using screen_boxes::rectBox;

struct Shape {
  const char* name;
  int width, height;
};
constexpr Shape kShapes[] = {{"16:9", 1280, 720}, {"4:3", 1024, 768}, {"19.5:9", 1560, 720}};

struct LayoutTest : LevelSelectTest {
  void SetUp() override {}
  void open(const Shape& shape, const char* language) {
    sdk::resetAds();
    scripted_ = &sdk::installScriptedAds();
    engine::setWallClock(&wall_);
    start(STICKFALL_RESOURCES, /*withWindow=*/true, shape.width, shape.height);
    bootAds();
    Sl::ChangeLanguage(language);
  }
  // Every visible text under `root` draws inside its own box.
  void expectTextsInTheirBoxes(engine::GameObject& root) {
    ui::UiSystem::of(engine())->layout();
    for (ui::Text* t : root.getComponentsInChildren<ui::Text>()) {
      if (t->text.empty()) continue;
      EXPECT_TRUE(inside(inkBox(*t, window().text()), rectBox(t->gameObject()), 1)) << inkBox(*t, window().text());
    }
  }
  void expectOnScreen(engine::GameObject& g, const Shape& shape) {
    const Box screen{"screen", 0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
    EXPECT_TRUE(inside(rectBox(g), screen, 1)) << rectBox(g);
  }
};

TEST_F(LayoutTest, TheMenuScreensFitEveryShapeInEveryLanguage) {
  for (const char* language : {"en", "ru"})
    for (const Shape& shape : kShapes) {
      SCOPED_TRACE(std::string(language) + ", " + shape.name);
      open(shape, language);
      const auto& names = App::LevelNames();
      user().SetAndSaveLevelProgress(names[0], 100);
      user().SetAndSaveLevelRewardAD(names[0], true);
      user().SetAndSaveLevelGift(names[0], level_gift::kCoins);
      LevelSelectPanel& panel = levelList();
      driver().frames(2);
      for (size_t i = 0; i < 3; ++i) expectTextsInTheirBoxes(tile(panel, i).gameObject());
      expectTextsInTheirBoxes(*engine().find("MenuCanvas/LevelsScreen(Clone)/Coins"));
      panel.OpenLevelGift(level_gift::kCoins, names[0]);
      driver().frames(1);
      engine::GameObject* window = panel.panelGift->find("Window");
      expectOnScreen(*window, shape);
      expectTextsInTheirBoxes(*window);
      panel.CloseGift();

      // The wallet stays over every menu screen: the big panels sit below it.
      engine::GameObject* coins = wallet().gameObject().find("Coins");
      ASSERT_NE(coins, nullptr);
      engine::GameObject* stats = openScreen("UI/StatisticsScreen");
      expectOnScreen(*stats->find("Panel"), shape);
      EXPECT_FALSE(overlap(rectBox(*stats->find("Panel")), rectBox(*coins))) << rectBox(*coins);
      expectTextsInTheirBoxes(*stats);
      engine::GameObject* replays = openScreen("UI/ReplaysScreen");
      expectOnScreen(*replays->find("Panel"), shape);
      EXPECT_FALSE(overlap(rectBox(*replays->find("Panel")), rectBox(*coins))) << rectBox(*coins);
      engine::GameObject* custom = openScreen("UI/CustomizationScreen");
      expectOnScreen(*custom->find("Preview"), shape);
      expectOnScreen(*custom->find("Pickers"), shape);
      expectTextsInTheirBoxes(*custom);
    }
}

}  // namespace
}  // namespace level_select_test
