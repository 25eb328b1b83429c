#pragma once
// The menu scene's hub for tests that click through the menu: waits until the hub is the shown
// screen (the menu's controller shows it when the scene starts), its buttons are wired and the
// daily rewards a first start opens are closed.
#include "engine/engine.h"
#include "frontend/menu_screens_manager.h"
#include "menu/main_screen.h"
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

}  // namespace menu_hub
