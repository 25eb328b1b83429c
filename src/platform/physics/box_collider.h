#pragma once
// A box collider: `size` (full width and height in the object's local units) centred on the
// offset, turned and scaled with the object.
#include "physics/collider.h"

namespace physics {

class BoxCollider : public Collider {
 public:
  engine::Vec2 size() const { return size_; }
  void setSize(engine::Vec2 size);

  // Template fields: those of Collider and "size" [w, h].
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;

 protected:
  bool buildShape(const engine::Affine& toBody, ShapeDef& out) const override;

 private:
  engine::Vec2 size_{1, 1};
};

}  // namespace physics
