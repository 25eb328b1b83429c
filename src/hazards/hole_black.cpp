/*
 * Draws limbs toward a movable point that is itself drawn to the anchor's centre. Entering the
 * trigger puts the point on the limb and starts the countdown to the hole's removal; each stay
 * call then pulls the limb to the point and moves the point inward.
 */
#include "hazards/hole_black.h"

#include <algorithm>

#include "audio/audio_source.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/template_refs.h"
#include "gameplay/doll_part.h"
#include "hazards/hazard_context.h"

void TornadoAnchorPoint::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::read(fields, "rotateSpeed", rotateSpeed);
  engine::read(fields, "suctionForce", suctionForce);
  std::string path;
  engine::read(fields, "point", path);
  // The lookup is put off because the target may not exist yet during loading. The lambda keeps a
  // reference to the context, which must therefore outlive the deferred call.
  ctx.later([this, path, &ctx] { point = engine::refs::Find(ctx, path, &gameObject()); });
}

void TornadoAnchorPoint::update() {
  transform().setLocalAngle(transform().localAngle() - rotateSpeed * engine().time().deltaTime());
}

void HoleBlack::load(const nlohmann::json& fields, engine::LoadContext&) {
  engine::read(fields, "suctionForce", suctionForce);
}

void HoleBlack::start() {
  // Its hum, only with the sound setting on.
  hazard_context::PlaySound(gameObject().getComponent<audio::AudioSource>());
  anchor = gameObject().getComponentInChildren<TornadoAnchorPoint>();
  if (!anchor) engine::log::warnOnce("hole-black-anchor", "Black hole without an anchor: it pulls nothing");
}

TornadoAnchorPoint* HoleBlack::Anchor() {
  TornadoAnchorPoint* a = anchor.get();
  return a && a->point ? a : nullptr;
}

void HoleBlack::onTriggerEnter(const engine::TriggerContact& contact) {
  engine::GameObject* other = contact.gameObject.get();
  DollPart* part = other ? other->getComponent<DollPart>() : nullptr;
  if (!part) return;
  // The hole has a single point, so a limb entering later moves it away from the earlier one.
  if (TornadoAnchorPoint* a = Anchor()) a->point->transform().setPosition(part->transform().position().xy());
  part->ReduceSpeed(suctionForce);
  // Each entering limb starts its own countdown; the first to finish destroys the hole.
  startRoutine(End());
}

void HoleBlack::onTriggerStay(const engine::TriggerContact& contact) {
  engine::GameObject* other = contact.gameObject.get();
  DollPart* part = other ? other->getComponent<DollPart>() : nullptr;
  TornadoAnchorPoint* a = Anchor();
  if (!part || !a) return;
  engine::Transform& point = a->point->transform();
  part->SuckedIntoTornado(point.position().xy(), suctionForce);
  // A suction force of 5 at a 0.02 second step closes a tenth of the remaining distance per call;
  // the clamp keeps large values from overshooting the centre.
  const float k = std::clamp(a->suctionForce * engine().time().fixedDeltaTime(), 0.0f, 1.0f);
  engine::Vec2 p = point.position().xy();
  engine::Vec2 to = a->transform().position().xy();
  point.setPosition(engine::Vec3{p + (to - p) * k, 0});
}

engine::Routine HoleBlack::End() {
  co_await engine::wait::Seconds{hole_black_tuning::kHoldSeconds};
  co_await engine::wait::Seconds{hole_black_tuning::kFadeSeconds};
  // The spells controller sees its hole gone (a dead handle) and disarms the hole it armed.
  engine().destroy(&gameObject());
}
