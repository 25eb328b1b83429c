#pragma once
// Tests of the menu's level list, statistics and customization screens: their own layouts under
// a canvas on the game's components and resources (windows_fixture.h), a fresh install per test,
// the wallet HUD, and the scripted advert stand-in behind a live services object, so every
// rewarded advert plays out as the test queues it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "core/game_data.h"
#include "core/user_data.h"
#include "frontend/gui_shop.h"
#include "menu/level_scroll_element.h"
#include "menu/level_select_panel.h"
#include "menu/levels_screen.h"
#include "meta/reward_fixture.h"
#include "prefs/process_store.h"
#include "prefs/store.h"
#include "ui/layout_file.h"

namespace level_select_test {

class LevelSelectTest : public reward_test::RewardTest {
 protected:
  void TearDown() override {
    reward_test::RewardTest::TearDown();
    LevelsScreen::instance.reset();
  }

  // A fresh install with a fresh advert stand-in; `noRewardedAdverts` makes every rewarded load
  // fail for the first minute.
  void restart(bool noRewardedAdverts = false) {
    sdk::resetAds();
    scripted_ = &sdk::installScriptedAds();
    if (noRewardedAdverts) scripted_->queueLoads(sdk::AdFormat::Rewarded, {false, false, false, false, false});
    start(STICKFALL_RESOURCES);
    bootAds();
  }
  // A screen of the menu under a canvas fitted to the screen's shape as the menu scene's is, shown,
  // after its first frame.
  engine::GameObject* openScreen(const std::string& layoutName) {
    engine::GameObject* canvas = engine().instantiateJson(nlohmann::json::parse(
        R"({"name": "MenuCanvas", "components": [{"type": "Canvas", "match": 0.5}, {"type": "CustomCanvasScalerMatch"}]})"));
    engine::GameObject* screen = ui::loadLayout(engine(), layoutName, canvas);
    EXPECT_NE(screen, nullptr) << layoutName;
    driver().frames(2);
    return screen;
  }
  // The wallet HUD, as the menu scene holds it.
  GuiShop& wallet() {
    engine::GameObject* g = layout("UI/GuiShop");
    driver().frames(1);
    return *g->getComponent<GuiShop>();
  }
  // The level list with its tiles built; the wallet's list is the level list.
  LevelSelectPanel& levelList() {
    GameData::stateScreen = StateScreen::Level;
    engine::GameObject* screen = openScreen("UI/LevelsScreen");
    LevelsScreen* s = screen ? screen->getComponent<LevelsScreen>() : nullptr;
    if (!s || !s->_levelSelectPanel) throw std::runtime_error("no level list");
    return *s->_levelSelectPanel;
  }
  static LevelScrollElement& tile(LevelSelectPanel& panel, size_t index) {
    auto* t = dynamic_cast<LevelScrollElement*>(panel.scrollElementsList.at(index).get());
    if (!t) throw std::runtime_error("no level tile " + std::to_string(index));
    return *t;
  }
  static bool shown(const engine::Component* c) { return c && c->gameObject().activeSelf(); }
  static bool shown(const engine::GameObject* g) { return g && g->activeSelf(); }
  static int storedAds(const std::string& level) {
    return prefs::store().getInt(std::string(level_tile_tuning::kAdsCountPrefix) + level, 0);
  }
  // Presses a button the way its click handlers see it.
  static void press(ui::Button& b) { b.onClick.emit(); }
};

}  // namespace level_select_test
