#pragma once
// The seven achievement kinds: their stored counter, tier index and tier flag (plain GameData
// preferences), the tier ladders read from the data file "Config/Achievements", and the rules of
// a row: which tier it shows, its texts, and what a claim does to the stored state.
//
// A row shows tier i (the stored index) while the flag is 0 and i is not the last tier, else the
// last tier (which repeats). A claim lowers the dismount and score counters by the claimed
// target (the surplus is kept) and clears the other five; then the index moves on, staying on
// the last tier.
//
// Data file: {"rows": [{"kind": "DismountArchivement", "text": "<Sl key with {0}>",
//   "tiers": [{"totalDismount": 10, "coinGift": 500}, ...]}, ...]} in row order; each tier names
// its target by the kind's field name. A ladder that is missing or empty leaves its row blank
// (logged once).
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/game_data_pref.h"

namespace achievements {

constexpr int kKinds = 7;

// One tier of a ladder. `complete` and `get` are kept with the asset but carry no rule.
struct Tier {
  int target = 0;
  int coinGift = 0;
  bool complete = false;
  bool get = false;
};
using Ladder = std::vector<Tier>;

// What a kind keeps in the store, in row order (0 dismounts ... 6 vehicle parts).
struct Kind {
  const char* assetClass;   // the tier class named in the data file
  const char* targetField;  // its target's field name
  const GameDataPref<float>* counter;
  const GameDataPref<int>* tierIndex;
  const GameDataPref<int>* tierFlag;
  bool keepsSurplus;        // a claim lowers the counter by the target instead of clearing it
  bool wholeSeconds;        // the counter shows rounded to a whole number (air time)
};
const Kind& KindOf(int row);

// The ladders and row texts of the data file.
struct Ladders {
  std::array<Ladder, kKinds> tiers;
  std::array<std::string, kKinds> textKeys;  // Sl keys; "{0}" marks the target's place
  static Ladders Parse(const nlohmann::json& file);
};

// What a row shows for the stored state of its kind.
struct RowView {
  bool valid = false;   // false: the ladder is empty
  int shownTier = 0;    // t
  int target = 0, coin = 0;
  int targetNext = 0, coinNext = 0;
  std::string progress;  // the counter in the general format, a backslash, the target
  bool claimable = false;
};
RowView Refresh(int row, const Ladder& ladder);

// The text before and after the target of a row text with "{0}" (all before when absent).
std::pair<std::string, std::string> SplitAtTarget(const std::string& text);

// After a claim of tier `currentArchive`: lowers or clears the counter, clears the flag and
// moves the index on (the last tier repeats).
void ResetAfterClaim(int row, const Ladder& ladder, int currentArchive);

}  // namespace achievements
