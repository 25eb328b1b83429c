#pragma once
// The prize wheel's sectors as the data file "Config/PrizeWheel" gives them: the draw range
// ("maxSeed") and per sector its draw threshold and its coins, in wheel order. Check() holds
// what the draw relies on: at least one sector, the first threshold 0, thresholds rising and
// below maxSeed, one amount per sector.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct PrizeWheelData {
  int maxSeed = 70;
  std::vector<int> prizeSeed;    // ascending draw thresholds, one per sector
  std::vector<int> prizeAmount;  // coins per sector (0 or less: no prize)

  // Read from the file's JSON; missing fields stay empty (and fail Check).
  static PrizeWheelData FromJson(const nlohmann::json& j);
  // "" when the data is sound, else what is wrong.
  std::string Check(size_t markers) const;
  // The sector of draw `a`: the highest index whose threshold is at most `a` (0 when none).
  int SectorOf(int a) const;
};
