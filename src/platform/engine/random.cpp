/*
 * Draws every number from one four-word state that setSeed() fills and nextU32() advances, so the
 * same seed and the same order of calls repeat the same sequence.
 */
#include "engine/random.h"

#include <cmath>

namespace engine {

void Random::setSeed(uint32_t seed) {
  uint64_t z = seed;
  for (auto& word : s_) {
    z += 0x9E3779B97F4A7C15ull;
    uint64_t x = z;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    word = static_cast<uint32_t>(x);
  }
  // From an all-zero state nextU32() would return 0 for ever.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Random::nextU32() {
  uint32_t t = s_[0] ^ (s_[0] << 11);
  s_[0] = s_[1];
  s_[1] = s_[2];
  s_[2] = s_[3];
  s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
  return s_[3];
}

float Random::value() { return static_cast<float>(nextU32() & 0x7FFFFFu) / 8388607.0f; }

float Random::range(float min, float max) { return min + (max - min) * value(); }

int Random::range(int min, int max) {
  // Returns without a draw, so an empty range does not advance the sequence.
  if (max <= min) return min;
  // The 64-bit difference cannot overflow. For range(3, 7) the span is 4, and a draw of 10 gives 3
  // + 2 = 5.
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(nextU32() % span));
}

Vec2 Random::insideUnitCircle() {
  float a = value() * 2.0f * std::numbers::pi_v<float>;
  // The square root spreads points evenly over the area; without it they would crowd at the
  // centre.
  float r = std::sqrt(value());
  return {std::cos(a) * r, std::sin(a) * r};
}

}  // namespace engine
