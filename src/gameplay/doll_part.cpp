/*
 * Turns collisions and broken hinges of one limb into sounds, blood, colour flashes and signals. A
 * contact becomes a damage number that Damage checks against the doll's thresholds before it emits
 * Hit; a tear is noticed by polling for the vanished hinge and emits Tear. The doll listens to
 * both signals. Visible effects are also recorded as replay events under the limb's path, and
 * ShowDamage can redraw a hit from the recorded text without scoring it again.
 */
#include "gameplay/doll_part.h"

#include <cmath>

#include "core/game_data.h"
#include "core/rounding.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "gameplay/burst_params.h"
#include "gameplay/doll.h"
#include "core/particle_element.h"
#include "core/particles_manager.h"
#include "gameplay/random_audio.h"
#include "gameplay/replay_event_sink.h"
#include "gameplay/replay_path.h"
#include "gameplay/run_hooks.h"
#include "engine/template_refs.h"
#include "physics/anti_tunnelling.h"
#include "physics/body.h"
#include "render/particle_emitter.h"
#include "render/sprite_renderer.h"
#include "tween/tween.h"

namespace {

constexpr const char* kColorProperty = "color";

// A true result tells Damage to skip the sounds, whose volume is divided by DamageToBrake.
bool warnZeroBreak(const Doll& doll) {
  if (doll.DamageToBrake != 0) return false;
  engine::log::warnOnce("doll-damage-to-brake-zero",
                        fmt::format("Doll \"{}\" breaks bones at a damage of 0; hit and bone sounds are skipped",
                                    doll.Name));
  return true;
}

}  // namespace

void DollPart::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::read(fields, "desc", _desc);
  engine::read(fields, "damageMultiplier", _damageMultiplier);
  engine::refs::ResolveComponent(fields, "bone", ctx, _bone);
  engine::refs::ResolveComponent(fields, "bodyHit", ctx, _bodyHit);
  engine::refs::ResolveComponent(fields, "boneBreak", ctx, _boneBreak);
}

void DollPart::awake() {
  GroundDedector::awake();
  _spriteRenderer = gameObject().getComponent<render::SpriteRenderer>();
  // This is the colour Flash fades back to, so it has to be read before the first hit tints the
  // sprite.
  if (auto* sprite = _spriteRenderer.get()) _color = sprite->color();
  // A limb without a bone sprite has no joint handling: no springs, no tear.
  render::SpriteRenderer* bone = _bone.get();
  if (!bone) return;
  _boneColor = bone->color();
  bone->gameObject().setActive(false);
  _joint = gameObject().getComponent<physics::HingeJoint>();
  physics::HingeJoint* joint = _joint.get();
  if (!joint) return;
  // Lets fixedUpdate tell a hinge that has disappeared from a limb that had none.
  _hadJoint = true;
  // The template's spring is read before a behaviour can replace it.
  _useSpring = joint->useSpring();
  _spring = joint->spring();
  // The limits are multiplied in place, so this may run only once per joint.
  joint->setBreakForce(joint->breakForce() * doll_part_tuning::kBreakLimitFactor);
  joint->setBreakTorque(joint->breakTorque() * doll_part_tuning::kBreakLimitFactor);
}

// Until this call the limb has no doll, and contacts do no damage.
void DollPart::Init(::Doll& doll) {
  _doll = &doll;
  gameObject().setParent(&doll.gameObject(), true);
}

void DollPart::start() {
  _path = ReplayPathOf(gameObject());
  ::Doll* doll = _doll.get();
  physics::HingeJoint* joint = _joint.get();
  // A limb that stops here or below gets no emitter, and fixedUpdate then does not report a tear
  // for it.
  if (!doll || !joint || doll->TearBloodTemplate.empty()) return;
  physics::Body* parentBody = joint->connectedBody();
  if (!parentBody) return;

  const engine::Vec3 at = transform().position();
  const float angle = transform().angle();
  const bool leg = _desc == "Leg";
  // The limb's spurt points away from the body, the parent's the other way.
  if (engine::GameObject* own = engine().instantiate(doll->TearBloodTemplate, &gameObject())) {
    own->setName("tear blood");
    own->transform().setPosition(at);
    own->transform().setAngle(leg ? angle : angle + 180.0f);
    _tearBlood = own->getComponentInChildren<render::ParticleEmitter>(true);
  }
  if (engine::GameObject* other = engine().instantiate(doll->TearBloodTemplate, &parentBody->gameObject())) {
    // The limb's name is included because one parent body can hold the spurts of several limbs.
    other->setName(gameObject().name() + " tear blood");
    other->transform().setPosition(at);
    other->transform().setAngle(leg ? angle + 180.0f : angle);
    _parentTearBlood = other->getComponentInChildren<render::ParticleEmitter>(true);
  }
}

