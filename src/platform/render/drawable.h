#pragma once
// Base of everything a camera draws in the world (sprites, particle emitters). The renderer
// collects the active drawables a camera sees and draws them by sorting order (lower first), then
// by world z (larger z is farther away and drawn first), then in scene order.
#include <span>

#include "engine/component.h"
#include "engine/math.h"
#include "render/rect.h"

namespace render {

class Painter;
class TextureCache;

// What a drawable needs to draw for one camera.
struct DrawContext {
  Painter& painter;
  engine::Affine worldToPixels;  // world x-y to target pixels
  float pixelsPerUnit;           // pixels per world unit
  int frame;                     // for Transform::drawMatrix (interpolated body poses)
  TextureCache& textures;
  Rect view;                     // the camera's pixel rectangle

  // False when every point lies beyond one side of the view (with a margin in pixels for
  // outlines and soft edges): such shapes are skipped before any triangles are built.
  bool mayBeVisible(std::span<const engine::Vec2> pixels, float margin) const;
};

class Drawable : public engine::Component {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  // Depth used after the sorting order: the object's world z.
  virtual float sortDepth() const;
  virtual void draw(DrawContext& ctx) = 0;

 protected:
  int sortingOrder_ = 0;
};

}  // namespace render
