#pragma once
// Scores, coins and goal progress are rounded half to even ("banker's rounding": 2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2) and then made integers. Every such conversion goes through RoundToEven so
// the whole game rounds the same way.
//
// The result saturates at the ends of the int range; a value that is not a number gives 0 and
// one log line (a broken computation must not become a huge score).
#include <cmath>
#include <limits>

#include "engine/log.h"

inline int RoundToEven(double value) {
  if (std::isnan(value)) {
    if (engine::log::firstTime("round-to-even-nan")) engine::log::warn("A score or progress value is not a number; 0 is used");
    return 0;
  }
  double floor = std::floor(value);
  double rest = value - floor;
  double rounded = floor;
  if (rest > 0.5) {
    rounded = floor + 1;
  } else if (rest == 0.5) {
    // Exactly half way: take the even neighbour.
    rounded = std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
  }
  if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}
