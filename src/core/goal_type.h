#pragma once
// What a goal counts. The numbers are part of the goal list's identity; do not reorder.
#include <string_view>

enum class GoalType {
  Score = 0,
  Bones = 1,
  Flips = 2,
  Air = 3,
  VehicleParts = 4,
  ScoreWithoutVehicle = 5,
  Velocity = 6,
  TNT = 7,
  Arrows = 8,
  Saws = 9,
  ScoreAlive = 10,
  Meters = 11,
};

// The member's name ("Score", "Bones", ...); empty for a value outside the enum.
constexpr std::string_view ToString(GoalType type) {
  switch (type) {
    case GoalType::Score: return "Score";
    case GoalType::Bones: return "Bones";
    case GoalType::Flips: return "Flips";
    case GoalType::Air: return "Air";
    case GoalType::VehicleParts: return "VehicleParts";
    case GoalType::ScoreWithoutVehicle: return "ScoreWithoutVehicle";
    case GoalType::Velocity: return "Velocity";
    case GoalType::TNT: return "TNT";
    case GoalType::Arrows: return "Arrows";
    case GoalType::Saws: return "Saws";
    case GoalType::ScoreAlive: return "ScoreAlive";
    case GoalType::Meters: return "Meters";
  }
  return {};
}
