/*
 * Carries an arrow from waiting through flight to sticking. Shoot enables the collider and sets
 * _isFlying, the flag that update and onTriggerEnter both require. Hits reach Attach by two
 * routes: the trigger callback, or a ray in update for an arrow without a body. Attach filters the
 * target, then either sets off a bomb or joins the arrow to what it met, and in both cases ends
 * the flight.
 */
#include "hazards/arrow.h"

#include <cmath>

#include "anim/smooth_damp.h"
#include "audio/audio_source.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "gameplay/doll_part.h"
#include "gameplay/replay_path.h"
#include "engine/template_refs.h"
#include "gameplay/vehicle_wheel.h"
#include "hazards/bomb.h"
#include "hazards/hazard_context.h"
#include "hazards/saw.h"
#include "physics/physics.h"

namespace {

// Vectors too short to have a meaningful direction become zero, which avoids a division by zero.
engine::Vec2 unitOrZero(engine::Vec2 v) {
  float l = v.length();
  return l > arrow_tuning::kZeroLength ? v * (1.0f / l) : engine::Vec2{};
}

}  // namespace

void Arrow::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::read(fields, "speed", _speed);
  engine::read(fields, "autoAim", _autoAim);
  engine::read(fields, "autoAimSpeed", _autoAimSpeed);
  engine::read(fields, "forceMultiplier", _forceMultiplier);
  engine::read(fields, "damageMultiplier", _damageMultiplier);
  engine::read(fields, "isMoveRid", isMoveRid);
  engine::refs::ResolveComponent(fields, "shootSound", ctx, _shootSound);
  engine::refs::ResolveComponent(fields, "hitSound", ctx, _hitSound);
}

void Arrow::awake() {
  _rigidbody = gameObject().getComponent<physics::Body>();
  _bomb = gameObject().getComponent<Bomb>();
  if (auto* collider = gameObject().getComponent<physics::Collider>()) {
    // As a trigger the arrow reports overlaps without being pushed back, and while disabled it can
    // hit nothing before Shoot.
    collider->setTrigger(true);
    collider->setEnabled(false);
  }
}

void Arrow::start() { _path = ReplayPathOf(gameObject()); }

void Arrow::Shoot() {
  if (auto* collider = gameObject().getComponent<physics::Collider>()) collider->setEnabled(true);
  // The ray and the push on impact both take their direction from the line between this point and
  // the arrow's current position.
  _shootPosition = transform().position();
  _isFlying = true;
  PlayShootSound();
  if (isMoveRid)
    if (auto* body = _rigidbody.get()) body->setVelocity(transform().transformDirection({-arrow_tuning::kRidStartSpeed, 0}));
}

void Arrow::update() {
  if (!hazard_context::IsGameScene() || !_isFlying) return;
  if (Bomb* bomb = _bomb.get(); bomb && bomb->IsBlowed()) return;
  const float dt = engine().time().deltaTime();
  // Body-driven flight got its velocity in Shoot, so moving the transform here as well would add a
  // second motion.
  if (!isMoveRid) {
    engine::Vec2 step = transform().transformDirection({-_speed * dt, 0});
    transform().setPosition(transform().position().xy() + step);
  }
  if (_autoAim) TurnTowardDoll(dt);
  if (_rigidbody) return;
  physics::World* world = physics::World::of(engine());
  if (!world) return;
  engine::Vec2 dir = unitOrZero(transform().position().xy() - _shootPosition.xy());
  if (dir.x == 0 && dir.y == 0) return;
  auto hit = world->raycast(transform().position().xy(), dir, arrow_tuning::kLookAhead);
  // Only colliders without a body count for the ray.
  if (hit && hit->collider && !hit->body) Attach(*hit->collider);
}

