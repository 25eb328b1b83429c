#pragma once
// A goal template: yields a series of Count goals of one kind whose amounts follow AmountFunc
// (n = 1 for the first goal of the series). The goal list draws from the templates (GoalList).
#include <functional>
#include <optional>
#include <string>

#include "core/goal.h"
#include "core/goal_type.h"

class GoalVariant {
 public:
  GoalVariant(GoalType type, bool once, std::string add, int count, std::function<int(int)> amountFunc, int aperAfter);

  GoalType Type;
  bool InOneDismount;
  std::string Additional;
  // The template joins the list only once this many goals exist.
  int ApearAfter;
  std::function<int(int)> AmountFunc;
  int Count;
  // Goals still to come; starts at Count.
  int Left;

  // The next goal of the series with the given reward, or nullopt when none is left. The amount
  // is 0 when the template has no amount function.
  std::optional<Goal> GetNextGoal(int reward);
};
