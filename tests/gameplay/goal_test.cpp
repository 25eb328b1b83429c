/*
 * Pins how goals read as text, when they count as complete and which events move them, and how a
 * GoalVariant deals out goals. Progress is not kept in the Goal: the tests set and read it through
 * the fixture, and it lives in App::UserData().GoalValue(), so two goals built in one test share
 * one number. The static Goal functions write that number, while CheckForComplete and
 * GetAmountDescription read it back.
 */
#include "core/goal.h"

#include <gtest/gtest.h>

#include "core/goal_variant.h"
#include "goal_fixture.h"

namespace goal_test {
namespace {

// Runs each goal type through Description() against a small text table. The counted word follows
// the last digits: 21 and 101 take "one", 3 and 22 take "few", while 11, 12 and 2000 take "many".
TEST_F(GoalTest, TheDescriptionFollowsTheTypeWithPluralForms) {
  // Forms are listed many, one, few; the markers show which form was picked.
  setText("Reach", "Reach");
  setText("Scores", "points,point,points(few)");
  setText("Break", "Break");
  setText("Bones", "bones");
  // A bone goal's additional word is joined to "Break" to form the key, so "Head" looks up
  // "BreakHead". With no additional word the texts of "Break" and "Bones" are used instead.
  setText("BreakHead", "the head");
  setText("BreakLeg", "a leg");
  setText("Times", "times,time,times(few)");
  setText("Make", "Make");
  setText("Flips", "flips,flip,flips(few)");
  setText("On Air for", "Stay in the air for");
  setText("Seconds", "seconds,second,seconds(few)");
  setText("VehicleParts", "vehicle parts,vehicle part,vehicle parts(few)");
  setText("WithoutVehicle", "on foot");
  // Both places marked {0} receive the amount, hence "20 km/h (20)" below.
  setText("Velocity", "Reach a speed of {0} km/h ({0})");
  setText("TNT", "Blow up {0} TNT");
  setText("Arrows", "Take arrows");
  setText("Saws", "Touch saws");
  setText("Alive", "and keep the head");
  // The key ends in a space but the text does not, so the space after "Mission:" in the expected
  // lines is put there by Description().
  setText("Mission: ", "Mission:");

  struct Case {
    GoalType type;
    int amount;
    bool once;
    const char* additional;
    const char* text;
  };
  // The prefix follows InOneDismount() rather than the flag passed in: the Velocity case passes
  // false and still expects "Mission:".
  const Case cases[] = {
      {GoalType::Score, 2000, false, "", "Reach 2000 points"},
      {GoalType::Score, 21, true, "", "Mission: Reach 21 point"},
      {GoalType::Bones, 3, false, "", "Break bones 3 times(few)"},
      {GoalType::Bones, 1, true, "Head", "Mission: Break the head 1 time"},
      {GoalType::Bones, 12, false, "Leg", "Break a leg 12 times"},
      {GoalType::Flips, 5, false, "", "Make 5 flips"},
      {GoalType::Air, 2, true, "", "Mission: Stay in the air for 2 seconds(few)"},
      {GoalType::VehicleParts, 22, false, "", "Break 22 vehicle parts(few)"},
      {GoalType::ScoreWithoutVehicle, 1500, false, "", "Reach 1500 points on foot"},
      {GoalType::Velocity, 20, false, "", "Mission: Reach a speed of 20 km/h (20)"},
      {GoalType::TNT, 3, false, "", "Blow up 3 TNT"},
      {GoalType::Arrows, 11, false, "", "Take arrows 11 times"},
      {GoalType::Saws, 101, true, "", "Mission: Touch saws 101 time"},
      {GoalType::ScoreAlive, 1000, false, "", "Reach 1000 points and keep the head"},
      // Without a text the key shows: the verb and the counted word have keys of their own.
      {GoalType::Meters, 45, false, "", "Travel 45 Meters"},
  };
  for (const Case& c : cases) {
    Goal goal(110, c.type, c.amount, c.once, c.additional);
    EXPECT_EQ(goal.Description(), c.text) << ToString(c.type) << " " << c.amount;
  }
}

TEST_F(GoalTest, AVelocityGoalAlwaysCountsInOneRun) {
  Goal velocity(500, GoalType::Velocity, 30, false, "");
  EXPECT_TRUE(velocity.InOneDismount());
  Goal score(500, GoalType::Score, 30, false, "");
  EXPECT_FALSE(score.InOneDismount());
  EXPECT_EQ(score.Reward(), 500);
  EXPECT_EQ(score.Amount(), 30);
  EXPECT_EQ(score.Type(), GoalType::Score);
}

// Completion compares the rounded progress with the amount, and the text clamps it to the range 0
// to amount. For an amount of 5, 4.5 rounds to 4 and is incomplete, 4.51 rounds to 5 and
// completes, 5.5 rounds to 6 but shows 5, and -3 shows 0.
TEST_F(GoalTest, CompletionAndTheProgressTextRoundHalfToEven) {
  Goal air(200, GoalType::Air, 5, false, "");
  struct Case {
    float progress;
    bool complete;
    const char* text;
  };
  const Case cases[] = {
      {4.5f, false, "(4 / 5)"}, {4.51f, true, "(5 / 5)"}, {5.0f, true, "(5 / 5)"}, {5.5f, true, "(5 / 5)"},
      {2.5f, false, "(2 / 5)"}, {3.5f, false, "(4 / 5)"}, {-3.0f, false, "(0 / 5)"}, {0.0f, false, "(0 / 5)"},
      {60.0f, true, "(5 / 5)"},
  };
  for (const Case& c : cases) {
    setProgress(c.progress);
    EXPECT_EQ(air.CheckForComplete(), c.complete) << c.progress;
    EXPECT_EQ(air.GetAmountDescription(), c.text) << c.progress;
  }
}

// Six calls are made but only the two Flips calls on a real goal count, so progress ends at 2. A
// null goal must be accepted, as must a bone break or a speed reported to a goal of another type.
TEST_F(GoalTest, SourcesAddOnlyToAGoalOfTheirType) {
  Goal flips(100, GoalType::Flips, 3, false, "");
  Goal::AddProgress(&flips, GoalType::Flips, 1);
  Goal::AddProgress(&flips, GoalType::Flips, 1);
  Goal::AddProgress(&flips, GoalType::Air, 0.02f);
  Goal::AddProgress(nullptr, GoalType::Flips, 1);
  Goal::AddBoneBreak(&flips, "Head");
  Goal::RecordVelocity(&flips, 50);
  EXPECT_FLOAT_EQ(progress(), 2.0f);

  // Memory only: the stored value is what the run controller saves or reverts to.
  App::UserData().GoalValue().Revert();
  // Nothing was saved during the test, so reverting falls back to the stored 0.
  EXPECT_FLOAT_EQ(progress(), 0.0f);
}

TEST_F(GoalTest, ABoneGoalWithALimbWordCountsOnlyThatLimb) {
  struct Case {
    const char* additional;
    const char* broken;
    float added;
  };
  const Case cases[] = {
      {"Head", "Head", 1}, {"Head", "Leg", 0}, {"Head", "Spine", 0}, {"", "Leg", 1}, {"", "Head", 1}, {"Arm", "Arm", 1},
  };
  for (const Case& c : cases) {
    // Progress is shared by the goals of all cases; without this reset the second case would start
    // from the first one's 1.
    setProgress(0);
    Goal bones(100, GoalType::Bones, 5, true, c.additional);
    Goal::AddBoneBreak(&bones, c.broken);
    EXPECT_FLOAT_EQ(progress(), c.added) << c.additional << " / " << c.broken;
  }
}

TEST_F(GoalTest, VelocityKeepsTheBestOfTwiceTheSpineSpeedRoundedHalfToEven) {
  Goal velocity(100, GoalType::Velocity, 20, true, "");
  Goal::RecordVelocity(&velocity, 1.25f);  // 2.5 -> 2
  EXPECT_FLOAT_EQ(progress(), 2.0f);
  Goal::RecordVelocity(&velocity, 1.75f);  // 3.5 -> 4
  EXPECT_FLOAT_EQ(progress(), 4.0f);
  // Twice 0.5 is 1, below the best of 4, so the value is replaced by a maximum and not summed.
  Goal::RecordVelocity(&velocity, 0.5f);   // slower: kept
  EXPECT_FLOAT_EQ(progress(), 4.0f);
  Goal::RecordVelocity(&velocity, 10.3f);
  EXPECT_FLOAT_EQ(progress(), 21.0f);
  EXPECT_TRUE(velocity.CheckForComplete());
}

TEST_F(GoalTest, ATemplateYieldsItsSeriesThenNothing) {
  // The rule is called with n starting at 1: 4 * 1 - 3 = 1, then 5, then 9. Left drops from 3 to 0
  // as the goals are handed out.
  GoalVariant bones(GoalType::Bones, true, "Spine", 3, [](int n) { return 4 * n - 3; }, 30);
  EXPECT_EQ(bones.Left, 3);
  EXPECT_EQ(bones.ApearAfter, 30);
  std::vector<int> amounts;
  // The loop ends when GetNextGoal returns an empty optional, so a template that never ran out
  // would hang here.
  for (int reward = 110; auto goal = bones.GetNextGoal(reward); reward += 10) {
    amounts.push_back(goal->Amount());
    EXPECT_EQ(goal->Reward(), reward);
    EXPECT_EQ(goal->Additional(), "Spine");
    EXPECT_TRUE(goal->InOneDismount());
  }
  EXPECT_EQ(amounts, (std::vector<int>{1, 5, 9}));
  EXPECT_EQ(bones.Left, 0);
  EXPECT_FALSE(bones.GetNextGoal(500).has_value());

  // A template without a rule still yields its goal, with an amount of 0.
  GoalVariant noRule(GoalType::TNT, false, "", 1, nullptr, 0);
  EXPECT_EQ(noRule.GetNextGoal(110)->Amount(), 0);
}

}  // namespace
}  // namespace goal_test
