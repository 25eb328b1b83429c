#pragma once
// A circle collider (the game's spheres): `radius` in the object's local units, scaled by the
// larger of the object's two scale factors.
#include "physics/collider.h"

namespace physics {

class CircleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);

  // Template fields: those of Collider and "radius".
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;

 protected:
  bool buildShape(const engine::Affine& toBody, ShapeDef& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace physics
