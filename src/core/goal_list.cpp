/*
 * Draws goals from the templates pass by pass until each template is used up, with its own seeded
 * generator making the order repeatable.
 */
#include "core/goal_list.h"

#include <numeric>
#include <utility>

#include "core/goal_templates.h"
#include "engine/random.h"

namespace {

void shuffle(std::vector<size_t>& items, engine::Random& random) {
  for (size_t i = items.size(); i > 1; --i) {
    // The upper bound must be exclusive: j stays within 0..i-1.
    size_t j = static_cast<size_t>(random.range(0, static_cast<int>(i)));
    std::swap(items[i - 1], items[j]);
  }
}

}  // namespace

std::vector<Goal> GenerateGoalList(std::vector<int>* templateOfGoal) {
  using namespace goal_list_tuning;
  std::vector<GoalVariant> templates = MakeGoalTemplates();
  engine::Random random(kSeed);

  // Indices of the templates that still have goals to give, in table order.
  std::vector<size_t> open(templates.size());
  std::iota(open.begin(), open.end(), 0);

  std::vector<Goal> goals;
  if (templateOfGoal) templateOfGoal->clear();
  while (!open.empty()) {
    const int k = static_cast<int>(goals.size());
    std::vector<size_t> pass;
    // k is fixed for the whole pass, so goals added during it open no template early. The first
    // two passes take the seven templates with threshold 0, and those with threshold 10 join at k
    // = 14.
    for (size_t i : open)
      if (templates[i].ApearAfter <= k) pass.push_back(i);
    // Without this fallback an empty pass would loop forever.
    if (pass.empty()) pass = open;
    shuffle(pass, random);

    for (size_t i : pass) {
      std::optional<Goal> goal = templates[i].GetNextGoal(kFirstReward + kRewardStep * static_cast<int>(goals.size()));
      if (!goal) continue;
      goals.push_back(std::move(*goal));
      if (templateOfGoal) templateOfGoal->push_back(static_cast<int>(i) + 1);
    }
    std::erase_if(open, [&](size_t i) { return templates[i].Left <= 0; });
  }
  return goals;
}
