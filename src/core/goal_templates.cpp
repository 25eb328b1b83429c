/*
 * Builds the table of goal series that the goal list is drawn from. Each row gives a kind, whether
 * it must be done in one run, a number of goals, a rule for the amount and the list length from
 * which the row may join. The rule receives n from 1 up to the row's count, so its first and last
 * amounts can be worked out from the row alone. Several late rows carry on above the last amount
 * of an earlier row of the same kind.
 */
#include "core/goal_templates.h"

namespace {

// Names for the second argument, so that a row shows whether progress must come from one run or
// may add up over several.
constexpr bool kOneRun = true;
constexpr bool kCumulative = false;

}  // namespace

std::vector<GoalVariant> MakeGoalTemplates() {
  using T = GoalType;
  // A row's place here is the number in its trailing comment, and GenerateGoalList reports that
  // number as index + 1.
  std::vector<GoalVariant> t;
  t.reserve(41);
  // type, in one run, limb word, count, amount of the n-th goal, from goal
  t.emplace_back(T::Score, kOneRun, "", 10, [](int n) { return 2000 * n; }, 0);                          // 1
  t.emplace_back(T::Score, kCumulative, "", 10, [](int n) { return 10000 * n; }, 0);                     // 2
  t.emplace_back(T::ScoreWithoutVehicle, kOneRun, "", 10, [](int n) { return 1500 * n; }, 20);           // 3
  t.emplace_back(T::ScoreWithoutVehicle, kCumulative, "", 10, [](int n) { return 10000 * n; }, 20);      // 4
  // Amounts run from 2 to 6; row 26 goes on from 7 to 10.
  t.emplace_back(T::Air, kOneRun, "", 5, [](int n) { return n + 1; }, 0);                                // 5
  t.emplace_back(T::Air, kCumulative, "", 10, [](int n) { return 5 * n; }, 0);                           // 6
  t.emplace_back(T::Flips, kOneRun, "", 5, [](int n) { return n; }, 0);                                  // 7
  t.emplace_back(T::Flips, kCumulative, "", 10, [](int n) { return 3 * n; }, 0);                         // 8
  t.emplace_back(T::VehicleParts, kOneRun, "", 9, [](int n) { return n; }, 10);                          // 9
  t.emplace_back(T::VehicleParts, kCumulative, "", 9, [](int n) { return 10 * n; }, 10);                 // 10
  // Amounts run from 20 to 110. Goal::RecordVelocity stores twice the spine's speed, so these ask
  // for speeds of about 10 to 55.
  t.emplace_back(T::Velocity, kOneRun, "", 10, [](int n) { return 10 * n + 10; }, 0);                    // 11
  // Starts at 1 and climbs by 4 to 37; row 31 goes on from 40 to 50.
  t.emplace_back(T::Bones, kOneRun, "", 10, [](int n) { return 4 * n - 3; }, 10);                        // 12
  t.emplace_back(T::Bones, kCumulative, "", 10, [](int n) { return 20 * n; }, 10);                       // 13
  // The limb word must match the category given to Goal::AddBoneBreak exactly, or no break would
  // count. It also selects the text key, here "BreakLeg".
  t.emplace_back(T::Bones, kOneRun, "Leg", 5, [](int n) { return 2 * n; }, 30);                          // 14
  t.emplace_back(T::Bones, kCumulative, "Leg", 5, [](int n) { return 20 * n; }, 30);                     // 15
  t.emplace_back(T::Bones, kOneRun, "Arm", 5, [](int n) { return 2 * n; }, 30);                          // 16
  t.emplace_back(T::Bones, kCumulative, "Arm", 5, [](int n) { return 20 * n; }, 30);                     // 17
  t.emplace_back(T::Bones, kOneRun, "Spine", 5, [](int n) { return n; }, 30);                            // 18
  t.emplace_back(T::Bones, kCumulative, "Spine", 5, [](int n) { return 20 * n; }, 30);                   // 19
  t.emplace_back(T::Bones, kOneRun, "Head", 5, [](int n) { return n; }, 30);                             // 20
  t.emplace_back(T::Bones, kCumulative, "Head", 5, [](int n) { return 20 * n; }, 30);                    // 21
  // Continues row 1, which ends at 20000: this one gives 23000 up to 50000.
  t.emplace_back(T::Score, kOneRun, "", 10, [](int n) { return 3000 * n + 20000; }, 158);                // 22
  t.emplace_back(T::Score, kCumulative, "", 10, [](int n) { return 30000 * n + 100000; }, 158);          // 23
  t.emplace_back(T::ScoreWithoutVehicle, kOneRun, "", 10, [](int n) { return 1500 * n + 15000; }, 158);  // 24
  t.emplace_back(T::ScoreWithoutVehicle, kCumulative, "", 10, [](int n) { return 10000 * n + 100000; }, 158);  // 25
  t.emplace_back(T::Air, kOneRun, "", 4, [](int n) { return n + 6; }, 180);                              // 26
  t.emplace_back(T::Air, kCumulative, "", 5, [](int n) { return 5 * n + 50; }, 158);                     // 27
  // Only three goals, 100, 110 and 120, following row 10's last amount of 90.
  t.emplace_back(T::VehicleParts, kCumulative, "", 3, [](int n) { return 10 * n + 90; }, 160);           // 28
  t.emplace_back(T::TNT, kOneRun, "", 10, [](int n) { return n; }, 158);                                 // 29
  t.emplace_back(T::TNT, kCumulative, "", 10, [](int n) { return 5 * n; }, 158);                         // 30
  t.emplace_back(T::Bones, kOneRun, "", 6, [](int n) { return 2 * n + 38; }, 180);                       // 31
  t.emplace_back(T::Bones, kCumulative, "", 5, [](int n) { return 20 * n + 200; }, 160);                 // 32
  // The kinds from here to row 40 have no earlier row, so they first appear late in the list.
  t.emplace_back(T::ScoreAlive, kOneRun, "", 10, [](int n) { return 1000 * n; }, 242);                   // 33
  t.emplace_back(T::ScoreAlive, kCumulative, "", 5, [](int n) { return 5000 * n; }, 242);                // 34
  t.emplace_back(T::Arrows, kOneRun, "", 10, [](int n) { return n; }, 242);                              // 35
  t.emplace_back(T::Arrows, kCumulative, "", 10, [](int n) { return 10 * n; }, 242);                     // 36
  t.emplace_back(T::Saws, kOneRun, "", 10, [](int n) { return n; }, 242);                                // 37
  t.emplace_back(T::Saws, kCumulative, "", 10, [](int n) { return 10 * n; }, 242);                       // 38
  // Amounts run from 45 to 100 in steps of 5.
  t.emplace_back(T::Meters, kOneRun, "", 12, [](int n) { return 5 * n + 40; }, 242);                     // 39
  t.emplace_back(T::Meters, kCumulative, "", 12, [](int n) { return 50 * n + 250; }, 242);               // 40
  // Continues row 30, which ends at 50, with 55 up to 100.
  t.emplace_back(T::TNT, kCumulative, "", 10, [](int n) { return 5 * n + 50; }, 250);                    // 41
  return t;
}
