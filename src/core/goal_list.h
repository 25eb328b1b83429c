#pragma once
// The goal list: 330 goals drawn from the 41 goal templates in passes. It is not stored; every
// start generates the same list, so the stored goal index keeps naming the same goal.
//
// Each pass takes every template that is still open and whose threshold ("from goal") the list
// has reached (all open templates when none has), in a shuffled order, one goal from each. Goal
// k (from 0) pays 110 + 10 k. The shuffle is a Fisher-Yates on a generator of the list's own,
// seeded with kSeed, so the list never depends on, nor disturbs, the engine's generator.
#include <cstdint>
#include <vector>

#include "core/goal.h"

namespace goal_list_tuning {
constexpr uint32_t kSeed = 24;
constexpr int kFirstReward = 110;
constexpr int kRewardStep = 10;
}  // namespace goal_list_tuning

// The list in order. With `templateOfGoal`, it also receives for each goal the number (1-41,
// the order of MakeGoalTemplates) of the template it was drawn from.
std::vector<Goal> GenerateGoalList(std::vector<int>* templateOfGoal = nullptr);
