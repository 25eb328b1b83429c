#pragma once
// The blade behaviour shared by Saw and SawMoving: the picture spins, the looping sound switches
// between idle and active (at least `_activeSoundMinTime` of active, replayed as "PlayIdle" and
// "PlayActive"), and every physics step of a contact the blade pushes the other body along its
// rim, twists it and hurts a limb by the contact speed plus the doll's least damage. The first
// step of a contact counts once for the Saws goal.
//
// Template fields: "damageMultiplier", "rotateSpeed", "force", "activeSoundMinTime", clip names
// "idleSound" and "activeSound", paths "rotate" (the spinning picture), "audio" (an object with a
// TimeScaleDependedAudio; else the first one found in the saw) and "particleSaw" (ParticleEmitter).
#include <string>
#include "audio/audio_clip.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace render {
class ParticleEmitter;
}
class DollPart;
class TimeScaleDependedAudio;

namespace saw_tuning {
constexpr float kPitchSpeed = 1200.0f;     // spin of pitch 1
constexpr float kMaxStartDelay = 0.5f;     // idle sound start spread
constexpr float kBloodAmount = 3.0f;
constexpr float kZeroLength = 1e-5f;
}  // namespace saw_tuning

class SawBlade : public engine::Component {
 public:
  static constexpr const char* kPlayActiveEvent = "PlayActive";
  static constexpr const char* kPlayIdleEvent = "PlayIdle";

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void start() override;
  void update() override;
  void onCollisionEnter(const engine::Collision& collision) override;
  void onCollisionStay(const engine::Collision& collision) override;
  void onCollisionExit(const engine::Collision& collision) override;

  void PlayActive();
  void PlayIdle();
  // Replay targets: the parameter (record time) has no effect.
  void PlayActiveAt(float) { PlayActive(); }
  void PlayIdleAt(float) { PlayIdle(); }

  float RotateSpeed() const { return _rotateSpeed; }
  void SetRotateSpeed(float speed) { _rotateSpeed = speed; }
  engine::Vec3 TempForce() const { return _tempForce; }

  float _damageMultiplier = 1;
  float _rotateSpeed = -1200;
  float _force = 100;
  float _activeSoundMinTime = 0.1f;
  float _time = 0;

 protected:
  // Saw: only limbs are cut. SawMoving: anything is pushed.
  virtual bool OnlyLimbs() const = 0;
  virtual void OnContactBegin() {}
  virtual void OnContactEnd() {}
  virtual void OnCut(const engine::ContactPoint& point) { (void)point; }
  void Damage(const engine::Collision& collision, bool first);

  engine::Handle<engine::GameObject> _rotate;
  engine::Handle<render::ParticleEmitter> _particleSaw;

 private:
  engine::Routine StartIdle();
  void PlayClip(const audio::ClipRef& clip, const char* event);
  engine::Handle<DollPart> _part;
  engine::Vec3 _tempForce{};
  engine::Handle<TimeScaleDependedAudio> _audio;
  audio::ClipRef _idleSound;
  audio::ClipRef _activeSound;
};
