#pragma once
// The 41 goal templates the goal list is drawn from, in their fixed order. The order, counts,
// amount rules and thresholds decide the whole list (and so what a stored goal index means):
// changing any of them changes every player's current goal.
#include <vector>

#include "core/goal_variant.h"

// A fresh set (every template with all its goals still to come).
std::vector<GoalVariant> MakeGoalTemplates();