void DollPart::fixedUpdate() {
  ::Doll* doll = _doll.get();
  if (!doll || !doll->IsSimulating || !_tearBlood || _teared || !_hadJoint || _joint) return;
  // Physics broke the hinge (and removed it): the limb is torn off.
  _teared = true;
  if (auto* guard = gameObject().getComponent<physics::AntiTunnelling>()) guard->setEnabled(false);
  if (doll->TearBloodTemplate.empty()) return;
  ShowTear();
  Tear.emit(*this);
  if (GameHooks::Instanse()) ReplayEventSink::RecordIfRecording(_path, kShowTearEvent, {});
}

void DollPart::onCollisionEnter(const engine::Collision& collision) {
  // The base class sees the contact first, even when the limb has no doll yet.
  GroundDedector::onCollisionEnter(collision);
  if (!_doll) return;
  // The fraction is dropped, so a contact just under a whole number counts as the lower one.
  int damage = static_cast<int>(std::trunc(collision.relativeVelocity.length() * doll_part_tuning::kContactDamage));
  std::vector<engine::Vec3> positions;
  positions.reserve(collision.contacts.size());
  for (const engine::ContactPoint& p : collision.contacts) positions.emplace_back(p.point, 0.0f);
  Damage(damage, positions, 1.0f, false);
}

void DollPart::onDestroy() {
  if (auto* sprite = _spriteRenderer.get()) tween::kill(sprite);
  if (auto* bone = _bone.get()) tween::kill(bone);
}

void DollPart::Damage(int damage, std::span<const engine::Vec3> positions, float bloodAmount, bool isSaw) {
  (void)isSaw;
  ::Doll* doll = _doll.get();
  // A limb already listed as torn takes no more damage, so it neither sounds nor scores.
  if (!doll || doll->IsTorn(gameObject().name())) return;
  const bool zeroBreak = warnZeroBreak(*doll);
  const float toBreak = static_cast<float>(doll->DamageToBrake);

  if (!zeroBreak) {
    // Sounds depend on the raw damage and come before the MinDamage test, so a hit too weak to
    // score can still be heard.
    float volume = damage * doll_part_tuning::kHitVolume / toBreak;
    if (volume > doll_part_tuning::kMinHitVolume)
      if (RandomAudio* hit = _bodyHit.get()) hit->Play(volume);
  }
  // The limit itself does not break: with the default of 100, damage 100 leaves the bone whole and
  // 101 shows it.
  if (damage > doll->DamageToBrake) {
    if (!zeroBreak)
      if (RandomAudio* crack = _boneBreak.get()) crack->Play(damage * doll_part_tuning::kBoneVolume / toBreak);
    ShowBone();
    ReplayEventSink::RecordIfRecording(_path, kShowBoneEvent, {});
    if (GameData::mode == GameMode::Normal) GameData::breakBoneTime.Set(GameData::breakBoneTime.Get() + 1.0f);
  }
  if (damage < doll->MinDamage) return;

  Flash();
  // The multiplier counts from here on. Damage 60 with a multiplier of 2 becomes 120: the bone
  // holds because 60 was compared, but blood flows because 120 exceeds 100.
  const int scaled = RoundToEven(static_cast<double>(damage) * _damageMultiplier);
  std::string text;
  if (scaled > doll->DamageToBrake && ParticlesManager::Get(doll->BloodParticlesName)) {
    // In that example, with both blood factors at 1, the strength is 120 * 3 / 10000 = 0.036.
    float strength = doll->BloodStrenght * bloodAmount * scaled * (_damageMultiplier + 1.0f) / 10000.0f;
    text = burst_params::FormatNumber(strength);
    for (const engine::Vec3& p : positions) {
      EmitBlood(p.xy(), strength);
      burst_params::AppendPoint(text, p);
    }
  }
  // The text holds the strength followed by the contact points. It stays empty when no blood was
  // drawn, and ShowDamage then only flashes.
  ReplayEventSink::RecordIfRecording(_path, kShowDamageEvent, text);
  Hit.emit(*this, scaled);
}

