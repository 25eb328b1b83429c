#pragma once
// The behaviour shared by the four explosives (Bomb, Glass, Box, BouncingBullet): set off by a
// hard contact, a fuse after the run starts, a neighbour of the same kind or a projectile; going
// off hides the object, plays its effects, shakes the camera and grows a blast sphere for
// `_blowTime` seconds that throws bodies away, sets off explosives of the same kind and hurts
// limbs. Each kind says how it differs through Rules() and its own contact rule.
//
// Template fields: "triggerForce", "blowForce", "blowRadius", "blowTime", "blowDelay",
// "blowTimer", "cameraShake", "isTNT", "isBlowRoutine", and paths below the template's root:
// "blowParticles" (ParticleEmitter), "sound" (AudioSource), "bombSprite" (SpriteRenderer),
// "objectBullet", "boxBreaks", "parBreakGlass" (ParticleEmitter).
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/signal.h"

namespace audio {
class AudioSource;
}
namespace render {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace render

namespace explosive_tuning {
constexpr float kMinPitch = 0.8f;
constexpr float kMaxPitch = 1.2f;
constexpr float kShakeTimeFactor = 4.0f;      // shake seconds per second of blast
constexpr float kShakeStrength = 0.0015f;     // per unit of shake factor x blow force
constexpr float kUpwardsModifier = 0.25f;
constexpr float kChainShare = 0.4f;           // of the blast strength a neighbour must resist
constexpr float kChainMinDelay = 0.08f;
constexpr float kChainMaxDelay = 0.12f;
constexpr float kLimbDamageShare = 0.5f;      // of the blast strength
constexpr float kDebrisPush = 250.0f;         // straight up, once
constexpr float kDebrisWait = 5.0f;           // extra seconds before a crate or pane goes
}  // namespace explosive_tuning

class Explosive : public engine::Component {
 public:
  // How one kind differs from the plain bomb.
  struct Rules {
    bool hidesDescendants = true;  // objectBullet, descendants' colliders, own joint
    bool playsParticles = true;
    bool debris = false;           // boxBreaks pieces fall and the object waits 5 s more
    bool glassEffect = false;
  };

  static constexpr const char* kBlowEvent = "Blow";

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void update() override;
  void onDestroy() override;

  // Sets it off: marks it blown and blows after `delay` seconds of game time (once).
  void DoBlow(float delay);
  // DoBlow with the template's delay (a missile arrow sticking).
  void BlowDelayed();
  // The blow itself, at once; a second call repeats every step. The argument has no effect
  // (replay events carry their time in it).
  void Blow(float blowTime);
  // The run started: the fuse begins.
  void OnStartDismount();

  bool IsBlowed() const { return _isBlowed; }
  float TriggerForce() const { return _triggerForce; }

  // Settings (public for templates of code and for tests).
  float _triggerForce = 10;
  float _blowForce = 100;
  float _blowRadius = 15;
  float _blowTime = 0.1f;
  float _blowDelay = 0;
  float _blowTimer = 0;
  float _cameraShake = 1;
  bool _isTNT = false;
  bool _isBlowRoutine = false;

  // The sphere of the current blast pass.
  engine::Vec3 _pos{};
  float _radius = 0;
  float _force = 0;

 protected:
  virtual Rules KindRules() const = 0;
  // The explosive of this same kind on `object`, when it has one.
  virtual Explosive* SameKindOn(engine::GameObject& object) const = 0;
  // The contact rule shared by Bomb, Glass and Box: not blown, fast enough and, when
  // `needsLimb`, hit by a limb.
  void ContactRule(const engine::Collision& collision, bool needsLimb);

  float _pitch = 1;
  engine::Handle<render::ParticleEmitter> _blowParticles;
  engine::Handle<audio::AudioSource> _sound;
  engine::Handle<render::SpriteRenderer> bombSprite;
  engine::Handle<engine::GameObject> objectBullet;
  engine::Handle<engine::GameObject> boxBreaks;
  engine::Handle<render::ParticleEmitter> parBreakGlass;
  bool _isBlowed = false;

 private:
  engine::Routine DelayedBlow(float delay);
  engine::Routine Fuse();
  engine::Routine BlastRoutine();
  void HideAndDisable(const Rules& rules);
  void DropDebris(const Rules& rules);
  engine::Signal<>::Id _startToken = 0;
};
