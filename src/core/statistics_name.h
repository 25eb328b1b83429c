#pragma once
// The lifetime statistics counters. Each is stored as a plain integer preference under
// "Statistics: " followed by the member's name (UserData).
#include <array>
#include <string_view>

enum class StatisticsName {
  StartsCount = 0,
  BestScore = 1,
  MaxBrokenBones = 2,
  BrokenBones = 3,
  BrokenHead = 4,
  BrokenSpine = 5,
  BrokenArms = 6,
  BrokenLegs = 7,
  MaxFlipsCount = 8,
  FlipsCount = 9,
  MaxAirTime = 10,
  AirTime = 11,
  BrokenVehicleParts = 12,
  MaxSpeed = 13,
  TotalDismemberments = 14,
};

// Every member, in enum order (the order backups and the statistics screen walk them).
inline constexpr std::array<StatisticsName, 15> AllStatisticsNames = {
    StatisticsName::StartsCount,   StatisticsName::BestScore,          StatisticsName::MaxBrokenBones,
    StatisticsName::BrokenBones,   StatisticsName::BrokenHead,         StatisticsName::BrokenSpine,
    StatisticsName::BrokenArms,    StatisticsName::BrokenLegs,         StatisticsName::MaxFlipsCount,
    StatisticsName::FlipsCount,    StatisticsName::MaxAirTime,         StatisticsName::AirTime,
    StatisticsName::BrokenVehicleParts, StatisticsName::MaxSpeed,      StatisticsName::TotalDismemberments,
};

// The member's name; empty for a value outside the enum (such as one read from a damaged file).
std::string_view ToString(StatisticsName name);
