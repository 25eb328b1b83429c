/*
 * Drives a score panel with direct score calls and checks its total, per-type sums, best score,
 * text lines, the goal's progress and the global score counter. The fixture hangs the panel and
 * its two texts into the engine's object tree and installs a fake run through the run hooks, which
 * is where the panel finds the goal and the vehicle. Mode, counter and hooks outlive a single
 * test, so the fixture sets all three at the start and puts the hooks and the mode back at the
 * end. A test that looks at progress sets its goal before it adds points.
 */
#include "gameplay/score_panel.h"

#include <gtest/gtest.h>

#include <numeric>

#include "core/game_data.h"
#include "core/goal.h"
#include "gameplay/run_hooks.h"
#include "support/stand_in_run.h"
#include "goal_fixture.h"
#include "ui/text.h"

namespace goal_test {
namespace {

// The run controller as the panel sees it: the run's goal and whether there is a vehicle.
using FakeGame = testing_support::StandInRun;

// Stands for the player's vehicle: the panel only asks whether there is one, never uses it.
::Vehicle* someVehicle() {
  // Static, so the address stays valid after the return. It is only a non-null pointer: reading a
  // vehicle through it would read past an int.
  static int stand_in = 0;
  return reinterpret_cast<::Vehicle*>(&stand_in);
}

class ScorePanelTest : public GoalTest {
 protected:
  ScorePanelTest() {
    setText("SCORE", "Score");
    setText("BEST", "Best");
    GameData::mode = GameMode::Normal;
    GameData::scorePoint.Set(0);
    engine::GameObject& g = engine().createObject("ScorePanel");
    panel = &g.addComponent<ScorePanel>();
    panel->_mainScore = &engine().createObject("Main", &g).addComponent<ui::Text>();
    panel->_bestScore = &engine().createObject("Best", &g).addComponent<ui::Text>();
    game = &engine().createObject("Game").addComponent<FakeGame>();
    // Tests start with a vehicle; the cases on foot set this to null themselves.
    game->vehicle = someVehicle();
    GameHooks::Install(game);
  }
  // Runs before the base fixture is torn down, so the hooks stop pointing at the fake run while it
  // still exists.
  ~ScorePanelTest() override {
    GameHooks::Install(nullptr);
    GameData::mode = GameMode::Normal;
  }

  // The fixture owns the goal and the run holds a bare pointer. Replacing a goal frees the old one
  // at the first line, so the second must follow before the panel is used again.
  void giveGoal(GoalType type) {
    goal = std::make_unique<Goal>(110, type, 1000, false, "");
    game->goal = goal.get();
  }
  void dropGoal() {
    goal.reset();
    game->goal = nullptr;
  }
  std::string mainLine() const { return panel->_mainScore->text; }
  std::string bestLine() const { return panel->_bestScore->text; }

