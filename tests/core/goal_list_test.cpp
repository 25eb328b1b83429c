/*
 * Checks the generated list of 330 goals against a hand-written table of its 41 templates and a
 * frozen order. The templates are first compared with the table directly; then the list is
 * replayed, using the template number reported for each goal, to check amounts, counts and the
 * passes in which templates are drawn. The table is the shared reference, so a changed template
 * has to be changed there too, and a changed count or starting point also shifts the pass sizes
 * and the frozen order.
 */
#include "core/goal_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>

#include "core/goal_templates.h"
#include "engine/engine.h"

namespace {

using ::testing::ElementsAreArray;

// The two vectors run in parallel: from[k] tells which template produced goals[k].
struct Generated {
  std::vector<Goal> goals;
  std::vector<int> from;  // template number (1-41) of each goal
};

Generated generate() {
  Generated g;
  g.goals = GenerateGoalList(&g.from);
  return g;
}

// The template table: the n-th goal of a template asks for a n + b.
struct Row {
  GoalType type;
  bool once;
  const char* additional;
  int count;
  int a, b;
  // The list position from which the template may be drawn, tested only where a pass starts.
  // Passes start at goals 0, 7, 14 and 25, so a template with 20 here first appears in the pass at
  // 25.
  int from;
};
using T = GoalType;
// Row i describes template i + 1, so lookups by template number subtract one.
const Row kTable[41] = {
    {T::Score, true, "", 10, 2000, 0, 0},
    {T::Score, false, "", 10, 10000, 0, 0},
    {T::ScoreWithoutVehicle, true, "", 10, 1500, 0, 20},
    {T::ScoreWithoutVehicle, false, "", 10, 10000, 0, 20},
    {T::Air, true, "", 5, 1, 1, 0},
    {T::Air, false, "", 10, 5, 0, 0},
    {T::Flips, true, "", 5, 1, 0, 0},
    {T::Flips, false, "", 10, 3, 0, 0},
    {T::VehicleParts, true, "", 9, 1, 0, 10},
    {T::VehicleParts, false, "", 9, 10, 0, 10},
    {T::Velocity, true, "", 10, 10, 10, 0},
    {T::Bones, true, "", 10, 4, -3, 10},
    {T::Bones, false, "", 10, 20, 0, 10},
    {T::Bones, true, "Leg", 5, 2, 0, 30},
    {T::Bones, false, "Leg", 5, 20, 0, 30},
    {T::Bones, true, "Arm", 5, 2, 0, 30},
    {T::Bones, false, "Arm", 5, 20, 0, 30},
    {T::Bones, true, "Spine", 5, 1, 0, 30},
    {T::Bones, false, "Spine", 5, 20, 0, 30},
    {T::Bones, true, "Head", 5, 1, 0, 30},
    {T::Bones, false, "Head", 5, 20, 0, 30},
    {T::Score, true, "", 10, 3000, 20000, 158},
    {T::Score, false, "", 10, 30000, 100000, 158},
    {T::ScoreWithoutVehicle, true, "", 10, 1500, 15000, 158},
    {T::ScoreWithoutVehicle, false, "", 10, 10000, 100000, 158},
    {T::Air, true, "", 4, 1, 6, 180},
    {T::Air, false, "", 5, 5, 50, 158},
    {T::VehicleParts, false, "", 3, 10, 90, 160},
    {T::TNT, true, "", 10, 1, 0, 158},
    {T::TNT, false, "", 10, 5, 0, 158},
    {T::Bones, true, "", 6, 2, 38, 180},
    {T::Bones, false, "", 5, 20, 200, 160},
    {T::ScoreAlive, true, "", 10, 1000, 0, 242},
    {T::ScoreAlive, false, "", 5, 5000, 0, 242},
    {T::Arrows, true, "", 10, 1, 0, 242},
    {T::Arrows, false, "", 10, 10, 0, 242},
    {T::Saws, true, "", 10, 1, 0, 242},
    {T::Saws, false, "", 10, 10, 0, 242},
    {T::Meters, true, "", 12, 5, 40, 242},
    {T::Meters, false, "", 12, 50, 250, 242},
    {T::TNT, false, "", 10, 5, 50, 250},
};

// The template of every goal, in list order: frozen, since a stored goal index must keep naming
// the same goal in every version of the game.
const int kGoldenOrder[330] = {
    11, 6,  8,  2,  5,  1,  7,  2,  8,  6,  5,  7,  1,  11, 12, 5,  7,  1,  9,  10, 11, 2,  8,  6,  13, 1,  7,  5,
    2,  9,  10, 4,  12, 8,  11, 3,  13, 6,  12, 11, 14, 13, 8,  2,  16, 6,  1,  7,  19, 4,  5,  15, 18, 21, 20, 17,
    3,  10, 9,  3,  11, 1,  14, 2,  10, 21, 16, 6,  9,  19, 4,  15, 18, 17, 12, 8,  20, 13, 3,  9,  13, 14, 11, 18,
    1,  16, 19, 12, 15, 6,  10, 4,  21, 8,  2,  20, 17, 12, 4,  2,  6,  3,  13, 9,  20, 1,  14, 17, 19, 21, 18, 10,
    16, 11, 8,  15, 3,  11, 20, 19, 12, 9,  8,  1,  15, 16, 10, 2,  17, 4,  13, 21, 18, 14, 6,  2,  10, 3,  6,  11,
    4,  8,  13, 1,  9,  12, 4,  9,  12, 3,  10, 13, 12, 13, 4,  3,  3,  4,  22, 30, 29, 27, 24, 25, 23, 25, 28, 24,
    22, 29, 32, 27, 30, 23, 28, 22, 32, 24, 30, 29, 25, 27, 23, 31, 28, 24, 23, 25, 30, 27, 26, 22, 32, 29, 31, 32,
    22, 25, 26, 30, 29, 23, 24, 27, 22, 29, 26, 23, 24, 31, 30, 32, 25, 22, 23, 26, 29, 31, 24, 25, 30, 29, 24, 23,
    22, 31, 30, 25, 25, 31, 22, 23, 24, 29, 30, 22, 23, 24, 29, 30, 25, 35, 33, 40, 34, 37, 39, 38, 36, 41, 37, 39,
    38, 34, 41, 36, 35, 33, 40, 41, 37, 34, 40, 38, 33, 39, 36, 35, 39, 40, 37, 36, 34, 35, 38, 33, 41, 40, 39, 36,
    38, 41, 34, 37, 35, 33, 39, 38, 37, 33, 36, 35, 40, 41, 39, 40, 37, 35, 38, 36, 33, 41, 40, 37, 38, 35, 36, 33,
    41, 39, 39, 36, 37, 33, 38, 35, 41, 40, 37, 41, 36, 38, 35, 33, 40, 39, 39, 40, 40, 39,
};

TEST(GoalListTest, ThreeHundredThirtyGoalsPaying110To3400) {
  std::vector<Goal> goals = GenerateGoalList();
  ASSERT_EQ(goals.size(), 330u);
  // The reward depends on the position alone, not on the template: goal 0 pays 110 and goal 329
  // pays 110 + 3290 = 3400.
  for (size_t k = 0; k < goals.size(); ++k) ASSERT_EQ(goals[k].Reward(), 110 + 10 * static_cast<int>(k)) << k;
  EXPECT_EQ(goals.front().Reward(), 110);
  EXPECT_EQ(goals.back().Reward(), 3400);
}

TEST(GoalListTest, TheTemplatesAreTheTable) {
  std::vector<GoalVariant> templates = MakeGoalTemplates();
  // The size must hold before the loop below indexes the vector.
  ASSERT_EQ(templates.size(), 41u);
  int total = 0;
  for (size_t i = 0; i < 41; ++i) {
    const Row& r = kTable[i];
    const GoalVariant& t = templates[i];
    SCOPED_TRACE("template " + std::to_string(i + 1));
    EXPECT_EQ(t.Type, r.type);
    EXPECT_EQ(t.InOneDismount, r.once);
    EXPECT_EQ(t.Additional, r.additional);
    EXPECT_EQ(t.Count, r.count);
    // A new template has all its goals still to give.
    EXPECT_EQ(t.Left, r.count);
    EXPECT_EQ(t.ApearAfter, r.from);
    // The amount is a function of n, so each n the template will use is tried: template 12 gives 4
    // * 1 - 3 = 1 up to 4 * 10 - 3 = 37.
    for (int n = 1; n <= r.count; ++n) EXPECT_EQ(t.AmountFunc(n), r.a * n + r.b) << "n = " << n;
    total += r.count;
  }
  EXPECT_EQ(total, 330);
}

TEST(GoalListTest, EachTemplateGivesItsAmountsInOrder) {
  Generated g = generate();
  std::map<int, int> drawn;  // template -> goals drawn so far
  for (size_t k = 0; k < g.goals.size(); ++k) {
    const Row& r = kTable[g.from[k] - 1];
    // A template not seen before starts at 0 in the map, so its first goal gets n = 1. Goals of
    // one template may lie far apart in the list, but their n must rise by one each time.
    const int n = ++drawn[g.from[k]];
    const Goal& goal = g.goals[k];
    SCOPED_TRACE("goal " + std::to_string(k));
    EXPECT_EQ(goal.Type(), r.type);
    EXPECT_EQ(goal.Amount(), r.a * n + r.b);
    EXPECT_EQ(goal.InOneDismount(), r.once);
    EXPECT_EQ(goal.Additional(), r.additional);
  }
  // Catches a template that was never drawn: its entry is created here as 0, which matches no
  // count in the table.
  for (int t = 1; t <= 41; ++t) EXPECT_EQ(drawn[t], kTable[t - 1].count) << "template " << t;

  // Two goals the table names.
  auto nth = [&](int templ, int n) {
    // Counts only the goals of the wanted template, since the second half of the condition runs
    // only when the first holds.
    int seen = 0;
    for (size_t k = 0; k < g.from.size(); ++k)
      if (g.from[k] == templ && ++seen == n) return g.goals[k];
    // Reached when the template has fewer than n goals; the exception fails the test instead of
    // returning a made-up goal.
    throw std::logic_error("missing");
  };
  EXPECT_EQ(nth(12, 10).Amount(), 37);
  EXPECT_TRUE(nth(12, 10).InOneDismount());
  EXPECT_EQ(nth(20, 5).Amount(), 5);
  EXPECT_EQ(nth(20, 5).Additional(), "Head");
}

// Rebuilds the drawing rule from the table: the list is a chain of passes, and each pass takes one
// goal from every template that has goals left and whose starting point is reached. The order
// inside a pass is not looked at here.
TEST(GoalListTest, PassesTakeEveryEligibleTemplateOnce) {
  // Sizes grow as templates open and shrink as they run out. The fifth pass, at goal 38, has all
  // of templates 1 to 21; the sixth has 19, because templates 5 and 7 hold only five goals.
  const int kPassSizes[] = {7, 7, 11, 13, 21, 19, 19, 19, 19, 11, 6, 4, 2, 7, 9, 9, 11, 10,
                            9, 8, 7, 7, 6, 9, 9, 9, 9, 9, 8, 8, 8, 8, 8, 2, 2};
  Generated g = generate();
  std::map<int, int> left;
  for (int t = 1; t <= 41; ++t) left[t] = kTable[t - 1].count;
  size_t start = 0;
  for (int size : kPassSizes) {
    SCOPED_TRACE("pass at goal " + std::to_string(start));
    std::set<int> open, eligible;
    for (auto [t, n] : left)
      if (n > 0) open.insert(t);
    for (int t : open)
      if (kTable[t - 1].from <= static_cast<int>(start)) eligible.insert(t);
    // When nothing is eligible, the starting points are ignored so that the list can go on. This
    // happens at goal 241: templates 1 to 32 are used up and the rest start at 242 or 250, so all
    // nine of them open at once.
    if (eligible.empty()) eligible = open;
    ASSERT_EQ(eligible.size(), static_cast<size_t>(size));
    // A template drawn twice within the pass would make this set smaller than the eligible one, so
    // the comparison also rules out repeats.
    std::set<int> taken(g.from.begin() + start, g.from.begin() + start + size);
    EXPECT_EQ(taken, eligible);
    for (int t : taken) --left[t];
    start += size;
  }
  EXPECT_EQ(start, g.goals.size());

  EXPECT_EQ(std::set<int>(g.from.begin(), g.from.begin() + 7), (std::set<int>{1, 2, 5, 6, 7, 8, 11}));
  // Templates 1 to 32 hold 241 goals together and the first 21 hold 158, so each group is used up
  // before the next one begins.
  for (size_t k = 0; k < 241; ++k) EXPECT_LT(g.from[k], 33) << "goal " << k;
  for (size_t k = 0; k < 158; ++k) EXPECT_LE(g.from[k], 21) << "goal " << k;
}

// Pins the sequence inside each pass as well, which the pass test leaves open; length and every
// position must match.
TEST(GoalListTest, TheOrderIsFrozen) {
  Generated g = generate();
  EXPECT_THAT(g.from, ElementsAreArray(kGoldenOrder));
}

TEST(GoalListTest, EveryGenerationIsTheSameAndLeavesTheEngineGeneratorAlone) {
  engine::Engine live;
  live.random().setSeed(7);
  // Comparing the generator state before and after two generations shows that the list takes no
  // random numbers from a running engine, whose sequence would otherwise shift.
  const auto before = live.random().state();
  Generated a = generate();
  Generated b = generate();
  EXPECT_EQ(live.random().state(), before);
  ASSERT_EQ(a.goals.size(), b.goals.size());
  EXPECT_EQ(a.from, b.from);
  for (size_t k = 0; k < a.goals.size(); ++k) {
    EXPECT_EQ(a.goals[k].Type(), b.goals[k].Type());
    EXPECT_EQ(a.goals[k].Amount(), b.goals[k].Amount());
    EXPECT_EQ(a.goals[k].Reward(), b.goals[k].Reward());
    EXPECT_EQ(a.goals[k].InOneDismount(), b.goals[k].InOneDismount());
    EXPECT_EQ(a.goals[k].Description(), b.goals[k].Description());
  }
}

}  // namespace
