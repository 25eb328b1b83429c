#pragma once
// Arrow: the projectile of launchers and turrets. It waits with its collider off until Shoot, then
// flies along its local -x axis (optionally turning toward the doll), sticks to what it meets with
// a fixed joint, pushes the body it hit and hurts a limb. An arrow carrying a Bomb is a missile
// that blows when it sticks; one carrying a BouncingBullet ricochets (body-driven flight).
//
// An arrow with a rigid body meets things through its trigger; one without casts a short ray
// ahead each frame to find colliders fixed in the world.
//
// Template fields: "speed", "autoAim", "autoAimSpeed", "forceMultiplier", "damageMultiplier",
// "isMoveRid", and paths to objects with an AudioSource: "shootSound", "hitSound".
#include <string>
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace audio {
class AudioSource;
}
namespace physics {
class Body;
class Collider;
}  // namespace physics
class Bomb;

namespace arrow_tuning {
constexpr float kLookAhead = 1.25f;        // ray length of an arrow without a body
constexpr float kRidStartSpeed = 10.0f;    // body-driven flight's start speed
constexpr float kPushFactor = 10.0f;       // push = factor x force multiplier x speed
constexpr float kBombHitDrop = 1000.0f;    // an arrow that set off a bomb goes this far down
constexpr float kZeroLength = 1e-5f;
}  // namespace arrow_tuning

class Arrow : public engine::Component {
 public:
  static constexpr const char* kShootSoundEvent = "PlayShootSound";
  static constexpr const char* kHitSoundEvent = "PlayHitSound";

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void start() override;
  void update() override;
  void onTriggerEnter(const engine::TriggerContact& contact) override;

  void Shoot();
  void SetMoveRid() { isMoveRid = true; }
  // Sticks to `other` (see the rules in arrow.cpp).
  void Attach(physics::Collider& other);
  void PlayShootSound();
  void PlayHitSound();

  bool IsFlying() const { return _isFlying; }

  float _speed = 200;
  bool _autoAim = false;
  float _autoAimSpeed = 0;
  float _forceMultiplier = 1;
  float _damageMultiplier = 1;
  bool isMoveRid = false;

 private:
  void TurnTowardDoll(float dt);
  engine::Vec3 _shootPosition{};
  engine::Handle<physics::Body> _rigidbody;
  bool _isFlying = false;
  std::string _path;
  engine::Handle<Bomb> _bomb;
  engine::Handle<audio::AudioSource> _shootSound;
  engine::Handle<audio::AudioSource> _hitSound;
};