  ScorePanel* panel = nullptr;
  FakeGame* game = nullptr;
  std::unique_ptr<Goal> goal;
};

TEST_F(ScorePanelTest, ScoresAddUpInTotalAndPerType) {
  panel->ClearScore();
  EXPECT_EQ(mainLine(), "Score: 0");
  panel->AddScore(120, ScoreType::Regular, "", false);
  panel->AddScore(300, ScoreType::BoneBreak, "", false);
  panel->AddScore(40, ScoreType::Air, "air x2", true);
  panel->AddScore(30, ScoreType::Regular, "", false);
  // 120 + 300 + 40 + 30 = 490, of which Regular holds 120 + 30 = 150.
  EXPECT_EQ(panel->Score(), 490);
  EXPECT_EQ(mainLine(), "Score: 490");
  const auto& per = panel->Scores();
  EXPECT_EQ(per.size(), 6u) << "every type from the start";
  EXPECT_EQ(per.at(ScoreType::Regular), 150);
  EXPECT_EQ(per.at(ScoreType::BoneBreak), 300);
  EXPECT_EQ(per.at(ScoreType::Air), 40);
  EXPECT_EQ(per.at(ScoreType::Flip), 0);
  // The types must add up to the total, so no amount is lost or counted under two types.
  int sum = 0;
  for (auto& [type, value] : per) sum += value;
  EXPECT_EQ(sum, panel->Score());
}

TEST_F(ScorePanelTest, NegativeAmountsClampTheTotalsWhileGoalProgressTakesThemWhole) {
  giveGoal(GoalType::Score);
  panel->AddScore(100, ScoreType::Regular, "", false);
  // 100 - 300 is -200: the total and the type stop at 0, while progress and the global counter
  // keep the -200.
  panel->AddScore(-300, ScoreType::Regular, "", false);
  EXPECT_EQ(panel->Score(), 0);
  EXPECT_EQ(panel->Scores().at(ScoreType::Regular), 0);
  EXPECT_EQ(mainLine(), "Score: 0");
  EXPECT_FLOAT_EQ(progress(), -200.0f);
  EXPECT_FLOAT_EQ(GameData::scorePoint.Get(), -200.0f);
  panel->AddScore(50, ScoreType::Regular, "", false);
  EXPECT_EQ(panel->Score(), 50) << "counts up from 0, not from -200";
}

TEST_F(ScorePanelTest, TheBestScoreFollowsTheScoreOnceItIsPassed) {
  panel->SetBestScore(0);
  EXPECT_EQ(bestLine(), "Best: 0");
  panel->AddScore(70, ScoreType::Flip, "flip", false);
  EXPECT_EQ(panel->BestScore(), 70);
  EXPECT_EQ(bestLine(), "Best: 70");

  // Without the clear the 70 points would carry over and the sums below would be 970 and 1170.
  // From 0, 900 stays under the best of 1000, and 900 + 200 = 1100 passes it.
  panel->ClearScore();
  panel->SetBestScore(1000);
  panel->AddScore(900, ScoreType::Regular, "", false);
  EXPECT_EQ(panel->BestScore(), 1000);
  panel->AddScore(200, ScoreType::Regular, "", false);
  EXPECT_EQ(panel->BestScore(), 1100);
  EXPECT_EQ(bestLine(), "Best: 1100");
}

TEST_F(ScorePanelTest, GoalProgressDependsOnTheGoalTypeAndTheVehicle) {
  struct Case {
    const char* name;
    std::optional<GoalType> goal;
    bool vehicle;
    float progress;
  };
  const Case cases[] = {
      {"score goal with a vehicle", GoalType::Score, true, 250},
      {"score goal on foot", GoalType::Score, false, 250},
      {"without-vehicle goal on foot", GoalType::ScoreWithoutVehicle, false, 250},
      {"without-vehicle goal with a vehicle", GoalType::ScoreWithoutVehicle, true, 0},
      {"score-alive goal (added at the end of the run)", GoalType::ScoreAlive, false, 0},
      {"bones goal", GoalType::Bones, false, 0},
      {"no goal", std::nullopt, false, 0},
  };
  for (const Case& c : cases) {
    // The cases share one panel and one progress value, so each starts from 0 and the expected 250
    // is this case's 100 + 150.
    setProgress(0);
    if (c.goal) giveGoal(*c.goal);
    else dropGoal();
    game->vehicle = c.vehicle ? someVehicle() : nullptr;
    // Whatever the score type: only the goal and the vehicle decide.
    panel->AddScore(100, ScoreType::Dismembered, "", false);
    panel->AddScore(150, ScoreType::VehicleBreak, "", false);
    EXPECT_FLOAT_EQ(progress(), c.progress) << c.name;
  }
}

TEST_F(ScorePanelTest, TheAchievementCounterGrowsOnlyInNormalRuns) {
  struct Case {
    GameMode mode;
    float counted;
  };
  for (const Case& c : {Case{GameMode::Normal, 80}, Case{GameMode::Editor, 0}, Case{GameMode::OnlineFake, 0},
                        Case{GameMode::None, 0}}) {
    // Reset per mode, or the 80 from the normal run would still be there in the modes that must
    // count nothing.
    GameData::scorePoint.Set(0);
    GameData::mode = c.mode;
    panel->AddScore(80, ScoreType::Regular, "", false);
    EXPECT_FLOAT_EQ(GameData::scorePoint.Get(), c.counted) << static_cast<int>(c.mode);
  }
}

TEST_F(ScorePanelTest, ADisabledPanelIgnoresEveryScore) {
  giveGoal(GoalType::Score);
  panel->AddScore(100, ScoreType::Regular, "", false);
  panel->IsDisabled = true;
  panel->AddScore(500, ScoreType::BoneBreak, "", false);
  // A negative amount is ignored too, so the values stay at the 100 scored before the panel was
  // disabled.
  panel->AddScore(-50, ScoreType::Regular, "", false);
  EXPECT_EQ(panel->Score(), 100);
  EXPECT_EQ(panel->BestScore(), 100);
  EXPECT_EQ(panel->Scores().at(ScoreType::BoneBreak), 0);
  EXPECT_EQ(mainLine(), "Score: 100");
  EXPECT_FLOAT_EQ(progress(), 100.0f);
  EXPECT_FLOAT_EQ(GameData::scorePoint.Get(), 100.0f);
}

TEST_F(ScorePanelTest, HugeScoresSaturateInsteadOfWrapping) {
  panel->AddScore(std::numeric_limits<int>::max(), ScoreType::Regular, "", false);
  // Signed overflow is undefined in C++, so the panel has to limit the sum before it adds, both
  // for the total and for the type.
  panel->AddScore(1000, ScoreType::Regular, "", false);
  EXPECT_EQ(panel->Score(), std::numeric_limits<int>::max());
  EXPECT_EQ(panel->Scores().at(ScoreType::Regular), std::numeric_limits<int>::max());
}

TEST_F(ScorePanelTest, APanelWithoutRunControllerOrTextsStillCounts) {
  giveGoal(GoalType::Score);
  GameHooks::Install(nullptr);
  // This panel has no text objects, and with the hooks removed it cannot reach the goal either,
  // which is why progress stays 0.
  auto& bare = engine().createObject("Bare").addComponent<ScorePanel>();
  bare.AddScore(10, ScoreType::Regular);
  // Setting the best score replaces it even with less than the 10 already scored, and clearing the
  // score leaves it at 3.
  bare.SetBestScore(3);
  bare.ClearScore();
  EXPECT_EQ(bare.Score(), 0);
  EXPECT_EQ(bare.BestScore(), 3);
  EXPECT_FLOAT_EQ(progress(), 0.0f);
}

}  // namespace
}  // namespace goal_test
