/*
 * Takes an explosive from its trigger to its removal. Contacts and neighbouring blasts go through
 * DoBlow, which sets `_isBlowed` and waits out the delay, while the fuse calls Blow directly. Blow
 * hides the object, starts the effects and may start BlastRoutine, which spreads the force over
 * physics steps and finally destroys the object. KindRules and SameKindOn let each kind steer
 * these shared steps.
 */
#include "hazards/explosive.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_source.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "gameplay/doll_part.h"
#include "engine/template_refs.h"
#include "hazards/hazard_context.h"
#include "hazards/start_dismount.h"
#include "physics/physics.h"
#include "render/drawable.h"
#include "render/particle_emitter.h"
#include "render/sprite_renderer.h"

void Explosive::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::read(fields, "triggerForce", _triggerForce);
  engine::read(fields, "blowForce", _blowForce);
  engine::read(fields, "blowRadius", _blowRadius);
  engine::read(fields, "blowTime", _blowTime);
  engine::read(fields, "blowDelay", _blowDelay);
  engine::read(fields, "blowTimer", _blowTimer);
  engine::read(fields, "cameraShake", _cameraShake);
  engine::read(fields, "isTNT", _isTNT);
  engine::read(fields, "isBlowRoutine", _isBlowRoutine);
  engine::refs::ResolveComponent(fields, "blowParticles", ctx, _blowParticles);
  engine::refs::ResolveComponent(fields, "sound", ctx, _sound);
  engine::refs::ResolveComponent(fields, "bombSprite", ctx, bombSprite);
  engine::refs::ResolveObject(fields, "objectBullet", ctx, objectBullet);
  engine::refs::ResolveObject(fields, "boxBreaks", ctx, boxBreaks);
  engine::refs::ResolveComponent(fields, "parBreakGlass", ctx, parBreakGlass);
}

void Explosive::awake() {
  _pitch = engine().random().range(explosive_tuning::kMinPitch, explosive_tuning::kMaxPitch);
  if (!hazard_context::IsGameScene()) {
    // Outside a game scene the body is held still and no fuse is subscribed.
    if (auto* body = gameObject().getComponent<physics::Body>()) body->setKinematic(true);
  } else {
    // The callback holds a handle, not a bare pointer, so it does nothing once the object is gone.
    // The token lets onDestroy unsubscribe; 0 means there is no subscription.
    _startToken = StartDismountEvent().add([h = engine::Handle<Explosive>(this)] {
      if (h) h->OnStartDismount();
    });
  }
  if (audio::AudioSource* sound = _sound.get()) sound->setEnabled(hazard_context::SoundOn());
}

void Explosive::onDestroy() {
  if (_startToken) StartDismountEvent().remove(_startToken);
  _startToken = 0;
}

void Explosive::update() {
  if (audio::AudioSource* sound = _sound.get()) {
    // Sound follows slow motion: a pitch drawn as 1.2 plays at 0.6 when time runs at half speed.
    float wanted = engine().time().timeScale * _pitch;
    if (sound->pitch() != wanted) sound->setPitch(wanted);
  }
}

void Explosive::ContactRule(const engine::Collision& collision, bool needsLimb) {
  if (_isBlowed) return;
  // The threshold is compared with relative speed, so mass plays no part; a contact exactly at the
  // threshold counts.
  if (collision.relativeVelocity.length() < _triggerForce) return;
  if (needsLimb) {
    engine::GameObject* other = collision.gameObject.get();
    if (!other || !hazard_context::IsDollLayer(other->layer())) return;
  }
  DoBlow(_blowDelay);
}

void Explosive::DoBlow(float delay) {
  if (_isBlowed) return;
  // Set before the wait, not after it, so that further contacts during the delay cannot start a
  // second blow.
  _isBlowed = true;
  startRoutine(DelayedBlow(delay));
}

void Explosive::BlowDelayed() { DoBlow(_blowDelay); }

engine::Routine Explosive::DelayedBlow(float delay) {
  if (delay > 0) co_await engine::wait::Seconds{delay};
  Blow(0);
}

void Explosive::OnStartDismount() {
  if (_blowTimer > 0) startRoutine(Fuse());
}

engine::Routine Explosive::Fuse() {
  co_await engine::wait::Seconds{_blowTimer};
  // A contact or a neighbour may have set it off while the fuse burned, even if its delay is still
  // running.
  if (!_isBlowed) Blow(0);
}

void Explosive::HideAndDisable(const Rules& rules) {
  engine::GameObject& self = gameObject();
  if (auto* sprite = bombSprite.get()) sprite->setEnabled(false);
  if (rules.hidesDescendants)
    if (auto* bullet = objectBullet.get()) bullet->setActive(false);
  if (auto* own = self.getComponent<render::Drawable>()) own->setEnabled(false);
  if (auto* first = self.getComponentInChildren<render::Drawable>()) first->setEnabled(false);
  if (auto* collider = self.getComponent<physics::Collider>()) collider->setEnabled(false);
  if (auto* body = self.getComponent<physics::Body>()) body->setKinematic(true);
  if (!rules.hidesDescendants) return;
  for (auto* collider : self.getComponentsInChildren<physics::Collider>(true)) collider->setEnabled(false);
  if (auto* joint = self.getComponent<physics::Joint>()) engine().destroy(joint);
}

