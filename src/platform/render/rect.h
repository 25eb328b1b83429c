#pragma once
// An axis-aligned rectangle: x, y is the corner with the smallest coordinates.
#include "engine/math.h"

namespace render {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const Rect&) const = default;
  constexpr bool contains(engine::Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  constexpr engine::Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  constexpr bool empty() const { return w <= 0 || h <= 0; }
};

}  // namespace render
