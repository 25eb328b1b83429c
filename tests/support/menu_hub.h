#pragma once
// The menu scene's hub for tests that click through the menu: waits until the hub is the shown
// screen (the menu's controller shows it when the scene starts), its buttons are wired and the
// daily rewards a first start opens are closed.
#include "engine/engine.h"
#include "frontend/menu_screens_manager.h"
#include "menu/level_scroll_element.h"
#include "menu/level_select_panel.h"
#include "menu/levels_screen.h"
#include "menu/main_screen.h"
#include "ui/button.h"
#include "ui/rect_transform.h"
#include "ui/ui_system.h"
#include "ui/test_driver.h"

namespace menu_hub {

inline const std::string kHub = "MenuCanvas/MainScreen/";
inline const std::string kButtons = "MenuCanvas/MainScreen/Buttons/Row/";

// True once the hub is up; shows it through the screen manager if nothing has yet.
inline bool Open(ui::TestDriver& driver) {
  MenuScreensManager* screens = MenuScreensManager::Instanse.get();
  if (!screens) return false;
  if (!MainScreen::instance || !MainScreen::instance->gameObject().activeInHierarchy()) screens->Show<MainScreen>();
  driver.seconds(1);  // its start waits a frame, then the entrance slides in
  // A first start opens the daily rewards over the hub: the player closes them.
  if (engine::GameObject* daily = engine::Engine::current().find("MenuPopups/DailyReward"); daily && daily->activeInHierarchy()) {
    driver.click("MenuPopups/DailyReward/Panel/Close");
    driver.seconds(0.5);
  }
  return MainScreen::instance && MainScreen::instance->gameObject().activeInHierarchy();
}

// From the hub to a run: Play opens the level list, and the level's tile starts it (the tile's
// play button where the player sees it; tiles share their widget names, so not by path).
inline bool PlayLevel(ui::TestDriver& driver, const std::string& level) {
  if (!Open(driver)) return false;
  if (!driver.click(kButtons + "Play")) return false;
  driver.seconds(1);
  LevelsScreen* screen = LevelsScreen::instance.get();
  if (!screen || !screen->_levelSelectPanel) return false;
  for (auto& h : screen->_levelSelectPanel->scrollElementsList) {
    ScrollElement* tile = h.get();
    if (!tile || tile->Name != level || !tile->btnPlay) continue;
    ui::UiSystem::of(engine::Engine::current())->layout();
    ui::RectTransform* rt = ui::rectOf(tile->btnPlay->gameObject());
    if (!rt || !tile->btnPlay->gameObject().activeInHierarchy()) return false;
    driver.clickAt(rt->localToScreen(rt->rect().center()));
    return true;
  }
  return false;
}

}  // namespace menu_hub