void Arrow::TurnTowardDoll(float dt) {
  // A turning rate of 0 or less would make the smoothing time endless: it turns nothing.
  if (!(_autoAimSpeed > 0)) return;
  engine::Transform* follow = hazard_context::DollFollowPoint(engine());
  if (!follow || !(dt > 0)) return;
  engine::Vec2 p = transform().position().xy(), f = follow->position().xy();
  // The angle points from the doll to the arrow because the arrow flies along its local -x, which
  // then faces the doll.
  float a = std::atan2(p.y - f.y, p.x - f.x) * engine::kRadToDeg;
  float current = transform().angle();
  // Wraps the turn into -180 to 180 so that the arrow takes the short way round: from 350 to 10
  // the remainder is -340, which becomes 20, and from 10 to 350 it is 340, which becomes -20.
  float delta = std::fmod(a - current, 360.0f);
  if (delta < 0) delta += 360.0f;
  if (delta > 180.0f) delta -= 360.0f;
  // One critically damped smoothing step from rest toward current + delta.
  float rest = 0;
  transform().setAngle(anim::smoothDamp(current, current + delta, rest, 1.0f / _autoAimSpeed, anim::kNoSpeedLimit, dt));
}

void Arrow::onTriggerEnter(const engine::TriggerContact& contact) {
  if (!_isFlying) return;
  if (auto* collider = dynamic_cast<physics::Collider*>(contact.collider.get())) Attach(*collider);
}

void Arrow::Attach(physics::Collider& other) {
  engine::GameObject& target = other.gameObject();
  // Each target rejected here or on the next line leaves the arrow flying, because _isFlying is
  // untouched. Skipping names that begin with "arrow" keeps the arrows of one volley from sticking
  // to each other.
  if (other.isTrigger() || target.name().starts_with("arrow")) return;
  if (target.layer() == gameObject().layer() || target.getComponent<VehicleWheel>() || target.getComponent<Saw>()) return;
  if (Bomb* bomb = target.getComponent<Bomb>()) {
    bomb->Blow(0);
    // The arrow is moved far away instead of being joined, since the bomb it hit has been set off.
    transform().setPosition(transform().position() - engine::Vec3{0, arrow_tuning::kBombHitDrop, 0});
    _isFlying = false;
    return;
  }
  if (Bomb* own = _bomb.get()) own->BlowDelayed();
  gameObject().setLayer(target.layer());
  if (auto* collider = gameObject().getComponent<physics::Collider>()) collider->setTrigger(false);
  physics::Body* body = _rigidbody.get();
  // The joint and the physics settings below need a body, so an arrow that flew without one gets
  // it now.
  if (!body) {
    body = &gameObject().addComponent<physics::Body>();
    _rigidbody = body;
  }
  body->setInterpolate(true);
  body->setKinematic(false);
  body->setUseGravity(true);
  auto& joint = gameObject().addComponent<physics::FixedJoint>();
  physics::Body* otherBody = other.attachedBody();
  joint.setConnectedBody(otherBody);
  const engine::Vec2 line = unitOrZero(transform().position().xy() - _shootPosition.xy());
  // With a speed of 200 and a multiplier of 1 the push is 10 x 1 x 200 = 2000 along the line of
  // flight.
  if (otherBody) otherBody->addForce(line * (arrow_tuning::kPushFactor * _forceMultiplier * _speed), physics::ForceMode::Force);
  if (auto* part = target.getComponent<DollPart>()) {
    engine::Vec3 at = target.transform().position();
    // Damage drops its fraction: a speed of 150 with a multiplier of 0.25 gives 37, not 37.5.
    hazard_context::Damage(*part, static_cast<int>(_speed * _damageMultiplier), {&at, 1}, 1);
    hazard_context::AddGoal(GoalType::Arrows, 1);
  }
  _isFlying = false;
  PlayHitSound();
}

void Arrow::PlayShootSound() {
  hazard_context::PlaySound(_shootSound.get());
  if (hazard_context::IsGameScene() && !_path.empty()) hazard_context::Record(gameObject(), kShootSoundEvent);
  auto* own = gameObject().getComponent<audio::AudioSource>();
  // The arrow's own source may be the very one set as shoot sound; the comparison keeps it from
  // being played twice.
  if (own != _shootSound.get()) hazard_context::PlaySound(own);
}

void Arrow::PlayHitSound() {
  hazard_context::PlaySound(_hitSound.get());
  hazard_context::Record(gameObject(), kHitSoundEvent);
}
