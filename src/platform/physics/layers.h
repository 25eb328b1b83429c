#pragma once
// Collision layers: every object sits on one of 32 layers; a symmetric 32x32 matrix says which
// layers collide. Box2D's own 16-bit categories are too few, so the world checks this matrix in
// its contact filter. Masks (bit n = layer n) select layers for queries.
#include <array>
#include <cstdint>
#include <initializer_list>

namespace physics {

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr uint32_t kAll = 0xFFFFFFFFu;

  Layers() { rows_.fill(kAll); }

  // False for layers outside 0-31.
  bool collides(int a, int b) const {
    if (!valid(a) || !valid(b)) return false;
    return (rows_[a] >> b) & 1u;
  }
  // Sets both (a, b) and (b, a). Layers outside 0-31 are logged and ignored.
  void setCollides(int a, int b, bool collide);
  // The layers that `layer` collides with, as a mask (0 for an invalid layer).
  uint32_t collisionMask(int layer) const { return valid(layer) ? rows_[layer] : 0u; }

  // A mask of the given layers; invalid numbers are left out.
  static uint32_t mask(std::initializer_list<int> layers);
  static bool inMask(uint32_t mask, int layer) { return valid(layer) && ((mask >> layer) & 1u); }
  static bool valid(int layer) { return layer >= 0 && layer < kCount; }

 private:
  std::array<uint32_t, kCount> rows_{};
};

}  // namespace physics
