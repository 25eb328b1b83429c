/*
 * Spins the blade, pushes and damages what touches it, and switches between an idle and an active
 * sound. Contacts start the active sound and set _time, which update counts down; while it is
 * above zero neither sound can be started, so brief or repeated touches do not cut the active clip
 * short. Each sound change is also recorded as an event.
 */
#include "hazards/saw_blade.h"

#include <cmath>

#include "audio/audio_source.h"
#include "audio/clip_loader.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "gameplay/doll.h"
#include "gameplay/doll_part.h"
#include "engine/template_refs.h"
#include "gameplay/time_scale_depended_audio.h"
#include "hazards/hazard_context.h"
#include "physics/body.h"
#include "render/particle_emitter.h"

void SawBlade::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::read(fields, "damageMultiplier", _damageMultiplier);
  engine::read(fields, "rotateSpeed", _rotateSpeed);
  engine::read(fields, "force", _force);
  engine::read(fields, "activeSoundMinTime", _activeSoundMinTime);
  audio::readClip(fields, "idleSound", ctx.engine().resources(), _idleSound);
  audio::readClip(fields, "activeSound", ctx.engine().resources(), _activeSound);
  engine::refs::ResolveObject(fields, "rotate", ctx, _rotate);
  engine::refs::ResolveComponent(fields, "audio", ctx, _audio);
  engine::refs::ResolveComponent(fields, "particleSaw", ctx, _particleSaw);
}

void SawBlade::awake() {
  // Only a fallback: an audio component named by the template is kept.
  if (!_audio) _audio = gameObject().getComponentInChildren<TimeScaleDependedAudio>(true);
}

void SawBlade::start() {
  if (TimeScaleDependedAudio* a = _audio.get())
    if (audio::AudioSource* source = a->AudioSource()) source->setLoop(true);
  startRoutine(StartIdle());
}

engine::Routine SawBlade::StartIdle() {
  // The random wait keeps blades that start together from humming in step. If a contact comes
  // first, PlayIdle does nothing while the active time runs.
  co_await engine::wait::Seconds{engine().random().range(0.0f, saw_tuning::kMaxStartDelay)};
  PlayIdle();
}

void SawBlade::update() {
  const float dt = engine().time().frameDelta;
  if (engine::GameObject* rotate = _rotate.get())
    rotate->transform().setLocalAngle(rotate->transform().localAngle() + _rotateSpeed * dt);
  if (_time > 0) {
    _time -= dt;
    // Steps of the fixed frame length can land on 0 exactly; that ends the active time too.
    if (_time <= 0) {
      // Must be zero before the call, because PlayIdle returns while _time is positive.
      _time = 0;
      PlayIdle();
    }
  }
  if (TimeScaleDependedAudio* a = _audio.get()) {
    float share = std::fabs(_rotateSpeed) / saw_tuning::kPitchSpeed;
    // At full kPitchSpeed the pitch is 1, at half of it 0.75, and a blade at rest gets 0; the
    // direction of spin does not matter.
    a->Pitch = share == 0 ? 0.0f : 0.5f + 0.5f * share;
  }
}

void SawBlade::onCollisionEnter(const engine::Collision& collision) {
  PlayActive();
  Damage(collision, true);
  OnContactBegin();
}

void SawBlade::onCollisionStay(const engine::Collision& collision) {
  // Staying contacts do nothing while game time is stopped.
  if (engine().time().timeScale > 0) Damage(collision, false);
}

void SawBlade::onCollisionExit(const engine::Collision&) {
  // Has no effect during the active time; update then brings the idle sound back when that runs
  // out.
  PlayIdle();
  OnContactEnd();
}

void SawBlade::Damage(const engine::Collision& collision, bool first) {
  engine::GameObject* other = collision.gameObject.get();
  if (!other) return;
  if (OnlyLimbs() && !hazard_context::IsDollLayer(other->layer())) return;
  const engine::ContactPoint point = collision.contacts.empty() ? engine::ContactPoint{} : collision.contacts.front();
  // The normal turned a quarter clockwise gives the direction along the surface: (0, 1) becomes
  // (1, 0). The length test below avoids dividing by almost zero and leaves no push.
  engine::Vec2 t{point.normal.y, -point.normal.x};
  float length = t.length();
  t = length > saw_tuning::kZeroLength ? t * (1.0f / length) : engine::Vec2{};
  _tempForce = engine::Vec3{t * (_rotateSpeed >= 0 ? _force : -_force), 0};
  if (auto* body = dynamic_cast<physics::Body*>(collision.body.get())) {
    body->addForce(_tempForce.xy(), physics::ForceMode::Force);
    // The torque's sign is opposite to the spin: with speed 100 and force 20 the body above gets a
    // push of 20 along t and a torque of -20.
    body->addTorque(_rotateSpeed <= 0 ? _force : -_force, physics::ForceMode::Force);
  }
  DollPart* part = other->getComponent<DollPart>();
  _part = part;
  if (!part) return;
  const int minDamage = part->Doll() ? part->Doll()->MinDamage : 0;
  // The fraction is cut off after the sum: an impact speed of 4.3, a multiplier of 2.5 and a
  // minimum of 3 make 13.75, so 13.
  const int damage = static_cast<int>(collision.relativeVelocity.length() * _damageMultiplier + minDamage);
  engine::Vec3 at{point.point, 0};
  hazard_context::Damage(*part, damage, {&at, 1}, saw_tuning::kBloodAmount, true);
  OnCut(point);
  // Counted on entry only; Damage also runs for staying contacts, which would raise the goal again
  // and again.
  if (first) hazard_context::AddGoal(GoalType::Saws, 1);
}

void SawBlade::PlayClip(const audio::ClipRef& clip, const char* event) {
  TimeScaleDependedAudio* a = _audio.get();
  audio::AudioSource* source = a ? a->AudioSource() : nullptr;
  // The source was switched off when the sound setting is off (TimeScaleDependedAudio).
  if (source && clip && hazard_context::SoundOn()) {
    source->setClip(clip);
    source->play();
  }
  // Recorded even if no clip was played, so the record does not depend on the sound setting.
  hazard_context::Record(gameObject(), event, hazard_context::RecordTime(engine()));
}

void SawBlade::PlayActive() {
  // A new contact during the active time neither restarts the clip nor extends the time.
  if (_time > 0) return;
  _time = _activeSoundMinTime;
  PlayClip(_activeSound, kPlayActiveEvent);
}

void SawBlade::PlayIdle() {
  if (_time > 0) return;
  PlayClip(_idleSound, kPlayIdleEvent);
}
