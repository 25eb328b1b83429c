// The menu's controller: what a menu start sets up, and the launches of a run, the level tiles'
// and the custom-level list's, including two taps within the overlay's fade.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/app.h"
#include "core/loading.h"
#include "core/user_data.h"
#include "core/music_manager.h"
#include "editor/custom_levels_screen.h"
#include "frontend/gui_shop.h"
#include "gameplay/camera_follow.h"
#include "gameplay/doll.h"
#include "hazards/level.h"
#include "menu/menu_scene_fixture.h"
#include "records/custom_level.h"
#include "render/camera.h"
#include "run/game.h"
#include "screens/scroll_element.h"

namespace menu_scene_test {
namespace {

// Loads of the game scene are counted through the engine's scene callback, which adds 1 for "Game"
// and 0 for other names. The callback holds this fixture, so it must not outlive the test.
struct MainMenuTest : MenuSceneTest {
  MainMenuTest() : MenuSceneTest("main-menu") {}
  int gameLoads = 0;
  void SetUp() override {
    MenuSceneTest::SetUp();
    engine().onSceneLoaded([this](const std::string& name) { gameLoads += name == "Game"; });
  }
};

TEST_F(MainMenuTest, AMenuStartPlaysTheMenuMusicAndColoursTheScene) {
  App::Init();
  // Saved before the menu opens, because the scene is coloured while it starts. The index 2 is
  // looked up in the same colour table below.
  App::UserData().BackGroundColor().SetAndSave(2);
  MainMenu* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  driver->frames(2);
  EXPECT_EQ(MainMenu::Instance.get(), menu);
  EXPECT_FALSE(MainMenu::_firstTime);
  ASSERT_TRUE(MusicManager::IsInited());
  EXPECT_FALSE(MusicManager::IsTimeScaleDepended());
  EXPECT_FLOAT_EQ(MusicManager::MusicVolume(), 1.0f);
  EXPECT_TRUE(MusicManager::IsMenuMusicPlaying);
  ASSERT_TRUE(menu->_cameraFollow && menu->_cameraFollow->Camera());
  EXPECT_EQ(menu->_cameraFollow->Camera()->backgroundColor(), App::BackGroundColors()[2]);
  ASSERT_TRUE(GuiShop::instance);
  ASSERT_TRUE(GuiShop::instance->ticket);
  EXPECT_FALSE(GuiShop::instance->ticket->activeSelf());
}

// The second tap arrives while the first launch is still fading in. It must replace the chosen
// level without starting another load, whether it names a built-in level or a custom one.
TEST_F(MainMenuTest, TwoLaunchesWithinTheFadeLoadTheGameOnceOnTheLevelTappedLast) {
  struct Case {
    const char* what;
    bool secondIsCustom;
  };
  for (Case c : {Case{"level, then level", false}, Case{"level, then custom level", true}}) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(openMenu(), nullptr);
    // Reset for each case, after the menu is open again, as the second case starts from the game
    // scene the first one ended in.
    gameLoads = 0;
    const auto& levels = App::LevelNames();
    auto custom = std::make_shared<CustomLevel>("Mine");
    custom->IsValid = true;
    // The launch has to put the time scale back to 1, or the run would start in slow motion.
    engine().time().timeScale = 0.2f;  // a crash of the loop in slow motion
    ScrollElement::LoadLevel(levels.at(0));
    // Short enough to stay within the fade; the next line stops the test if the overlay is not up,
    // since the second tap would then prove nothing.
    driver->seconds(0.1);
    ASSERT_TRUE(Loading::IsVisible());
    if (c.secondIsCustom) CustomLevelsScreen::LoadCustomLevel(custom);
    else ScrollElement::LoadLevel(levels.at(1));
    ASSERT_TRUE(runUntil([&] { return inScene("Game") && Game::Instanse; }, 5));
    // Extra time after the game is up, so that a second load queued behind the first would show in
    // the count.
    driver->seconds(0.5);
    EXPECT_EQ(gameLoads, 1);
    EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);
    if (c.secondIsCustom) {
      EXPECT_EQ(App::CurrentLevelName(), "Custom");
      EXPECT_EQ(App::CustomLevel(), custom);
    } else {
      EXPECT_EQ(App::CurrentLevelName(), levels.at(1));
      // A built-in level must leave no custom level set.
      EXPECT_EQ(App::CustomLevel(), nullptr);
      ASSERT_NE(Game::Instanse->Level(), nullptr);
      EXPECT_EQ(Game::Instanse->Level()->Name, levels.at(1));
    }
    // Gone with its scene: the launches are the tiles' own again.
    EXPECT_FALSE(MainMenu::Instance);
  }
}

}  // namespace
}  // namespace menu_scene_test
