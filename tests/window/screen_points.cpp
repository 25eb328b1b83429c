/*
 * Runs the menu and then the game scene in a headless host inside the calling process, and reads
 * off the boxes where the widgets come to rest. The steps follow a player's path, since each
 * screen must be shown and laid out before its boxes mean anything. App's state is global, so it
 * is reset before the host is made and again after it is gone.
 */
#include "window/screen_points.h"

#include <stdexcept>

#include "core/app.h"
#include "frontend/menu_screens_manager.h"
#include "menu/level_select_panel.h"
#include "menu/levels_screen.h"
#include "screens/scroll_element.h"
#include "ui/button.h"
#include "host/game_host.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "support/temp_dir.h"
#include "ui/ui_system.h"

namespace window_test {

namespace {

screen_boxes::Box box(engine::Engine& engine, const std::string& path) {
  engine::GameObject* g = engine.find(path);
  if (!g) throw std::runtime_error("the layout has no " + path);
  return screen_boxes::rectBox(*g);
}

}  // namespace

ScreenPoints screenPoints(int width, int height) {
  testing_support::TempDir dir("window-layout");
  engine::ManualClock clock;
  // Declared outside the block below, so the boxes outlive the host, which is destroyed at the
  // block's end. The folder and the clock are declared earlier because the host uses both until
  // then.
  ScreenPoints points;
  {
    App::ResetForTests();
    GameHost host(GameOptions{.dataDir = dir.path() / "files", .headless = true, .clock = &clock});
    engine::Engine& engine = host.engine();
    // The size is set before any scene loads, so the boxes are computed for the requested width
    // and height.
    engine.setScreenSize(width, height);
    App::Init();
    if (App::LevelNames().empty()) throw std::runtime_error("no built-in level");
    points.firstLevel = App::LevelNames().front();
    host.start("Menu");
    // 240 steps of 1/60 s are four seconds of game time.
    engine.runFrames(240, 1.0 / 60);  // the hub's entrance slides its buttons in
    // Brings the boxes up to date with what the last frames moved or showed; the same call comes
    // before each later group of reads.
    ui::UiSystem::of(engine)->layout();
    points.dailyClose = box(engine, "MenuPopups/DailyReward/Panel/Close");
    points.hubPlay = box(engine, "MenuCanvas/MainScreen/Buttons/Row/Play");
    // The popup's own box has been read by now; hiding it leaves the menu as it is once a player
    // has closed it.
    if (engine::GameObject* daily = engine.find("MenuPopups/DailyReward")) daily->setActive(false);
    if (!MenuScreensManager::Instanse) throw std::runtime_error("the menu has no screen manager");
    MenuScreensManager::Instanse->Show<LevelsScreen>();
    engine.runFrames(60, 1.0 / 60);
    ui::UiSystem::of(engine)->layout();
    LevelsScreen* levels = LevelsScreen::instance.get();
    if (!levels || !levels->_levelSelectPanel || levels->_levelSelectPanel->scrollElementsList.empty())
      throw std::runtime_error("the level list has no tiles");
    ScrollElement* first = levels->_levelSelectPanel->scrollElementsList.front().get();
    if (!first || !first->btnPlay) throw std::runtime_error("the first tile has no play button");
    points.level = screen_boxes::rectBox(first->btnPlay->gameObject());
    // Chosen before the scene loads, so that the Game scene opens on the level whose tile was
    // measured.
    App::CurrentLevelName() = points.firstLevel;
    engine.loadScene("Game");
    engine.runFrames(30, 1.0 / 60);
    ui::UiSystem::of(engine)->layout();
    points.play = box(engine, "GameHud/Play");
    points.powerBar = box(engine, "GameHud/PowerBar");
    points.pause = box(engine, "GameHud/Pause");
    points.character = box(engine, "GameHud/Character");
    // The results screen waits inactive until a run ends; shown, its buttons come to rest here.
    engine::GameObject* results = engine.find("EndScreen");
    if (!results) throw std::runtime_error("the game scene has no results screen");
    results->setActive(true);
    ui::UiSystem::of(engine)->layout();
    points.restart = box(engine, "EndScreen/Buttons/Restart");
  }
  App::ResetForTests();
  return points;
}

}  // namespace window_test
