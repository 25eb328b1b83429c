/*
 * Supplies the default sort depth and the bounds test that lets a drawable skip work off screen.
 */
#include "render/drawable.h"

#include <algorithm>

#include "engine/transform.h"

namespace render {

float Drawable::sortDepth() const { return transform().position().z; }

bool DrawContext::mayBeVisible(std::span<const engine::Vec2> pixels, float margin) const {
  if (pixels.empty()) return false;
  float minX = pixels[0].x, maxX = minX, minY = pixels[0].y, maxY = minY;
  for (engine::Vec2 p : pixels) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // Only bounding boxes are compared, so a diagonal shape passing near a corner may count as
  // visible.
  return maxX >= view.x - margin && minX <= view.x + view.w + margin && maxY >= view.y - margin &&
         minY <= view.y + view.h + margin;
}

}  // namespace render
