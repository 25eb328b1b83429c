// The replay system through the real scenes, headless: a run on the first level, its replay from
// the results screen (paused at 0, play, held rewind, the end), saved by a typed name, the way
// back to the game and the menu, the saved-replay list opening it, and a new start of the game on
// the same data folder listing it and deleting it.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/app.h"
#include "screens/end_screen.h"
#include "core/loading.h"
#include "frontend/message_box.h"
#include "run/game.h"
#include "gameplay/whole_game_fixture.h"
#include "io/data_folder.h"
#include "replay/replay_manager.h"
#include "replay/replay_scene.h"
#include "replay/replay_scroll_element.h"
#include "replay/replay_select_panel.h"
#include "ui/button.h"
#include "ui/input_field.h"
#include "ui/text.h"
#include "support/menu_hub.h"

namespace {

using whole_game_test::WholeGameTest;

struct ReplayEndToEnd : WholeGameTest {
  ReplayEndToEnd() : WholeGameTest("replay-end-to-end") {}

  std::string textOf(const std::string& path) {
    engine::GameObject* g = engine().find(path);
    ui::Text* t = g ? g->getComponentInChildren<ui::Text>() : nullptr;
    return t ? t->text : std::string();
  }
  bool dialogUp() { return MessageBox::IsShowing() && MessageBox::Instance(); }
  // Types a name into the dialog's field and presses OK; the answer comes once it has hidden.
  void answerName(const std::string& name) {
    ASSERT_TRUE(runUntil([&] { return dialogUp(); }, 2));
    driver->seconds(0.6);
    MessageBox::Instance()->_inputField->setText(name);
    MessageBox::Instance()->_okButton->click();
    driver->seconds(0.8);
  }
  std::vector<ReplayScrollElement*> cells() {
    auto* panel = engine().findComponent<ReplaySelectPanel>();
    return panel ? panel->Elements() : std::vector<ReplayScrollElement*>{};
  }
  void openList() {
    ASSERT_TRUE(menu_hub::Open(*driver));
    ASSERT_TRUE(driver->click(menu_hub::kButtons + "Replays"));
    driver->seconds(0.8);
  }
  bool hasFiles(const std::string& name) {
    return std::filesystem::exists(io::dataFolder() / (name + ".rpl")) &&
           std::filesystem::exists(io::dataFolder() / (name + ".add"));
  }
};

TEST_F(ReplayEndToEnd, ARunIsReplayedSavedListedOpenedAndDeleted) {
  host->start();
  ASSERT_TRUE(runUntil([&] { return inScene("Menu"); }, 10));
  const std::string level = App::LevelNames().front();
  ASSERT_TRUE(menu_hub::PlayLevel(*driver, level));
  ASSERT_TRUE(runUntil([&] { return inScene("Game") && Game::Instanse; }, 5));
  ASSERT_TRUE(launchAndWaitForResults()) << "the run never ended";
  ASSERT_TRUE(App::Replay());
  const std::shared_ptr<Replay> recorded = App::Replay();
  EXPECT_GT(recorded->Curves.size(), 100u) << "limbs, vehicle, camera and score are recorded";
  EXPECT_FALSE(recorded->Events.empty());
  const int score = App::ReplayData()->Score;
  const std::string doll = "Doll/";

  // The replay button beside the results screen opens the replay, paused at its start.
  driver->seconds(1.0);
  ASSERT_TRUE(driver->click("GameHudTop/Replay"));
  ASSERT_TRUE(runUntil([&] { return inScene("Replay") && ReplayScene::Instanse; }, 5));
  driver->seconds(1.0);
  ReplayScene& scene = *ReplayScene::Instanse.get();
  ReplaySystem::ReplayManager& manager = *scene.Manager();
  EXPECT_FALSE(scene.IsPlaying());
  EXPECT_FLOAT_EQ(manager.ReplayTime(), 0);
  EXPECT_EQ(engine().time().timeScale, 0);
  EXPECT_EQ(textOf("ReplayHud/Controls/Timescale"), "Speed 1");
  EXPECT_FALSE(scene._speedUpButton->gameObject().getComponent<ui::Button>()->interactable());
  const float length = manager.ReplayLength();
  EXPECT_GT(length, 2.0f);

  // Play, then hold rewind: scrubbing back at time scale 4, then playing on at speed 1.
  ASSERT_TRUE(driver->click("ReplayHud/Controls/Play"));
  driver->seconds(2.0);
  EXPECT_TRUE(scene.IsPlaying());
  const float played = manager.ReplayTime();
  EXPECT_GT(played, 1.5f);
  ASSERT_TRUE(driver->press("ReplayHud/Controls/Backwards"));
  EXPECT_EQ(engine().time().timeScale, 4);
  EXPECT_FALSE(manager.IsEventsEnabled);
  driver->seconds(0.2);
  EXPECT_LT(manager.ReplayTime(), played - 0.3f);
  ASSERT_TRUE(driver->release("ReplayHud/Controls/Backwards"));
  EXPECT_EQ(engine().time().timeScale, 1);
  EXPECT_TRUE(manager.IsEventsEnabled);

  // To the end: parked on the last frame, the limbs at their last keys, the scene paused.
  ASSERT_TRUE(runUntil([&] { return !scene.IsPlaying(); }, manager.ReplayLength() + 5));
  EXPECT_FLOAT_EQ(manager.ReplayTime(), manager.ReplayLength());
  int limbs = 0;
  for (const auto& c : recorded->Curves) {
    if (c->PropertyName != "localPosition.x" || c->ObjectPath.rfind(doll, 0) != 0) continue;
    engine::GameObject* limb = scene.gameObject().find(c->ObjectPath);
    ASSERT_TRUE(limb) << c->ObjectPath;
    EXPECT_NEAR(limb->transform().localPosition().x, c->Keys.back().Value, 1e-3) << c->ObjectPath;
    ++limbs;
  }
  EXPECT_GT(limbs, 5);

  EXPECT_EQ(textOf("ReplayHud/Score"), "SCORE: " + std::to_string(score));

  // Save by typing a name: the files, the entry, and the save button gone.
  const float scene_save_x = scene._saveButton->transform().localPosition().x;
  ASSERT_TRUE(driver->click("ReplayHud/Save"));
  answerName("Big crash");
  EXPECT_TRUE(hasFiles("Big crash"));
  EXPECT_TRUE(App::ReplaysData().contains("Big crash"));
  EXPECT_FALSE(scene._saveButton->gameObject().activeSelf());

  // Exit returns to the game; the time scale is 1 again.
  ASSERT_TRUE(driver->click("ReplayHud/Exit"));
  ASSERT_TRUE(runUntil([&] { return inScene("Game") && Game::Instanse; }, 5))
      << engine().activeSceneName() << " pending " << engine().pendingScene() << " loading " << Loading::IsVisible()
      << " dialog " << MessageBox::IsShowing();
  EXPECT_EQ(engine().time().timeScale, 1);
  EXPECT_FALSE(App::Replay());
  driver->seconds(1.0);

  // Pause to the menu; the list shows the replay and opens it.
  ASSERT_TRUE(driver->click("GameHud/Pause"));
  driver->seconds(0.6);
  MessageBox::Instance()->_cancelButton->click();
  ASSERT_TRUE(runUntil([&] { return inScene("Menu"); }, 5));
  openList();
  ASSERT_EQ(cells().size(), 1u);
  EXPECT_EQ(cells()[0]->ReplayName, "Big crash");
  EXPECT_EQ(textOf("MenuCanvas/ReplaysScreen/Panel/Scroll/Content/ReplayCell(Clone)/Content/Name"), "Big crash");
  cells()[0]->Button->click();
  EXPECT_TRUE(App::ReplayFromMenu());
  ASSERT_TRUE(App::Replay());
  ASSERT_TRUE(runUntil([&] { return inScene("Replay") && ReplayScene::Instanse; }, 5));
  driver->seconds(1.0);
  EXPECT_FLOAT_EQ(ReplayScene::Instanse->Manager()->ReplayLength(), length);
  EXPECT_EQ(ReplayScene::Instanse->_saveButton->transform().localPosition().x,
            scene_save_x - replay_scene_tuning::kSaveButtonShift) << "already saved: the save button is moved away";
  ASSERT_TRUE(driver->click("ReplayHud/Exit"));
  ASSERT_TRUE(runUntil([&] { return inScene("Menu"); }, 5));
  EXPECT_FALSE(App::ReplayFromMenu());

  // A new start on the same data folder lists it; deleting removes cell and files.
  driver.reset();
  host.reset();
  App::ResetForTests();
  Game::Clear();
  host = std::make_unique<GameHost>(GameOptions{.dataDir = dir.path() / "files", .headless = true, .clock = &clock});
  driver = std::make_unique<ui::TestDriver>(host->engine(), whole_game_test::kFrame);
  host->start();
  ASSERT_TRUE(runUntil([&] { return inScene("Menu"); }, 10));
  openList();
  ASSERT_EQ(cells().size(), 1u);
  cells()[0]->AskDelete();
  ASSERT_TRUE(runUntil([&] { return dialogUp(); }, 2));
  driver->seconds(0.6);
  MessageBox::Instance()->_okButton->click();
  driver->seconds(0.8);
  EXPECT_TRUE(cells().empty());
  EXPECT_FALSE(std::filesystem::exists(io::dataFolder() / "Big crash.rpl"));
  EXPECT_FALSE(std::filesystem::exists(io::dataFolder() / "Big crash.add"));
  EXPECT_FALSE(App::ReplaysData().contains("Big crash"));
}

}  // namespace
