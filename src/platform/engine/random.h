#pragma once
// The engine-global generator: xorshift128 with a splitmix64 seeding, so every compiler and
// library gives the same numbers. Float ranges include both ends, integer ranges exclude the top.
#include <array>
#include <cstdint>

#include "engine/math.h"

namespace engine {

class Random {
 public:
  explicit Random(uint32_t seed = 1) { setSeed(seed); }
  void setSeed(uint32_t seed);
  uint32_t nextU32();
  float value();                           // [0, 1]
  float range(float min, float max);       // [min, max]
  int range(int min, int max);             // [min, max); min when max <= min
  Vec2 insideUnitCircle();
  std::array<uint32_t, 4> state() const { return s_; }
  void setState(const std::array<uint32_t, 4>& s) { s_ = s; }

 private:
  std::array<uint32_t, 4> s_{};
};

}  // namespace engine
