#pragma once
// A collider: one Box2D fixture on the body it belongs to. That is the nearest Body on its
// object or above; a collider with none is fixed in the world on a static body of its own that
// follows its transform. The shape follows the object's scale and its place below the body.
//
// A disabled collider (component or object) has no fixture: it touches nothing and no query
// finds it. A trigger touches nothing either but reports onTriggerEnter/Stay/Exit to both
// sides; other colliders report onCollisionEnter/Stay/Exit. Which layers meet is decided by the
// world's layer matrix with the layer of each collider's own object.
#include <cstdint>

#include "engine/component.h"
#include "engine/math.h"
#include "physics/tuning.h"

class b2Body;
class b2Fixture;

namespace physics {

class Body;
class World;

// A collider's shape in the frame of its body: a convex quad or a circle.
struct ShapeDef {
  enum class Kind { Quad, Circle } kind = Kind::Circle;
  engine::Vec2 points[4];  // Quad, counter-clockwise or clockwise
  engine::Vec2 centre;     // Circle
  float radius = 0;        // Circle
};

// World-space bounds of a collider.
struct Bounds {
  engine::Vec2 min, max;
  engine::Vec2 centre() const { return (min + max) * 0.5f; }
  engine::Vec2 extents() const { return (max - min) * 0.5f; }
};

class Collider : public engine::Component {
 public:
  ~Collider() override;

  engine::Vec2 offset() const { return offset_; }  // centre in the object's local frame
  void setOffset(engine::Vec2 offset);
  float friction() const { return friction_; }
  void setFriction(float friction);
  float bounciness() const { return bounciness_; }  // restitution 0..1
  void setBounciness(float bounciness);
  float density() const { return density_; }  // used by bodies with useAutoMass
  void setDensity(float density);
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);

  // The Body this collider belongs to; nullptr when fixed in the world or not yet attached.
  Body* attachedBody() const;
  bool hasFixture() const { return fixture_ != nullptr; }
  bool wantsFixture() const { return want_; }  // enabled, active and in a world
  Bounds bounds() const;  // of the fixture; the object's position when there is none
  bool overlapsPoint(engine::Vec2 worldPoint) const;
  // Whether the two shapes overlap or touch where they are now (layers and triggers aside);
  // false when either has no fixture.
  bool overlaps(const Collider& other) const;

  // Template fields: "offset" [x, y], "friction", "bounciness", "density", "isTrigger", plus
  // those of the shape.
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void onLayerChanged() override;

  // For the module.
  b2Fixture* fixture() const { return fixture_; }
  uint64_t serial() const { return serial_; }  // changes with every new fixture; never reused
  int layer() const { return layer_; }
  // Re-attaches (to a new body, or with a new shape); drops the fixture of a dead collider.
  void rebuild();
  void detach();
  // Called by the world before a step or query: rebuilds when the scale or the place below the
  // body changed, moves an own static body with the transform.
  void sync();
  void forgetWorld();
  void fixtureDestroyedByWorld() { fixture_ = nullptr; }

 protected:
  // The shape in the frame of the body, given the matrix from this object's local frame to
  // that frame; false when it is degenerate (logged once).
  virtual bool buildShape(const engine::Affine& toBody, ShapeDef& out) const = 0;
  void shapeChanged();  // call from setters of the shape's size

 private:
  enum class Mode { None, OnBody, OnOwnStatic };
  void attach();
  void destroyOwnStatic();

  World* world_ = nullptr;
  bool want_ = false;
  Mode mode_ = Mode::None;
  b2Fixture* fixture_ = nullptr;
  b2Body* ownStatic_ = nullptr;  // the static body of a collider without a Body
  engine::Handle<Body> body_;
  uint64_t serial_ = 0;
  int layer_ = 0;
  unsigned shapeVersion_ = 0;
  engine::Vec2 shapeScale_{1, 1};

  engine::Vec2 offset_{};
  float friction_ = tuning::kDefaultFriction;
  float bounciness_ = 0;
  float density_ = tuning::kDefaultDensity;
  bool trigger_ = false;
};

}  // namespace physics
