#pragma once
// The run record stored beside a replay (".add"): what the replay scene needs to rebuild the run
// and what the saved-replay list shows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "io/date_time.h"

class DismountData {
 public:
  DismountData() = default;
  // Stamps Time with the current local time; SpawnedIds stays empty (null).
  DismountData(std::string dollName, std::string levelName, int32_t poseIndex, std::string vehicleName,
               std::vector<std::string> propNames, int32_t score);

  io::DateTime Time;          // when the run ended (local); lists sort by it, oldest first
  std::string DollName;       // "" means the first doll of the catalogue
  std::string LevelName;      // a built-in level's name, or "Custom" + the custom level's name
  int32_t PoseIndex = 0;
  std::string VehicleName;    // "" means no vehicle
  std::vector<std::string> PropNames;  // one per prop placeholder; "" means none there
  int32_t Score = 0;
  // One array per spawner, in spawner order, of the template index of each dropped object;
  // none when the level has no spawners.
  std::optional<std::vector<std::vector<int32_t>>> SpawnedIds;
};
