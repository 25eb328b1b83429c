#pragma once
// The player's whole progress in one record, as the backup file holds it: the wallet, the goal
// position, the played time, the owned flags, the custom levels, the level records, the saved
// replays with their run records and the statistics. BackupManager gathers and restores it,
// BackupCodec stores it.
//
// The four numbers are fixed when the record is made; the collections start empty and are
// filled by the maker. The name-keyed collections keep insertion order, and a name given twice
// keeps its first place and takes the later value (see InsertOrAssign).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ordered_map.h"
#include "core/statistics_name.h"
#include "records/dismount_data.h"

class CustomLevel;
class Replay;

// Adds the entry, or replaces the value of a key already present (its place stays).
template <class V>
void InsertOrAssign(OrderedMap<V>& map, std::string key, V value) {
  if (V* present = map.find(key)) *present = std::move(value);
  else map.add(std::move(key), std::move(value));
}

class Backup {
 public:
  Backup(int32_t coins, int32_t goalIndex, float goalValue, int32_t playedTime);

  int32_t Coins() const { return coins_; }
  int32_t GoalIndex() const { return goalIndex_; }
  float GoalValue() const { return goalValue_; }
  int32_t PlayedTime() const { return playedTime_; }

  // Owned flag per item name.
  OrderedMap<bool>& ItemBuyStatus() { return itemBuyStatus_; }
  const OrderedMap<bool>& ItemBuyStatus() const { return itemBuyStatus_; }
  // The custom levels; never holds null.
  std::vector<std::shared_ptr<CustomLevel>>& Customlevels() { return customlevels_; }
  const std::vector<std::shared_ptr<CustomLevel>>& Customlevels() const { return customlevels_; }
  // Record per level name ("Custom" + name for a custom level).
  OrderedMap<int32_t>& LevelsRecords() { return levelsRecords_; }
  const OrderedMap<int32_t>& LevelsRecords() const { return levelsRecords_; }
  // The recording per saved replay name; null when the replay file was missing or damaged.
  OrderedMap<std::shared_ptr<Replay>>& Replays() { return replays_; }
  const OrderedMap<std::shared_ptr<Replay>>& Replays() const { return replays_; }
  // The run record per saved replay name.
  OrderedMap<DismountData>& ReplaysData() { return replaysData_; }
  const OrderedMap<DismountData>& ReplaysData() const { return replaysData_; }
  // Every statistic by its member, in enum order. A record read from a file may hold numbers
  // outside the enum; UserData skips those when they are restored.
  std::map<StatisticsName, int32_t>& Statistics() { return statistics_; }
  const std::map<StatisticsName, int32_t>& Statistics() const { return statistics_; }

 private:
  int32_t coins_;
  int32_t goalIndex_;
  float goalValue_;
  int32_t playedTime_;
  OrderedMap<bool> itemBuyStatus_;
  std::vector<std::shared_ptr<CustomLevel>> customlevels_;
  OrderedMap<int32_t> levelsRecords_;
  OrderedMap<std::shared_ptr<Replay>> replays_;
  OrderedMap<DismountData> replaysData_;
  std::map<StatisticsName, int32_t> statistics_;
};
