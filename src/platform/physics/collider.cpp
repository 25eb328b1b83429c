/*
 * Keeps a collider's Box2D fixture in step with its component. onEnable registers with the world
 * and sets want_, the flag that attach, rebuild and sync test before making a fixture. attach
 * picks the body, has the subclass build the shape in that body's frame and creates the fixture;
 * detach undoes this. Friction, bounciness and density are changed on the live fixture, while
 * shape and trigger changes replace it. sync compares stored transform versions and scale to
 * choose between doing nothing, moving the static body and rebuilding.
 */
#include "physics/collider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <cmath>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "physics/b2_convert.h"
#include "physics/body.h"
#include "physics/transform_sync.h"
#include "physics/world.h"

namespace physics {

Collider::~Collider() {
  if (!world_) return;
  want_ = false;
  detach();
  world_->removeCollider(*this);
}

// ---- settings ---------------------------------------------------------------------------------

void Collider::setOffset(engine::Vec2 offset) {
  if (!engine::isFinite(offset)) {
    engine::log::warnOnce("collider-offset-nan", "A collider was given an offset that is not a number; kept");
    return;
  }
  offset_ = offset;
  shapeChanged();
}

void Collider::setFriction(float friction) {
  if (!std::isfinite(friction)) return;
  friction_ = std::max(0.0f, friction);
  if (!fixture_) return;
  fixture_->SetFriction(friction_);
  // Contacts mix the two frictions when they start; update the ones already there.
  for (b2ContactEdge* e = fixture_->GetBody()->GetContactList(); e; e = e->next)
    if (e->contact->GetFixtureA() == fixture_ || e->contact->GetFixtureB() == fixture_) e->contact->ResetFriction();
}

void Collider::setBounciness(float bounciness) {
  if (!std::isfinite(bounciness)) return;
  bounciness_ = std::clamp(bounciness, 0.0f, 1.0f);
  if (!fixture_) return;
  fixture_->SetRestitution(bounciness_);
  for (b2ContactEdge* e = fixture_->GetBody()->GetContactList(); e; e = e->next)
    if (e->contact->GetFixtureA() == fixture_ || e->contact->GetFixtureB() == fixture_) e->contact->ResetRestitution();
}

void Collider::setDensity(float density) {
  if (!std::isfinite(density) || density < 0.0f) {
    engine::log::warnOnce("collider-density", "A collider was given a negative or non-number density; kept");
    return;
  }
  density_ = density;
  if (!fixture_) return;
  fixture_->SetDensity(density_);
  // Box2D does not recompute a body's mass when a fixture's density changes, so the body has to be
  // told.
  if (Body* b = body_.get()) b->applyMassData();
}

void Collider::setTrigger(bool trigger) {
  if (trigger == trigger_) return;
  trigger_ = trigger;
  // A new fixture, so the pair ends as one kind of contact and starts as the other.
  shapeChanged();
}

void Collider::shapeChanged() {
  if (want_) rebuild();
}

Body* Collider::attachedBody() const { return mode_ == Mode::OnBody ? body_.get() : nullptr; }

Bounds Collider::bounds() const {
  if (!fixture_) {
    engine::Vec2 p = transform().position().xy();
    return {p, p};
  }
  // This is the broad-phase box, which can be larger than the shape; overlaps makes the exact
  // test.
  const b2AABB& box = fixture_->GetAABB(0);
  return {toVec(box.lowerBound), toVec(box.upperBound)};
}

bool Collider::overlapsPoint(engine::Vec2 worldPoint) const {
  return fixture_ && fixture_->TestPoint(toB2(worldPoint));
}

bool Collider::overlaps(const Collider& other) const {
  if (!fixture_ || !other.fixture_) return false;
  return b2TestOverlap(fixture_->GetShape(), 0, other.fixture_->GetShape(), 0, fixture_->GetBody()->GetTransform(),
                       other.fixture_->GetBody()->GetTransform());
}

void Collider::load(const nlohmann::json& fields, engine::LoadContext&) {
  engine::read(fields, "offset", offset_);
  engine::read(fields, "friction", friction_);
  engine::read(fields, "bounciness", bounciness_);
  // Read into a copy so that a refused density leaves the old one: -2 is logged and dropped, while
  // a bounciness of 1.5 is clamped to 1 below.
  float d = density_;
  engine::read(fields, "density", d);
  if (d >= 0.0f) density_ = d;
  else engine::log::warn("Collider on {}: density {} is negative; {} is kept", gameObject().name(), d, density_);
  engine::read(fields, "isTrigger", trigger_);
  friction_ = std::max(0.0f, friction_);
  bounciness_ = std::clamp(bounciness_, 0.0f, 1.0f);
}

// ---- lifecycle --------------------------------------------------------------------------------

void Collider::onEnable() {
  if (!world_) {
    world_ = World::of(engine());
    if (!world_) {
      engine::log::warnOnce("physics-no-world", "A collider was made in an engine without a physics world; it stays inert");
      return;
    }
    world_->addCollider(*this);
  }
  want_ = true;
  attach();
}

void Collider::onDisable() {
  want_ = false;
  detach();
}

void Collider::onDestroy() {
  want_ = false;
  detach();
  if (world_) world_->removeCollider(*this);
  // Makes the destructor return at once, so the collider is not removed twice.
  world_ = nullptr;
}

void Collider::onLayerChanged() {
  // Refilter makes Box2D ask the contact filter again, and ContactBook::ShouldCollide reads
  // layer_, so the new layer is stored first.
  layer_ = gameObject().layer();
  if (fixture_) fixture_->Refilter();
}

// Drops the pointers without a call to Box2D; with world_ null, a later detach leaves the world
// alone too.
void Collider::forgetWorld() {
  world_ = nullptr;
  fixture_ = nullptr;
  ownStatic_ = nullptr;
  mode_ = Mode::None;
  want_ = false;
}

// ---- the fixture ------------------------------------------------------------------------------

void Collider::attach() {
  if (!world_ || fixture_ || !want_ || !alive()) return;
  engine::GameObject& g = gameObject();
  Body* owner = g.getComponentInParent<Body>();
  // An owner without a Box2D body counts as none, and the collider gets a static body instead.
  b2Body* target = owner ? owner->box2d() : nullptr;
  Pose bodyPose;
  if (target) {
    mode_ = Mode::OnBody;
    body_ = owner;
    bodyPose = worldPose(owner->gameObject());
    shapeVersion_ = chainVersionBelow(g, &owner->gameObject());
    shapeScale_ = owner->gameObject().transform().lossyScale();
  } else {
    // Fixed in the world: a static body of our own that follows this object.
    mode_ = Mode::OnOwnStatic;
    body_.reset();
    bodyPose = worldPose(g);
    shapeVersion_ = chainVersion(g);
    shapeScale_ = g.transform().lossyScale();
  }

  // A pose holds position and angle but no scale, so the object's scale stays in toBody and is
  // baked into the shape. With the body at x = 3 and the object at x = 5 with scale 2, neither
  // turned, local x = 1 is world 7 and body-frame 4.
  engine::Affine toBody = poseMatrix(bodyPose).inverse() * g.transform().worldMatrix();
  ShapeDef def;
  // mode_, the version and the scale are already stored, so sync does not try the same refused
  // shape again at each call.
  if (!buildShape(toBody, def)) return;  // logged; retried when the scale or shape changes
  // Locals are enough here, since CreateFixture makes its own copy of the shape.
  b2PolygonShape quad;
  b2CircleShape circle;
  b2FixtureDef fd;
  if (def.kind == ShapeDef::Kind::Quad) {
    b2Vec2 points[4];
    for (int i = 0; i < 4; ++i) points[i] = toB2(def.points[i]);
    quad.Set(points, 4);
    fd.shape = &quad;
  } else {
    circle.m_p = toB2(def.centre);
    circle.m_radius = def.radius;
    fd.shape = &circle;
  }
  fd.friction = friction_;
  fd.restitution = bounciness_;
  fd.density = density_;
  fd.isSensor = trigger_;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(this);

  // Made after buildShape has succeeded, so a refused shape leaves no empty body behind.
  if (mode_ == Mode::OnOwnStatic) {
    b2BodyDef bd;
    bd.type = b2_staticBody;
    bd.position = toB2(bodyPose.position);
    bd.angle = bodyPose.angle;
    ownStatic_ = world_->box2d().CreateBody(&bd);
    target = ownStatic_;
  }
  // ContactBook keys its pairs by serial, so a new number keeps the old fixture's pairs apart from
  // those of the new one.
  serial_ = world_->nextFixtureSerial();
  layer_ = g.layer();
  fixture_ = target->CreateFixture(&fd);
  if (owner && mode_ == Mode::OnBody) owner->applyMassData();
}

void Collider::detach() {
  if (fixture_ && world_) {
    b2Body* b = fixture_->GetBody();
    b2Fixture* f = fixture_;
    // Cleared before DestroyFixture, which calls EndContact at once. serial_ keeps its value,
    // since that report needs it for its key.
    fixture_ = nullptr;
    b->DestroyFixture(f);  // Box2D reports the end of its contacts (queued)
    if (Body* owner = body_.get(); owner && mode_ == Mode::OnBody) owner->applyMassData();
  }
  destroyOwnStatic();
  body_.reset();
  mode_ = Mode::None;
}

void Collider::destroyOwnStatic() {
  if (ownStatic_ && world_) world_->box2d().DestroyBody(ownStatic_);
  ownStatic_ = nullptr;
}

void Collider::rebuild() {
  detach();
  if (want_ && alive()) attach();
}

void Collider::sync() {
  if (!want_) return;
  if (!alive()) {
    want_ = false;
    detach();
    return;
  }
  engine::GameObject& g = gameObject();
  if (mode_ == Mode::OnBody) {
    Body* b = body_.get();
    if (!b) {
      // The body is gone: attach looks for another one above, or falls back to a static body.
      rebuild();
      return;
    }
    // The version below the body does not cover the body's own scale, which is also baked into the
    // shape, so that is compared separately.
    if (chainVersionBelow(g, &b->gameObject()) != shapeVersion_ || b->gameObject().transform().lossyScale() != shapeScale_)
      rebuild();
  } else if (mode_ == Mode::OnOwnStatic) {
    unsigned v = chainVersion(g);
    if (v == shapeVersion_) return;
    // A new scale needs a new shape; a mere move or turn keeps the fixture and its serial, so its
    // pairs go on.
    if (!ownStatic_ || g.transform().lossyScale() != shapeScale_) {
      rebuild();
      return;
    }
    shapeVersion_ = v;
    Pose p = worldPose(g);
    ownStatic_->SetTransform(toB2(p.position), p.angle);
  } else {
    attach();
  }
}

}  // namespace physics
