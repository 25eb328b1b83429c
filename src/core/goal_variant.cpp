/*
 * Steps a template through its series by counting Left down, making one Goal per step.
 */
#include "core/goal_variant.h"

#include <utility>

GoalVariant::GoalVariant(GoalType type, bool once, std::string add, int count, std::function<int(int)> amountFunc,
                         int aperAfter)
    : Type(type),
      InOneDismount(once),
      Additional(std::move(add)),
      ApearAfter(aperAfter),
      AmountFunc(std::move(amountFunc)),
      Count(count),
      Left(count) {}

std::optional<Goal> GoalVariant::GetNextGoal(int reward) {
  if (Left <= 0) return std::nullopt;
  // Must be worked out before Left drops: with Count 5, Left 5 gives n = 1 and Left 1 gives n = 5.
  int n = Count - Left + 1;
  --Left;
  int amount = AmountFunc ? AmountFunc(n) : 0;
  return Goal(reward, Type, amount, InOneDismount, Additional);
}
