/*
 * Turns a statistic into its name by using the enum value as a table index, so the table must keep
 * the enum's order.
 */
#include "core/statistics_name.h"

namespace {
constexpr std::array<std::string_view, AllStatisticsNames.size()> kNames = {
    "StartsCount",   "BestScore",  "MaxBrokenBones", "BrokenBones",        "BrokenHead",
    "BrokenSpine",   "BrokenArms", "BrokenLegs",     "MaxFlipsCount",      "FlipsCount",
    "MaxAirTime",    "AirTime",    "BrokenVehicleParts", "MaxSpeed",       "TotalDismemberments",
};
}  // namespace

std::string_view ToString(StatisticsName name) {
  // A negative value wraps to a huge index and so fails the bound check too.
  auto index = static_cast<size_t>(name);
  return index < kNames.size() ? kNames[index] : std::string_view{};
}
