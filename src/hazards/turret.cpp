/*
 * Makes all arrows in advance, holds them at the muzzle and shoots them one after another once the
 * run starts. start builds the arrows and subscribes to the start event, which launches the Firing
 * routine. update carries the waiting arrows, notes whether the doll is in range and turns the
 * aiming part. Firing and update share `_index`, the first arrow not yet shot, and `_inRadius`,
 * which update writes and Firing waits for.
 */
#include "hazards/turret.h"

#include <cmath>
#include <string>

#include "audio/audio_source.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/template_refs.h"
#include "hazards/arrow.h"
#include "hazards/hazard_context.h"
#include "hazards/start_dismount.h"
#include "physics/body.h"
#include "physics/collider.h"
#include "render/particle_emitter.h"

void Turret::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::read(fields, "arrowTemplate", _arrowTemplate);
  engine::read(fields, "shoots", _shoots);
  engine::read(fields, "shootFrequency", _shootFrequency);
  engine::read(fields, "radius", _radius);
  engine::read(fields, "autoAim", _autoAim);
  engine::refs::ResolveObject(fields, "arrowTransform", ctx, _arrowTransform);
  engine::refs::ResolveObject(fields, "transRotate", ctx, transRotate);
  engine::refs::ResolveComponent(fields, "fxShot", ctx, fxShot);
}

engine::GameObject* Turret::Muzzle() { return _arrowTransform ? _arrowTransform.get() : &gameObject(); }

engine::Transform* Turret::AimingPart() { return transRotate ? &transRotate->transform() : nullptr; }

engine::GameObject* Turret::MakeAt(const std::string& templateName, engine::GameObject* at, engine::GameObject* parent,
                                   const std::string& name, bool game) {
  engine::GameObject* made = engine().instantiate(templateName, parent);
  if (!made) return nullptr;  // logged by the engine
  made->setName(name);
  made->transform().setPosition(at->transform().position());
  made->transform().setAngle(at->transform().angle());
  // Outside a game scene the arrows are only shown: without a collider and with a kinematic body
  // they neither hit nor fall.
  if (!game) {
    if (auto* collider = made->getComponent<physics::Collider>()) collider->setEnabled(false);
    if (auto* body = made->getComponent<physics::Body>()) body->setKinematic(true);
  }
  return made;
}

void Turret::start() {
  const bool game = hazard_context::IsGameScene();
  // The arrows become siblings of the turret, not children, so a fired arrow is not dragged along
  // when the turret moves.
  engine::GameObject* parent = gameObject().parent();
  for (int n = 1; n <= _shoots; ++n) {
    engine::GameObject* made = MakeAt(_arrowTemplate, Muzzle(), parent, "arrow" + std::to_string(n), game);
    // Every arrow uses the same template, so after one failure the loop stops and keeps the arrows
    // made so far.
    if (!made) break;
    Arrow* arrow = made->getComponent<Arrow>();
    if (!arrow) {
      engine::log::warnOnce("turret-no-arrow:" + _arrowTemplate,
                            fmt::format("The turret's template \"{}\" holds no Arrow; nothing to fire", _arrowTemplate));
      engine().destroy(made);
      break;
    }
    _arrows.emplace_back(arrow);
  }
  MakeExtras(parent, game);
  if (game)
    _startToken = StartDismountEvent().add([h = engine::Handle<Turret>(this)] {
      if (h) h->OnStartDismount();
    });
}

void Turret::onDestroy() {
  // A token of zero means no subscription, so nothing is removed for a turret that never
  // subscribed.
  if (_startToken) StartDismountEvent().remove(_startToken);
  _startToken = 0;
}

void Turret::update() {
  if (!hazard_context::IsGameScene()) return;
  engine::GameObject* muzzle = Muzzle();
  // Starts at the first arrow not yet shot: with `_index` at 2, arrows 0 and 1 are left to fly.
  for (size_t i = static_cast<size_t>(_index); i < _arrows.size(); ++i)
    if (Arrow* arrow = _arrows[i].get()) {
      arrow->transform().setPosition(muzzle->transform().position());
      arrow->transform().setAngle(muzzle->transform().angle());
    }
  engine::Transform* follow = hazard_context::DollFollowPoint(engine());
  if (!follow) return;
  engine::Vec2 f = follow->position().xy();
  // Worked out before the `_autoAim` test because Firing needs it for turrets that do not aim as
  // well. Without a follow point it keeps its last value.
  _inRadius = engine::distance(transform().position().xy(), f) <= _radius;
  if (!_autoAim) return;
  if (engine::Transform* aim = AimingPart()) {
    engine::Vec2 p = aim->position().xy();
    // The angle runs from the doll to the part, so a doll straight to the left gives 0 degrees and
    // one straight to the right gives 180, before the offset.
    aim->setAngle(std::atan2(p.y - f.y, p.x - f.x) * engine::kRadToDeg + AimOffset());
  }
}

void Turret::OnStartDismount() { startRoutine(Firing()); }

engine::Routine Turret::Firing() {
  for (size_t i = 0; i < _arrows.size(); ++i) {
    // `_shootFrequency` is a pause in seconds and comes before the first arrow too: with 2 and the
    // doll in range, arrows go at about 2, 4 and 6 seconds.
    co_await engine::wait::Seconds{_shootFrequency};
    while (!_inRadius && !checkShot) co_await engine::wait::EndOfFrame{};
    if (Arrow* arrow = _arrows[i].get()) arrow->Shoot();
    // After the first shot the range no longer matters, and the later arrows wait only for their
    // pause.
    checkShot = true;
    // No wait lies between the shot and this line, so update cannot pull the fired arrow back to
    // the muzzle.
    _index = static_cast<int>(i) + 1;
    AfterShot(static_cast<int>(i));
    if (auto* fx = fxShot.get()) fx->play();
    hazard_context::PlaySound(gameObject().getComponent<audio::AudioSource>());
  }
}