void DollPart::Flash() {
  render::SpriteRenderer* sprite = _spriteRenderer.get();
  ::Doll* doll = _doll.get();
  if (!sprite || !doll) return;
  sprite->setColor(doll->DamageColor);
  // A fade still running from an earlier hit would pull the colour back too soon, so it is stopped
  // and the hold starts again.
  tween::kill(sprite);
  // The tween can outlive the sprite, so its callbacks go through a handle that they test.
  engine::Handle<render::SpriteRenderer> h(sprite);
  // With the default times the damage colour stays for 0.5 s and then fades over 2 s. The target
  // is the colour saved on waking, so hits in quick succession leave no lasting tint.
  tween::to<engine::Color>(
      tween::Target(sprite, kColorProperty), [h] { return h ? h->color() : engine::Color{}; },
      [h](const engine::Color& c) {
        if (h) h->setColor(c);
      },
      _color, doll->HitFadeTime)
      .setDelay(doll->HitBlinkTime)
      .setEase(tween::Ease::ExpoOut);
}

void DollPart::EmitBlood(engine::Vec2 at, float strength) const {
  ::Doll* doll = _doll.get();
  if (!doll) return;
  if (ParticleElement* blood = ParticlesManager::Get(doll->BloodParticlesName)) blood->Emit(at, 0.0f, strength);
}

void DollPart::ShowBone() {
  render::SpriteRenderer* bone = _bone.get();
  if (!bone) return;
  engine::GameObject& boneObject = bone->gameObject();
  engine::Color clear = _boneColor;
  clear.a = 0;
  // Made transparent before it is activated, so the bone does not appear at full strength for a
  // moment.
  bone->setColor(clear);
  boneObject.setActive(true);
  tween::kill(bone);
  float blink = _doll ? _doll->HitBlinkTime : 0.5f;
  engine::Handle<render::SpriteRenderer> h(bone);
  // Two passes of half the blink time, in and out, last HitBlinkTime together: 0.25 s each at the
  // default 0.5. The object is then hidden again.
  tween::fromTo<engine::Color>(
      tween::Target(bone, kColorProperty),
      [h](const engine::Color& c) {
        if (h) h->setColor(c);
      },
      clear, _boneColor, blink * 0.5f)
      .setEase(tween::Ease::Linear)
      .setLoops(2, tween::LoopKind::PingPong)
      .onComplete([h] {
        if (h) h->gameObject().setActive(false);
      });
  // A broken head silences the doll, but only if it has a bone sprite, since the method returns
  // earlier without one.
  if (gameObject().name() == "head")
    if (::Doll* doll = _doll.get()) doll->StopScream();
}

void DollPart::ShowDamage(const std::string& parameters) {
  Flash();
  if (parameters.empty()) return;
  auto burst = burst_params::Parse(parameters);
  // Text that cannot be parsed leaves just the flash.
  if (!burst) return;
  for (const engine::Vec3& p : burst->points) EmitBlood(p.xy(), burst->strength);
}

// Shows the effects only; the torn state and the signal belong to fixedUpdate. Emitters that were
// not made in start are skipped.
void DollPart::ShowTear() {
  if (::Doll* doll = _doll.get())
    EmitBlood(transform().position().xy(), doll->BloodStrenght * doll_part_tuning::kTearBloodStrength);
  if (auto* own = _tearBlood.get()) own->play();
  if (auto* other = _parentTearBlood.get()) other->play();
}

void DollPart::SuckedIntoTornado(engine::Vec2 point, float force) {
  engine::Vec2 at = transform().position().xy();
  // The share of the remaining distance covered in this call: 0.02 s at force 5 gives 0.1, so a
  // limb 10 units away moves 1 unit. The clamp keeps a large force or a long frame from
  // overshooting the point.
  float k = engine::clamp01(engine().time().deltaTime() * force);
  transform().setPosition(engine::Vec3{at + (point - at) * k, 0.0f});
}

void DollPart::ReduceSpeed(float force) {
  physics::Body* body = Rigidbody();
  if (!body) return;
  engine::Vec2 at = transform().position().xy();
  body->addForce({at.x, (at.y - 1.0f) * force});
}
