// The score panel and goal banner as the game loads them from their layout files.
#include <gtest/gtest.h>

#include "core/app.h"
#include "engine/engine.h"
#include "core/sl.h"
#include "core/goal.h"
#include "gameplay/goal_panel.h"
#include "gameplay/score_panel.h"
#include "prefs/process_store.h"
#include "support/temp_dir.h"
#include "ui/layout_file.h"
#include "ui/text.h"
#include "ui/ui_components.h"

namespace {

// Loads the real layout files into an engine on a manual clock, with prefs in a temporary
// directory and the global texts and app state reset around each test.
class PanelLayoutTest : public ::testing::Test {
 protected:
  PanelLayoutTest() : engine_(config()) {
    prefs::openStore(dir_.path() / "prefs.json");
    Sl::ResetForTests(false);  // keys as texts, whatever the shipped tables say
    App::ResetForTests();
    // Component types must be registered before loadLayout, which creates them by the names
    // registered here.
    ui::registerComponents(engine_.components());
    engine_.components().add<ScorePanel>("ScorePanel");
    engine_.components().add<GoalPanel>("GoalPanel");
  }
  // Clears the global state while engine_ and dir_ still exist, since members are destroyed after
  // this body.
  ~PanelLayoutTest() override {
    App::ResetForTests();
    Sl::ResetForTests(false);
  }

  engine::EngineConfig config() {
    engine::EngineConfig c;
    c.clock = &clock_;
    return c;
  }

  testing_support::TempDir dir_{"panels"};
  // Must stay declared before engine_: config() passes its address while engine_ is being
  // constructed.
  engine::ManualClock clock_;
  engine::Engine engine_;
};

TEST_F(PanelLayoutTest, TheScorePanelFindsItsTwoLines) {
  engine::GameObject* root = ui::loadLayout(engine_, "UI/ScorePanel");
  ASSERT_NE(root, nullptr);
  auto* panel = root->getComponent<ScorePanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->_mainScore);
  ASSERT_TRUE(panel->_bestScore);
  EXPECT_NE(panel->_mainScore.get(), panel->_bestScore.get());
  panel->ClearScore();
  panel->SetBestScore(0);
  // 250 beats the best score of 0 set just above, so one call updates both lines.
  panel->AddScore(250, ScoreType::Regular);
  EXPECT_EQ(panel->_mainScore->text, "SCORE: 250");
  EXPECT_EQ(panel->_bestScore->text, "BEST: 250");
}

TEST_F(PanelLayoutTest, TheGoalBannerFindsItsPartsAndStartsHidden) {
  engine::GameObject* root = ui::loadLayout(engine_, "UI/GoalPanel");
  ASSERT_NE(root, nullptr);
  auto* panel = root->getComponent<GoalPanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->_banner);
  ASSERT_TRUE(panel->_text);
  ASSERT_TRUE(panel->_rewardText);
  EXPECT_FALSE(panel->_banner->activeSelf());
  Goal goal(480, GoalType::Saws, 10, false, "");
  // No frame runs before the checks, so ShowAndHide has to fill both texts during the call.
  panel->ShowAndHide(0, 2, &goal);
  EXPECT_EQ(panel->_rewardText->text, "480");
  EXPECT_EQ(panel->_text->text, goal.Description() + "\n(0 / 10)");
}

}  // namespace