void Explosive::DropDebris(const Rules& rules) {
  if (rules.debris)
    if (engine::GameObject* breaks = boxBreaks.get()) {
      for (size_t i = 0; i < breaks->childCount(); ++i) {
        engine::GameObject* piece = breaks->child(i);
        if (auto* box = piece->getComponent<physics::BoxCollider>()) box->setEnabled(true);
        if (auto* body = piece->getComponent<physics::Body>()) {
          // The piece must be dynamic before the push, as forces do not move a kinematic body.
          body->setKinematic(false);
          body->addForce({0, explosive_tuning::kDebrisPush}, physics::ForceMode::Force);
        }
      }
    }
  if (rules.glassEffect)
    if (auto* effect = parBreakGlass.get()) {
      effect->gameObject().setActive(true);
      effect->play();
    }
}

void Explosive::Blow(float blowTime) {
  (void)blowTime;
  const Rules rules = KindRules();
  // Repeated here because the fuse and replay calls arrive without passing through DoBlow.
  _isBlowed = true;
  HideAndDisable(rules);
  if (rules.playsParticles)
    if (auto* particles = _blowParticles.get()) {
      particles->play();
      for (auto* child : particles->gameObject().getComponentsInChildren<render::ParticleEmitter>())
        if (child != particles) child->play();
    }
  if (auto* sound = _sound.get()) sound->play();
  // With the default settings this is 0.1 * 4 = 0.4 seconds at a strength of 1 * 100 * 0.0015 =
  // 0.15.
  hazard_context::ShakeCamera(engine(), _blowTime * explosive_tuning::kShakeTimeFactor,
                              _cameraShake * _blowForce * explosive_tuning::kShakeStrength);
  const bool game = hazard_context::IsGameScene();
  // Without this routine there is no blast and the object is not destroyed here: it stays, hidden.
  if (game || _isBlowRoutine) startRoutine(BlastRoutine());
  if (_isTNT) hazard_context::AddGoal(GoalType::TNT, 1);
  hazard_context::Record(gameObject(), kBlowEvent, hazard_context::RecordTime(engine()));
  DropDebris(rules);
}

engine::Routine Explosive::BlastRoutine() {
  physics::World* world = physics::World::of(engine());
  const Rules rules = KindRules();
  // Written as a negated comparison so that a NaN time is rejected too. A skipped blast still
  // reaches the wait and the removal below.
  if (!(_blowTime > 0) || !std::isfinite(_blowRadius) || !std::isfinite(_blowForce)) {
    engine::log::warnOnce("explosive-bad-blast:" + gameObject().name(),
                          fmt::format("\"{}\" has a blast time, radius or strength that cannot grow a blast; skipped",
                                      gameObject().name()));
  } else if (world) {
    float t = 0;  // summed in single precision, as the pass count depends on it
    _pos = transform().position();
    auto* own = gameObject().getComponent<physics::Body>();
    // The circle widens while the force fades. With the defaults the first pass has force 100 at
    // radius 0, and halfway through it is force 50 at radius 7.5.
    while (t < _blowTime) {
      float u = std::clamp(t / _blowTime, 0.0f, 1.0f);
      _radius = u * _blowRadius;
      std::vector<engine::Handle<physics::Collider>> hits;
      // Handling one hit may remove objects found by the same query, so each collider is kept by
      // handle and checked again at its turn.
      for (physics::Collider* c : world->overlapCircle(_pos.xy(), _radius)) hits.emplace_back(c);
      for (auto& hit : hits) {
        physics::Collider* collider = hit.get();
        if (!collider) continue;
        physics::Body* body = collider->attachedBody();
        if (!body || body == own) continue;
        _force = _blowForce * (1 - u);
        body->addExplosionForce(_force, _pos.xy(), _radius, explosive_tuning::kUpwardsModifier,
                                physics::ForceMode::Impulse);
        engine::GameObject& target = body->gameObject();
        Explosive* neighbour = SameKindOn(target);
        if (neighbour && !neighbour->IsBlowed() &&
            neighbour->TriggerForce() <= _force * explosive_tuning::kChainShare) {
          neighbour->DoBlow(engine().random().range(explosive_tuning::kChainMinDelay, explosive_tuning::kChainMaxDelay));
        } else if (auto* part = target.getComponent<DollPart>()) {
          engine::Vec3 at = target.transform().position();
          // The cast drops the fraction: a force of 75 gives 37 damage.
          hazard_context::Damage(*part, static_cast<int>(_force * explosive_tuning::kLimbDamageShare), {&at, 1}, 1);
        }
      }
      t += engine().time().fixedDeltaTime();
      co_await engine::wait::FixedStep{};
    }
  }
  // Puts off the removal until effects and debris have had their time: a 2 second particle effect
  // plus debris gives 7 seconds.
  float wait = 0;
  if (auto* particles = _blowParticles.get()) wait += particles->settings().duration;
  if (rules.debris) wait += explosive_tuning::kDebrisWait;
  if (wait > 0) co_await engine::wait::Seconds{wait};
  engine().destroy(&gameObject());
}
