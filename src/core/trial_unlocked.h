#pragma once
// The names of the items a running trial offer made owned (stored list "TrialUnlocked", one name
// a line, a plain preference). Only these are locked again when the trial ends, and only once; a
// name bought for coins leaves the list, so the purchase stays.
#include <string>
#include <string_view>
#include <vector>

namespace trial_unlocked {

std::vector<std::string> Names();
bool Has(std::string_view name);
void Add(std::string_view name);
void Remove(std::string_view name);
// Locks every listed item again (owned flag false, flushed) and empties the list.
void TakeBack();

}  // namespace trial_unlocked
