/*
 * Turns a box's size and offset into the four corners that Collider::attach hands to Box2D. The
 * size comes from load or from setSize, which also asks for a rebuild; buildShape then either
 * fills the ShapeDef or refuses it, leaving the collider without a fixture.
 */
#include "physics/box_collider.h"

#include <cmath>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace physics {

void BoxCollider::setSize(engine::Vec2 size) {
  if (!engine::isFinite(size)) {
    engine::log::warnOnce("box-size-nan", "A box collider was given a size that is not a number; kept");
    return;
  }
  size_ = size;
  shapeChanged();
}

void BoxCollider::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  Collider::load(fields, ctx);
  engine::read(fields, "size", size_);
}

bool BoxCollider::buildShape(const engine::Affine& toBody, ShapeDef& out) const {
  // Both edges of the (possibly scaled and skewed) box must be long enough for Box2D's hull.
  engine::Vec2 ex = toBody.applyVector({size_.x, 0}), ey = toBody.applyVector({0, size_.y});
  // Two long edges can still be almost parallel after a skew, so the area is checked too. The
  // negated >= tests also refuse NaN.
  float area = std::fabs(engine::cross(ex, ey));
  if (!(ex.length() >= tuning::kMinShapeExtent && ey.length() >= tuning::kMinShapeExtent &&
        area >= tuning::kMinShapeExtent * tuning::kMinShapeExtent && std::isfinite(area))) {
    engine::log::warnOnce("box-degenerate:" + gameObject().name(),
                          fmt::format("Box collider on {} is too thin to simulate (size {} x {}); it has no shape",
                                      gameObject().name(), size_.x, size_.y));
    return false;
  }
  engine::Vec2 h = size_ * 0.5f;
  const engine::Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  out.kind = ShapeDef::Kind::Quad;
  // The offset is added before toBody, so it scales and turns with the object. Size 2 x 1 without
  // offset gives local corners from (-1, -0.5) to (1, 0.5).
  for (int i = 0; i < 4; ++i) out.points[i] = toBody.apply(offset() + corners[i]);
  return true;
}

}  // namespace physics
