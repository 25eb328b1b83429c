// The menu scene in the whole game, headless (gameplay/whole_game_fixture.h): its controller, the
// objects of the attract loop and the first start of the process, which the tests set back.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "gameplay/whole_game_fixture.h"
#include "menu/main_menu.h"
#include "sdk/links.h"

namespace menu_scene_test {

struct MenuSceneTest : whole_game_test::WholeGameTest {
  explicit MenuSceneTest(const char* folder) : WholeGameTest(folder) {}

  void SetUp() override {
    WholeGameTest::SetUp();
    MainMenu::_firstTime = true;
  }
  void TearDown() override {
    sdk::setLinkOpener(nullptr);
    WholeGameTest::TearDown();
    MainMenu::_firstTime = true;
  }

  // Loads the menu scene directly and runs until it is up; nullptr when it never is.
  MainMenu* openMenu() {
    host->start("Menu");
    if (!runUntil([&] { return inScene("Menu") && MainMenu::Instance; }, 5)) return nullptr;
    return MainMenu::Instance.get();
  }
  // The live objects under the attract loop's pool, in the order made.
  std::vector<engine::GameObject*> pooled() {
    std::vector<engine::GameObject*> out;
    MainMenu* menu = MainMenu::Instance.get();
    engine::GameObject* pool = menu ? menu->poolObjectMenu.get() : nullptr;
    if (!pool) return out;
    for (const auto& child : pool->children())
      if (child->alive()) out.push_back(child.get());
    return out;
  }
  double now() { return engine().time().time; }
};

}  // namespace menu_scene_test
