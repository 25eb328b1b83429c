/*
 * Keeps a set of names in one stored string, with a newline after each name. Lookups and changes
 * parse that string afresh through Names, and a change writes the whole list back through Store.
 */
#include "core/trial_unlocked.h"

#include <algorithm>
#include <sstream>

#include "core/app.h"
#include "core/game_data_pref.h"
#include "core/user_data.h"

namespace trial_unlocked {

namespace {

constexpr GameDataPref<std::string> kList{"TrialUnlocked", ""};

void Store(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& n : names) joined += n + "\n";
  kList.Set(joined);
}

}  // namespace

std::vector<std::string> Names() {
  std::vector<std::string> out;
  std::istringstream in(kList.Get());
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

bool Has(std::string_view name) {
  const auto names = Names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

void Add(std::string_view name) {
  // A newline inside a name would split it into two entries on the next read and an empty name
  // would be dropped there, so both are refused. Has keeps out duplicates.
  if (name.empty() || name.find('\n') != std::string_view::npos || Has(name)) return;
  auto names = Names();
  names.emplace_back(name);
  Store(names);
}

void Remove(std::string_view name) {
  auto names = Names();
  const auto end = std::remove(names.begin(), names.end(), name);
  if (end == names.end()) return;
  names.erase(end, names.end());
  Store(names);
}

void TakeBack() {
  // Taken before the list is emptied, because the loop still needs the names.
  const auto names = Names();
  // The list goes first: the owned flags' flushes carry its emptying.
  kList.Set("");
  for (const std::string& n : names) App::UserData().SetAndSaveItemBuyStatus(n, false);
}

}  // namespace trial_unlocked
