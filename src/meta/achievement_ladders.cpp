/*
 * Turns the data file's ladders and the stored counters into what an achievement row shows, and
 * applies a claim to the stored state. Parse builds one ladder per kind, Refresh reads the
 * preferences without changing them, and ResetAfterClaim writes them. Callers pass the same row
 * number and ladder to both, and must call Refresh again after a reset to see the new state.
 */
#include "meta/achievement_ladders.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "core/game_data.h"
#include "engine/log.h"
#include "text/general_float.h"

namespace achievements {

namespace {

// The position in this table is the row number used for ladders, text keys and screen rows alike.
// Reordering it would pair rows with other kinds' counters, and the screen singles out row 1 as
// the score row.
const std::array<Kind, kKinds> kTable{{
    {"DismountArchivement", "totalDismount", &GameData::totalDismount, &GameData::archiveCurrentDismount,
     &GameData::getArchiveDismount, true, false},
    {"ScorePointArchivement", "scorePoint", &GameData::scorePoint, &GameData::archiveScorePoint,
     &GameData::getArchiveScore, true, false},
    {"BreakBoneArchivement", "breakBone", &GameData::breakBoneTime, &GameData::archiveCurrentBreakBone,
     &GameData::getArchiveBreakBone, false, false},
    {"DismemberPartArchivement", "dismemberPart", &GameData::dismemberPart, &GameData::archiveDismemberPart,
     &GameData::getArchiveDismemberPart, false, false},
    {"OnAirTimeArchivement", "onAirTime", &GameData::onAirTime, &GameData::archiveOnAir, &GameData::getArchiveOnAir,
     false, true},
    {"DoFlipArchivement", "doFlip", &GameData::doFlip, &GameData::archiveDoFlip, &GameData::getArchiveDoFlip, false,
     false},
    {"BreakVehicleArchivement", "breakVehicle", &GameData::breakPartVehicle, &GameData::archiveBreakPartVehicle,
     &GameData::getArchiveBreakPartVehicle, false, false},
}};

// A missing key or a non-integer value gives 0, so a target written as 10.0 reads as 0.
int ReadInt(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int>() : 0;
}

}  // namespace

const Kind& KindOf(int row) { return kTable.at(static_cast<size_t>(std::clamp(row, 0, kKinds - 1))); }

// Entries are matched by their "kind" name, not by their place in the file. The search does not
// stop at a match, so the last of several entries for one kind wins.
Ladders Ladders::Parse(const nlohmann::json& file) {
  Ladders out;
  const nlohmann::json* rows = file.is_object() && file.contains("rows") ? &file["rows"] : nullptr;
  for (int row = 0; row < kKinds; ++row) {
    const Kind& kind = kTable[static_cast<size_t>(row)];
    const nlohmann::json* entry = nullptr;
    if (rows && rows->is_array())
      for (const auto& r : *rows)
        if (r.is_object() && r.value("kind", std::string()) == kind.assetClass) entry = &r;
    if (!entry) {
      engine::log::warn("Achievements: no ladder for {}; its row stays blank", kind.assetClass);
      continue;
    }
    out.textKeys[static_cast<size_t>(row)] = entry->value("text", std::string());
    if (const auto it = entry->find("tiers"); it != entry->end() && it->is_array())
      for (const auto& t : *it) {
        // A skipped element leaves no gap: the tiers after it move down one index.
        if (!t.is_object()) continue;
        out.tiers[static_cast<size_t>(row)].push_back(
            {ReadInt(t, kind.targetField), ReadInt(t, "coinGift"), t.value("complete", false), t.value("get", false)});
      }
  }
  return out;
}

// With four tiers and a stored index of 1, tier 1 is shown and tier 2 is next. Index 3, a negative
// index or a set flag shows tier 3, which is then also its own next tier.
RowView Refresh(int row, const Ladder& ladder) {
  RowView v;
  const Kind& kind = KindOf(row);
  if (ladder.empty()) {
    if (engine::log::firstTime(std::string("achievement-empty-") + kind.assetClass))
      engine::log::warn("Achievements: the ladder of {} is empty", kind.assetClass);
    return v;
  }
  const int last = static_cast<int>(ladder.size()) - 1;
  const int i = kind.tierIndex->Get();
  const bool onLadder = kind.tierFlag->Get() == 0 && i >= 0 && i < last;
  v.shownTier = onLadder ? i : last;
  const Tier& shown = ladder[static_cast<size_t>(v.shownTier)];
  const Tier& next = ladder[static_cast<size_t>(onLadder ? i + 1 : last)];
  v.valid = true;
  v.target = shown.target;
  v.coin = shown.coinGift;
  v.targetNext = next.target;
  v.coinNext = next.coinGift;
  float counter = kind.counter->Get();
  // Rounds just the displayed number. The claim test below reads the raw counter, so 9.6 against a
  // target of 10 shows as 10 but cannot be claimed yet.
  if (kind.wholeSeconds) counter = std::nearbyint(counter);  // half to even
  v.progress = text::generalFloat(counter) + "\\" + std::to_string(shown.target);
  v.claimable = kind.counter->Get() >= static_cast<float>(shown.target);
  return v;
}

std::pair<std::string, std::string> SplitAtTarget(const std::string& text) {
  const size_t at = text.find("{0}");
  if (at == std::string::npos) return {text, ""};
  return {text.substr(0, at), text.substr(at + 3)};
}

void ResetAfterClaim(int row, const Ladder& ladder, int currentArchive) {
  if (ladder.empty()) return;
  const Kind& kind = KindOf(row);
  const int last = static_cast<int>(ladder.size()) - 1;
  if (kind.keepsSurplus) {
    // Read before the index is moved below, and clamped so that an out-of-range stored index still
    // picks a tier. A counter of 25 against a target of 10 keeps 15.
    const int stored = std::clamp(kind.tierIndex->Get(), 0, last);
    kind.counter->Set(kind.counter->Get() - static_cast<float>(ladder[static_cast<size_t>(stored)].target));
  } else {
    kind.counter->Set(0);
  }
  kind.tierFlag->Set(0);
  // With a last index of 3, claiming tier 1 stores 2, while claiming tier 3 stores 3 again.
  kind.tierIndex->Set(currentArchive + 1 <= last ? currentArchive + 1 : currentArchive);
}

}  // namespace achievements
