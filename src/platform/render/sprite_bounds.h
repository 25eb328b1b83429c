#pragma once
// The world rectangle that the active sprites below an object cover (the object's own included):
// boxes, circles and capsules by their size and pivot, polygons and lines by their points, each
// through its transform. Used to frame pictures and to check what a camera shows.
#include <algorithm>
#include <limits>

#include "engine/math.h"

namespace engine {
class GameObject;
}

namespace render {

struct SpriteBounds {
  engine::Vec2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  engine::Vec2 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
  bool empty() const { return min.x > max.x; }
  void add(engine::Vec2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
};

SpriteBounds spriteBounds(engine::GameObject& root);

}  // namespace render
