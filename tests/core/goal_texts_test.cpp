// The goal texts with the shipped text tables: one goal of each type as it reads in English, and
// every goal of the list built in both languages without a key missing from their tables.
#include <gtest/gtest.h>

#include <string>

#include "core/goal_list.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "core/sl.h"
#include "core/goal.h"

namespace {

// Text tables are process-wide state, so they are reset both before loading and after each test; a
// language chosen in one test must not carry over to the next.
class GoalTexts : public ::testing::Test {
 protected:
  GoalTexts() {
    // Without this, a key already reported by an earlier test would stay silent and the log checks
    // below could miss it.
    engine::log::resetOnce();  // a missing key warns once per process
    Sl::ResetForTests(false);
    engine::Resources resources(STICKFALL_RESOURCES);
    Sl::LoadTexts(resources);
  }
  ~GoalTexts() override { Sl::ResetForTests(); }
};

// The cases cover the variable parts of a text: the "Mission: " prefix for goals to be met in one
// dismount, the body part, and the singular for an amount of 1 ("1 flip", "1 time") against the
// plural.
TEST_F(GoalTexts, OneGoalOfEachTypeReadsInEnglish) {
  struct Case {
    GoalType type;
    int amount;
    bool once;
    const char* additional;
    const char* text;
  };
  const Case cases[] = {
      {GoalType::Score, 2000, false, "", "Reach 2000 points"},
      {GoalType::Bones, 20, false, "", "Break bones 20 times"},
      {GoalType::Bones, 2, true, "Leg", "Mission: Break legs 2 times"},
      {GoalType::Flips, 1, true, "", "Mission: Make 1 flip"},
      {GoalType::Air, 5, false, "", "Stay in the air for 5 seconds"},
      {GoalType::VehicleParts, 10, false, "", "Break 10 vehicle parts"},
      {GoalType::ScoreWithoutVehicle, 1500, true, "", "Mission: Reach 1500 points without a vehicle"},
      {GoalType::Velocity, 20, true, "", "Mission: Reach a speed of 20"},
      {GoalType::TNT, 5, false, "", "Blow up 5 TNT"},
      {GoalType::Arrows, 10, false, "", "Get hit by arrows 10 times"},
      {GoalType::Saws, 1, true, "", "Mission: Get cut by saws 1 time"},
      {GoalType::ScoreAlive, 1000, true, "", "Mission: Reach 1000 points and stay alive"},
      {GoalType::Meters, 45, true, "", "Mission: Travel 45 meters"},
      {GoalType::Meters, 300, false, "", "Travel 300 meters"},
  };
  // Capturing starts before the first goal is built, so a missing key is seen whether it is looked
  // up on construction or in Description.
  engine::log::Capture log;
  for (const Case& c : cases)
    EXPECT_EQ(Goal(110, c.type, c.amount, c.once, c.additional).Description(), c.text) << ToString(c.type);
  EXPECT_EQ(log.countContaining("has no entry"), 0);
}

TEST_F(GoalTexts, EveryGoalOfTheListHasItsWordsInBothLanguages) {
  for (const char* language : {"en", "ru"}) {
    // The list is generated anew after each change of language, so its goals are built with that
    // language active.
    Sl::ChangeLanguage(language);
    engine::log::Capture log;
    for (const Goal& goal : GenerateGoalList()) {
      // The amount must stand in the text as unbroken digits: the tenth goal of template 23 asks
      // for 30000 * 10 + 100000 and has to read 400000, with no comma anywhere.
      EXPECT_EQ(goal.Description().find(','), std::string::npos) << language << ": " << goal.Description();
      EXPECT_NE(goal.Description().find(std::to_string(goal.Amount())), std::string::npos) << goal.Description();
    }
    // Any captured line fails the test, not just one about a missing key.
    for (const auto& line : log.lines()) ADD_FAILURE() << language << ": " << line.text;
  }
}

}  // namespace
