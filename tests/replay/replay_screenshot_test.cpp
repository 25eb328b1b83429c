// Headless pictures of the replay system as a player sees it: playback in mid-crash with its
// controls, the same with the controls hidden, the save dialog, and the saved-replay list. Saved
// in the test's temp folder, and into the folder named by STICKFALL_SCREENSHOTS when set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>

#include "core/app.h"
#include "core/user_data.h"
#include "screens/end_screen.h"
#include "frontend/message_box.h"
#include "run/game.h"
#include "gameplay/whole_game_fixture.h"
#include "io/atomic_file.h"
#include "render/png.h"
#include "render/window.h"
#include "replay/replay_manager.h"
#include "replay/replay_scene.h"
#include "replay/replay_select_panel.h"
#include "ui/button.h"
#include "support/menu_hub.h"
#include "support/screenshot.h"

namespace {

// Plays one run headless through to its results, opens its replay, and takes four pictures on the
// way to the saved-replay list. The steps form a chain: the replay scene is entered from the
// results screen, and the extra saves reuse the recording that App still holds. Pictures go
// through shot, which fails the test when none could be made, and colourAt then samples single
// pixels to prove that the controls are drawn or gone.
struct ReplayScreenshotTest : whole_game_test::WholeGameTest {
  ReplayScreenshotTest() : WholeGameTest("replay-shots") {}

  std::optional<render::Image> shot(const std::string& name) {
    auto img = testing_support::saveShot(host->window(), dir.path(), name);
    EXPECT_TRUE(img) << name;
    return img;
  }
  engine::Color colourAt(const render::Image& img, engine::Vec2 px) { return testing_support::colourAt(img, engine(), px); }
};

TEST_F(ReplayScreenshotTest, PlaybackControlsSaveDialogAndList) {
  App::Init();
  App::UserData().SetAndSaveItemBuyStatus("GoKart", true);
  App::CurrentLevelName() = App::LevelNames().front();
  Game::_dollName = "Stickman";
  Game::_vehicleName = "GoKart";
  host->start("Game");
  ASSERT_TRUE(runUntil([&] { return inScene("Game") && Game::Instanse; }, 5));
  driver->seconds(1.0);
  ASSERT_TRUE(driver->press("GameHud/Play"));
  driver->seconds(0.5);
  ASSERT_TRUE(driver->release("GameHud/Play"));
  // The component can be found while its object is still inactive, so both are checked before the
  // results count as up.
  auto resultsUp = [&] {
    EndScreen* r = engine().findComponent<EndScreen>();
    return r && r->gameObject().activeInHierarchy();
  };
  ASSERT_TRUE(runUntil(resultsUp, 90));
  driver->seconds(1.0);
  ASSERT_TRUE(driver->click("GameHudTop/Replay"));
  ASSERT_TRUE(runUntil([&] { return inScene("Replay") && ReplayScene::Instanse; }, 5));
  driver->seconds(1.2);
  ReplayScene& scene = *ReplayScene::Instanse.get();

  // Mid-crash: played a moment, then paused.
  ASSERT_TRUE(driver->click("ReplayHud/Controls/Play"));
  driver->seconds(1.6);
  ASSERT_TRUE(driver->click("ReplayHud/Controls/Play"));
  driver->seconds(0.2);
  // Left of the play button's white face: its orange.
  const engine::Vec2 play = *driver->centerOf("ReplayHud/Controls/Play") - engine::Vec2{38, 0};
  auto withControls = shot("replay_playback");
  ASSERT_TRUE(withControls);
  engine::Color orange = colourAt(*withControls, play);
  EXPECT_GT(orange.r, 0.8f);
  // Low blue is what tells the orange from the white face, which would also pass the red check.
  EXPECT_LT(orange.b, 0.4f);

  // This call toggles: the first hides the controls, the second further down brings them back
  // before the dialog opens.
  scene.ShowHideControls();
  driver->seconds(0.8);
  auto hidden = shot("replay_controls_hidden");
  ASSERT_TRUE(hidden);
  // Red minus blue ignores brightness: grey or white gives about 0, while an orange of 0.95 red
  // and 0.1 blue gives 0.85.
  EXPECT_LT(colourAt(*hidden, play).r - colourAt(*hidden, play).b, 0.5f) << "the play button is gone";
  scene.ShowHideControls();
  driver->seconds(0.8);

  scene.SaveDialog();
  driver->seconds(0.8);
  ASSERT_TRUE(MessageBox::IsShowing());
  driver->type("Gokart flip");
  driver->frames(2);
  ASSERT_TRUE(shot("replay_save_dialog"));
  MessageBox::Instance()->_okButton->click();
  driver->seconds(0.8);

  // More saved runs, one on foot, then the list in the menu.
  ASSERT_TRUE(App::ReplaysData().contains("Gokart flip"));
  struct Saved {
    const char* name;
    const char* level;
    const char* vehicle;
    int score;
  };
  const auto& levels = App::LevelNames();
  // The level pointers borrow from the strings in levels, so that list must not change during the
  // loop. An empty vehicle is the run on foot.
  for (const Saved& s : {Saved{"Long walk", levels.at(1).c_str(), "", 2140},
                         Saved{"Sled launch", levels.at(2).c_str(), "RocketSled", 18725},
                         Saved{"Quarry drop", levels.at(2).c_str(), "Buggy", 9310}}) {
    DismountData d(std::string("Stickman"), s.level, 0, s.vehicle, {}, s.score);
    // All three saves store the same recording; only the name and the dismount data differ.
    ASSERT_TRUE(ReplaySystem::ReplayManager::SaveReplay(s.name, App::Replay().get(), &d));
    App::ReplaysData().add(s.name, d);
  }
  App::SortReplaysData();
  ASSERT_TRUE(driver->click("ReplayHud/Exit"));
  ASSERT_TRUE(runUntil([&] { return inScene("Game") && Game::Instanse; }, 5));
  // Exit leads back to the Game scene, so the menu is loaded directly.
  host->engine().loadScene("Menu");
  ASSERT_TRUE(runUntil([&] { return inScene("Menu"); }, 5));
  driver->seconds(1.0);
  ASSERT_TRUE(menu_hub::Open(*driver));
  ASSERT_TRUE(driver->click(menu_hub::kButtons + "Replays"));
  driver->seconds(1.0);
  // One replay saved through the dialog plus the three added in the loop.
  ASSERT_EQ(engine().findComponent<ReplaySelectPanel>()->Elements().size(), 4u);
  ASSERT_TRUE(shot("replay_list"));
}

}  // namespace
