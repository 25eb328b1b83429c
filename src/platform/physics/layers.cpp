/*
 * Edits the collision matrix and builds layer masks, one bit per layer.
 */
#include "physics/layers.h"

#include "engine/log.h"

namespace physics {

void Layers::setCollides(int a, int b, bool collide) {
  if (!valid(a) || !valid(b)) {
    engine::log::warn("Physics layers {} and {}: a layer must be 0-31; the collision matrix is unchanged", a, b);
    return;
  }
  // Both rows change together, which keeps the matrix symmetric.
  if (collide) {
    rows_[a] |= 1u << b;
    rows_[b] |= 1u << a;
  } else {
    rows_[a] &= ~(1u << b);
    rows_[b] &= ~(1u << a);
  }
}

uint32_t Layers::mask(std::initializer_list<int> layers) {
  uint32_t m = 0;
  // Layers 0, 3 and 40 give 9, as 40 is skipped.
  for (int l : layers)
    if (valid(l)) m |= 1u << l;
  return m;
}

}  // namespace physics
