#pragma once
// Where a run's score comes from; the results screen shows one line per member, in this order.
#include <array>
#include <string_view>

enum class ScoreType {
  Regular = 0,
  BoneBreak = 1,
  Dismembered = 2,
  VehicleBreak = 3,
  Air = 4,
  Flip = 5,
};

inline constexpr std::array<ScoreType, 6> AllScoreTypes = {ScoreType::Regular, ScoreType::BoneBreak,
                                                           ScoreType::Dismembered, ScoreType::VehicleBreak,
                                                           ScoreType::Air, ScoreType::Flip};

// The member's name; empty for a value outside the enum.
constexpr std::string_view ToString(ScoreType type) {
  switch (type) {
    case ScoreType::Regular: return "Regular";
    case ScoreType::BoneBreak: return "BoneBreak";
    case ScoreType::Dismembered: return "Dismembered";
    case ScoreType::VehicleBreak: return "VehicleBreak";
    case ScoreType::Air: return "Air";
    case ScoreType::Flip: return "Flip";
  }
  return {};
}
