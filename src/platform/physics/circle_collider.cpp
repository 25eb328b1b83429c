/*
 * Supplies the circle for Collider::attach: load and setRadius store the radius, and buildShape
 * scales it into the body's frame or refuses it, which leaves the collider without a fixture.
 */
#include "physics/circle_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace physics {

void CircleCollider::setRadius(float radius) {
  if (!std::isfinite(radius)) {
    engine::log::warnOnce("circle-radius-nan", "A circle collider was given a radius that is not a number; kept");
    return;
  }
  radius_ = radius;
  shapeChanged();
}

void CircleCollider::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  Collider::load(fields, ctx);
  engine::read(fields, "radius", radius_);
}

bool CircleCollider::buildShape(const engine::Affine& toBody, ShapeDef& out) const {
  float sx = engine::Vec2{toBody.a, toBody.b}.length();
  float sy = engine::Vec2{toBody.c, toBody.d}.length();
  // A Box2D circle cannot become an ellipse, so the larger scale wins: radius 0.5 under scales 2
  // and 3 gives 1.5. A negative radius counts by its size.
  float r = std::fabs(radius_) * std::max(sx, sy);
  // Written as a negated >= so that NaN is refused too.
  if (!(r >= tuning::kMinShapeExtent && std::isfinite(r))) {
    engine::log::warnOnce("circle-degenerate:" + gameObject().name(),
                          fmt::format("Circle collider on {} is too small to simulate (radius {}); it has no shape",
                                      gameObject().name(), radius_));
    return false;
  }
  out.kind = ShapeDef::Kind::Circle;
  out.centre = toBody.apply(offset());
  out.radius = r;
  return true;
}

}  // namespace physics
