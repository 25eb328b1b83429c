/*
 * Makes an explosive bounce off what it hits and blow up when it touches a doll layer. update
 * saves the velocity each frame, and Ricochet mirrors that saved value because the collision may
 * already have altered the body's own.
 */
#include "hazards/bouncing_bullet.h"

#include <algorithm>

#include "audio/audio_source.h"
#include "engine/game_object.h"
#include "hazards/arrow.h"
#include "hazards/hazard_context.h"
#include "physics/physics.h"

void BouncingBullet::update() {
  // Repeated every frame because Arrow::Attach copies the target's layer and turns gravity on.
  gameObject().setLayer(bouncing_bullet_tuning::kLayer);
  if (auto* body = gameObject().getComponent<physics::Body>()) {
    body->setKinematic(false);
    body->setUseGravity(false);
    lastVelocity = engine::Vec3{body->velocity(), 0};
  }
  Explosive::update();
}

void BouncingBullet::onCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject.get();
  if (other && hazard_context::IsDollLayer(other->layer())) {
    Blow(0);
    return;
  }
  Ricochet(collision);
}

void BouncingBullet::Ricochet(const engine::Collision& collision) {
  // Removes the joint that Arrow::Attach adds, which would hold the bullet to the surface.
  if (auto* joint = gameObject().getComponent<physics::FixedJoint>()) engine().destroy(joint);
  const engine::Vec2 last = lastVelocity.xy();
  const float speed = last.length();
  const engine::Vec2 d = speed > bouncing_bullet_tuning::kZeroLength ? last * (1.0f / speed) : engine::Vec2{};
  const engine::Vec2 n = collision.contacts.empty() ? engine::Vec2{} : collision.contacts.front().normal;
  if (auto* arrow = gameObject().getComponent<Arrow>()) arrow->SetMoveRid();
  const float s = std::max(speed, bouncing_bullet_tuning::kMinRicochetSpeed);
  // Reflects the direction about the contact normal: (0.6, -0.8) on a floor with normal (0, 1)
  // becomes (0.6, 0.8). Without contacts the normal is zero and the direction is kept.
  if (auto* body = gameObject().getComponent<physics::Body>()) body->setVelocity((d - n * (2 * engine::dot(d, n))) * s);
  hazard_context::PlaySound(gameObject().getComponent<audio::AudioSource>());
}

Explosive::Rules BouncingBullet::KindRules() const {
  return Rules{.hidesDescendants = true, .playsParticles = true, .debris = false, .glassEffect = false};
}

Explosive* BouncingBullet::SameKindOn(engine::GameObject& object) const { return object.getComponent<BouncingBullet>(); }
