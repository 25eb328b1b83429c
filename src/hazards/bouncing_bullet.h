#pragma once
// BouncingBullet: a ricocheting bullet fired as an arrow. It keeps itself on layer 13, dynamic and
// without gravity; a limb it touches sets it off at once, anything else mirrors its flight about
// the contact normal at a speed of at least 40. Chain reactions set off other bullets only.
// The mirror is of the body's own velocity, so a bullet's Arrow flies body-driven ("isMoveRid"):
// one moved by its transform has no velocity to mirror and stops dead at its first contact.
// The shared explosive behaviour and template fields are told in explosive.h.
#include "hazards/explosive.h"

namespace bouncing_bullet_tuning {
constexpr int kLayer = 13;
constexpr float kMinRicochetSpeed = 40.0f;
constexpr float kZeroLength = 1e-5f;
}  // namespace bouncing_bullet_tuning

class BouncingBullet : public Explosive {
 public:
  void update() override;
  void onCollisionEnter(const engine::Collision& collision) override;

  // Its body's velocity as read in the last frame.
  engine::Vec3 lastVelocity{};

 protected:
  Rules KindRules() const override;
  Explosive* SameKindOn(engine::GameObject& object) const override;

 private:
  void Ricochet(const engine::Collision& collision);
};
