/*
 * Turns the wheel's JSON into two parallel lists, validates them and maps a draw to its sector.
 * SectorOf tests nothing itself, so its answer is meaningful only for data that Check has passed.
 */
#include "meta/prize_wheel_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/fields.h"

PrizeWheelData PrizeWheelData::FromJson(const nlohmann::json& j) {
  PrizeWheelData d;
  engine::read(j, "maxSeed", d.maxSeed);
  if (auto it = j.find("sectors"); it != j.end() && it->is_array())
    for (const nlohmann::json& s : *it) {
      // A missing threshold becomes -1, which Check rejects anywhere: the first must be 0 and the
      // later ones must rise.
      d.prizeSeed.push_back(engine::get<int>(s, "threshold", -1));
      d.prizeAmount.push_back(engine::get<int>(s, "coins", 0));
    }
  return d;
}

std::string PrizeWheelData::Check(size_t markers) const {
  if (prizeSeed.empty()) return "no sectors";
  if (prizeSeed.size() != prizeAmount.size()) return "thresholds and amounts differ in number";
  if (prizeSeed.size() != markers)
    return fmt::format("{} sectors but {} markers on the wheel", prizeSeed.size(), markers);
  if (prizeSeed[0] != 0) return "the first threshold is not 0";
  for (size_t i = 1; i < prizeSeed.size(); ++i)
    if (prizeSeed[i] <= prizeSeed[i - 1]) return fmt::format("threshold {} does not rise", i);
  if (maxSeed <= prizeSeed.back()) return "maxSeed leaves the last sector no draw";
  return "";
}

int PrizeWheelData::SectorOf(int a) const {
  // With thresholds 0, 10, 30 a draw of 29 passes over 30 and stops at index 1.
  for (int i = static_cast<int>(prizeSeed.size()) - 1; i >= 0; --i)
    if (prizeSeed[static_cast<size_t>(i)] <= a) return i;
  return 0;
}
