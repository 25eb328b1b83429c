/*
 * Keeps a rigid body's settings in fields and mirrors them into a Box2D body that is made on first
 * need. ensureCreated copies the fields into the definition; from then on the setters write both
 * sides, and getters such as velocity and mass prefer the live value. The pose flows both ways:
 * pose readers first take in transform writes through syncPose, while moves write the transform
 * themselves. Whatever changes shapes, type or mass settings ends in applyMassData. Box2D works in
 * radians, the public angles are degrees.
 */
#include "physics/body.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cmath>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "physics/b2_convert.h"
#include "physics/transform_sync.h"
#include "physics/world.h"

namespace physics {
namespace {

b2BodyType toB2(BodyType t) {
  switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

// Hands ok back so that a setter can test and report in one line. The key includes the kind of
// value, so a bad drag does not silence a later bad velocity.
bool finiteOrWarn(bool ok, const char* what) {
  if (!ok) engine::log::warnOnce(std::string("body-nan:") + what, fmt::format("A body was given a {} that is not a number; ignored", what));
  return ok;
}

}  // namespace

Body::~Body() {
  // Normally gone in onDestroy; here only when the object is freed without its hooks.
  if (world_ && body_) world_->box2d().DestroyBody(body_);
  if (world_) world_->removeBody(*this);
}

// ---- lifecycle --------------------------------------------------------------------------------

b2Body* Body::ensureCreated() {
  if (body_) return body_;
  if (!world_) {
    world_ = World::of(engine());
    if (!world_) {
      engine::log::warnOnce("physics-no-world", "A body was made in an engine without a physics world; it stays inert");
      return nullptr;
    }
    world_->addBody(*this);
  }
  // The world already knows this component here, so onDestroy or the destructor still has to
  // remove it even if no Box2D body was ever made.
  if (!alive()) return nullptr;
  engine::GameObject& g = gameObject();
  Pose pose = worldPose(g);
  b2BodyDef def;
  def.type = toB2(type_);
  def.position = physics::toB2(pose.position);
  def.angle = pose.angle;
  def.linearVelocity = physics::toB2(velocity_);
  def.angularVelocity = angularVelocity_;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.fixedRotation = fixedRotation_;
  def.bullet = bullet_;
  def.gravityScale = effectiveGravityScale();
  def.enabled = isActiveAndEnabled();
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world_->box2d().CreateBody(&def);
  // The definition was built from this pose, so the body counts as aligned, and equal previous and
  // current poses leave drawing nothing to interpolate.
  syncedVersion = chainVersion(g);
  prevPosition = pose.position;
  prevAngle = pose.angle;
  // Colliders below that were fixed in the world, or on a body further up, are ours now.
  world_->rebindCollidersUnder(g);
  // Must follow the rebinding, because the mass data is computed from the fixtures attached by
  // then.
  applyMassData();
  return body_;
}

void Body::destroyBox2d() {
  if (!body_ || !world_) return;
  b2Body* b = body_;
  // Cleared before the destruction, so anything that runs during it finds no Box2D body here and a
  // nested call returns at once.
  body_ = nullptr;
  world_->box2d().DestroyBody(b);  // its joints and fixtures say goodbye first
  // Our colliders that live on go to the next body up, or are fixed in the world.
  world_->rebindCollidersUnder(gameObject());
}

void Body::syncPose() const {
  if (body_ && world_ && alive()) world_->syncBody(const_cast<Body&>(*this));
}

// Only drops the pointers. With both null, onDestroy and the destructor leave the departing world
// alone.
void Body::forgetWorld() {
  world_ = nullptr;
  body_ = nullptr;
}

void Body::awake() { ensureCreated(); }

void Body::onEnable() {
  b2Body* b = ensureCreated();
  if (!b) return;
  // Back where the transform is now, without sweeping there from where it was switched off.
  Pose p = worldPose(gameObject());
  b->SetTransform(physics::toB2(p.position), p.angle);
  syncedVersion = chainVersion(gameObject());
  // A sweep still pending from before the disable would start at an outdated pose.
  kinematicMoved = false;
  b->SetEnabled(true);
}

// The Box2D body stays allocated and merely leaves the simulation; onEnable puts it back.
void Body::onDisable() {
  if (body_) body_->SetEnabled(false);
}

// world_ is cleared last, since both the destruction and the removal go through it.
void Body::onDestroy() {
  destroyBox2d();
  if (world_) world_->removeBody(*this);
  world_ = nullptr;
}

// Fills the fields without pushing them to an existing Box2D body; ensureCreated reads them when
// it builds the definition.
void Body::load(const nlohmann::json& fields, engine::LoadContext&) {
  std::string type;
  engine::read(fields, "bodyType", type);
  if (type == "dynamic") type_ = BodyType::Dynamic;
  else if (type == "kinematic") type_ = BodyType::Kinematic;
  else if (type == "static") type_ = BodyType::Static;
  else if (!type.empty()) engine::log::warn("Body on {}: unknown bodyType \"{}\"; dynamic is kept", gameObject().name(), type);
  // Read after bodyType so that it overrides it: "static" together with isKinematic false ends as
  // dynamic.
  if (fields.contains("isKinematic")) {
    bool k = false;
    engine::read(fields, "isKinematic", k);
    type_ = k ? BodyType::Kinematic : BodyType::Dynamic;
  }
  float m = mass_;
  engine::read(fields, "mass", m);
  if (m > 0.0f) mass_ = m;
  else engine::log::warn("Body on {}: mass {} is not positive; {} is kept", gameObject().name(), m, mass_);
  engine::read(fields, "useAutoMass", useAutoMass_);
  if (fields.contains("centerOfMass")) {
    engine::read(fields, "centerOfMass", center_);
    hasCenter_ = true;
  }
  engine::read(fields, "useGravity", useGravity_);
  engine::read(fields, "gravityScale", gravityScale_);
  engine::read(fields, "fixedRotation", fixedRotation_);
  engine::read(fields, "bullet", bullet_);
  engine::read(fields, "drag", drag_);
  engine::read(fields, "angularDrag", angularDrag_);
  engine::read(fields, "interpolate", interpolate_);
  engine::read(fields, "velocity", velocity_);
  engine::read(fields, "angularVelocity", angularVelocity_);
  // Negative damping would speed a body up: with drag -2 and a step of 0.02 s the factor 1 / (1 -
  // 0.04) is about 1.04.
  drag_ = std::max(0.0f, drag_);
  angularDrag_ = std::max(0.0f, angularDrag_);
}

// ---- mass -------------------------------------------------------------------------------------

void Body::applyMassData() {
  // Box2D gives mass only to dynamic bodies. For the others the settings wait in the fields until
  // setType makes the body dynamic.
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Area, centroid and inertia of the solid shapes at density 1 (of all shapes if none is
  // solid): an explicit mass takes its inertia from the shapes scaled to that mass.
  float area = 0, inertiaOrigin = 0;
  b2Vec2 centroid(0, 0);
  for (bool solidOnly : {true, false}) {
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
      if (solidOnly && f->IsSensor()) continue;
      b2MassData md;
      f->GetShape()->ComputeMass(&md, 1.0f);
      area += md.mass;
      centroid += md.mass * md.center;
      inertiaOrigin += md.I;
    }
    // If the solid pass found no area, the sums are still zero and the second pass starts afresh
    // with sensors included.
    if (area > 0) break;
  }
  if (area > 0) centroid *= 1.0f / area;

  float m, centroidalI;
  b2Vec2 ownCentre;
  if (useAutoMass_) {
    // Box2D derives mass, centre and inertia from the fixtures' densities. That result is final
    // unless a centre was set, in which case only the inertia about the mass centre is carried
    // over.
    body_->ResetMassData();
    if (!hasCenter_) return;
    m = body_->GetMass();
    ownCentre = body_->GetLocalCenter();
    centroidalI = body_->GetInertia() - m * b2Dot(ownCentre, ownCentre);
  } else {
    // The density-1 inertia is scaled by m / area. A 2 by 1 box centred on the origin has area 2
    // and inertia 2 * (4 + 1) / 12, about 0.833; with mass 6 that becomes 2.5.
    m = mass_;
    // Without shapes: the inertia of a unit square of that mass.
    centroidalI = area > 0 ? (inertiaOrigin - area * b2Dot(centroid, centroid)) * (m / area) : m / 6.0f;
  }
  // With auto mass this point is reached only when a centre was set, so the centroid serves
  // explicit mass alone.
  b2Vec2 c = hasCenter_ ? physics::toB2(center_) : centroid;
  b2MassData md;
  md.mass = m;
  md.center = c;
  // Box2D takes the inertia about the body's origin, hence the parallel-axis term: 2.5 with mass 6
  // and a centre 1 unit away gives 8.5.
  md.I = centroidalI + m * b2Dot(c, c);
  body_->SetMassData(&md);
}

// Under auto mass the live value differs from mass_. Kinematic and static bodies have mass 0 in
// Box2D, so the setting is returned for them.
float Body::mass() const {
  if (body_ && body_->GetType() == b2_dynamicBody) return body_->GetMass();
  return mass_;
}

void Body::setMass(float mass) {
  // Written as a negated comparison so that NaN is refused too.
  if (!(mass > 0.0f) || !std::isfinite(mass)) {
    engine::log::warnOnce("body-mass", fmt::format("A body was given the mass {}; a mass must be positive, kept", mass));
    return;
  }
  mass_ = mass;
  applyMassData();
}

// mass_ is untouched while auto mass is on, so switching it off brings the explicit mass back.
void Body::setUseAutoMass(bool on) {
  useAutoMass_ = on;
  applyMassData();
}

engine::Vec2 Body::centerOfMass() const {
  if (body_) return toVec(body_->GetLocalCenter());
  return hasCenter_ ? center_ : engine::Vec2{};
}

void Body::setCenterOfMass(engine::Vec2 local) {
  if (!finiteOrWarn(engine::isFinite(local), "centre of mass")) return;
  center_ = local;
  hasCenter_ = true;
  applyMassData();
}

void Body::resetCenterOfMass() {
  hasCenter_ = false;
  applyMassData();
}

engine::Vec2 Body::worldCenterOfMass() const {
  syncPose();
  if (body_) return toVec(body_->GetWorldCenter());
  return transform().transformPoint(centerOfMass());
}

// GetInertia is about the body's origin; subtracting the parallel-axis term moves it to the centre
// of mass.
float Body::inertia() const {
  if (!body_ || body_->GetType() != b2_dynamicBody) return 0;
  b2Vec2 c = body_->GetLocalCenter();
  return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

// ---- settings ---------------------------------------------------------------------------------

void Body::setType(BodyType type) {
  // The live type is compared as well, because load can change type_ without telling Box2D.
  if (type == type_ && (!body_ || body_->GetType() == toB2(type))) return;
  type_ = type;
  kinematicMoved = false;
  if (!body_) return;
  body_->SetType(toB2(type));
  // SetType recomputes the mass from densities, which would lose an explicit mass or a set centre.
  applyMassData();
}

// Gravity off is a scale of 0 in Box2D; gravityScale_ survives and applies again when gravity
// returns.
void Body::setUseGravity(bool on) {
  useGravity_ = on;
  if (body_) body_->SetGravityScale(effectiveGravityScale());
}

void Body::setGravityScale(float scale) {
  if (!finiteOrWarn(std::isfinite(scale), "gravity scale")) return;
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(effectiveGravityScale());
}

void Body::setFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  if (!body_) return;
  body_->SetFixedRotation(fixed);
  // SetFixedRotation also resets the mass data from densities, so ours is applied again.
  applyMassData();
}

void Body::setBullet(bool on) {
  bullet_ = on;
  if (body_) body_->SetBullet(on);
}

void Body::setDrag(float drag) {
  if (!finiteOrWarn(std::isfinite(drag), "drag")) return;
  drag_ = std::max(0.0f, drag);
  if (body_) body_->SetLinearDamping(drag_);
}

void Body::setAngularDrag(float drag) {
  if (!finiteOrWarn(std::isfinite(drag), "drag")) return;
  angularDrag_ = std::max(0.0f, drag);
  if (body_) body_->SetAngularDamping(angularDrag_);
}

// ---- motion -----------------------------------------------------------------------------------

engine::Vec2 Body::velocity() const { return body_ ? toVec(body_->GetLinearVelocity()) : velocity_; }

// velocity_ holds the value last set, not what the solver made of it; it seeds the Box2D body at
// creation.
void Body::setVelocity(engine::Vec2 v) {
  if (!finiteOrWarn(engine::isFinite(v), "velocity")) return;
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(physics::toB2(v));
}

float Body::angularVelocity() const { return body_ ? body_->GetAngularVelocity() : angularVelocity_; }

void Body::setAngularVelocity(float w) {
  if (!finiteOrWarn(std::isfinite(w), "angular velocity")) return;
  angularVelocity_ = w;
  if (body_) body_->SetAngularVelocity(w);
}

engine::Vec2 Body::pointVelocity(engine::Vec2 worldPoint) const {
  syncPose();
  if (!body_) return velocity_;
  return toVec(body_->GetLinearVelocityFromWorldPoint(physics::toB2(worldPoint)));
}

engine::Vec2 Body::position() const {
  syncPose();
  return body_ ? toVec(body_->GetPosition()) : transform().position().xy();
}

float Body::angle() const {
  syncPose();
  return body_ ? body_->GetAngle() * engine::kRadToDeg : transform().angle();
}

// Records where the sweep starts, once until the flag is cleared: moves from x = 0 to 1 and then
// to 3 still sweep from 0.
void Body::beginKinematicMove() {
  syncPose();
  if (kinematicMoved || !body_) return;
  kinematicMoved = true;
  moveFromPosition = toVec(body_->GetPosition());
  moveFromAngle = body_->GetAngle();
}

void Body::movePosition(engine::Vec2 worldPosition) {
  if (!finiteOrWarn(engine::isFinite(worldPosition), "position")) return;
  if (!body_) {
    transform().setPosition(worldPosition);
    return;
  }
  // Must come before SetTransform, or the target would be recorded as the start.
  if (body_->GetType() == b2_kinematicBody) beginKinematicMove();
  float a = body_->GetAngle();
  body_->SetTransform(physics::toB2(worldPosition), a);
  // SetTransform does not wake a sleeping body, which would then hang at its new place.
  if (body_->GetType() == b2_dynamicBody) body_->SetAwake(true);
  writeWorldPose(gameObject(), {worldPosition, a});
  // Read after the write, so that our own change is not taken for an outside one.
  syncedVersion = chainVersion(gameObject());
}

void Body::moveRotation(float worldDegrees) {
  if (!finiteOrWarn(std::isfinite(worldDegrees), "rotation")) return;
  if (!body_) {
    transform().setAngle(worldDegrees);
    return;
  }
  if (body_->GetType() == b2_kinematicBody) beginKinematicMove();
  // Read after beginKinematicMove, whose sync can shift the body.
  b2Vec2 p = body_->GetPosition();
  float a = worldDegrees * engine::kDegToRad;
  body_->SetTransform(p, a);
  if (body_->GetType() == b2_dynamicBody) body_->SetAwake(true);
  writeWorldPose(gameObject(), {toVec(p), a});
  syncedVersion = chainVersion(gameObject());
}

bool Body::isSleeping() const { return body_ && !body_->IsAwake(); }

// Box2D also zeroes the velocities and pending forces here, so waking does not resume the old
// motion.
void Body::sleep() {
  if (body_) body_->SetAwake(false);
}

void Body::wakeUp() {
  if (body_) body_->SetAwake(true);
}

}  // namespace physics
