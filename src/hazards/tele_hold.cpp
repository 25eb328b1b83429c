/*
 * A touch by a doll moves all limbs of the run's doll onto the target, freezes them and switches
 * the ground colliders off. The Release routine then undoes this in two timed steps. The grounds
 * are gathered once in start, so one made later is not switched.
 */
#include "hazards/tele_hold.h"

#include "audio/audio_source.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "gameplay/doll.h"
#include "gameplay/ground.h"
#include "engine/template_refs.h"
#include "hazards/hazard_context.h"
#include "physics/physics.h"

void TeleHold::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::refs::ResolveObject(fields, "teleport", ctx, teleport);
}

void TeleHold::start() {
  grounds.clear();
  for (Ground* g : engine().findComponents<Ground>()) grounds.emplace_back(g);
}

void TeleHold::SetGroundsEnabled(bool on) {
  for (auto& g : grounds)
    if (Ground* ground = g.get())
      for (auto* collider : ground->gameObject().getComponents<physics::Collider>()) collider->setEnabled(on);
}

void TeleHold::onTriggerEnter(const engine::TriggerContact& contact) {
  engine::GameObject* other = contact.gameObject.get();
  if (!other || !other->getComponentInParent<Doll>()) return;
  Doll* doll = hazard_context::GameDoll(engine());
  if (!doll) return;
  engine::GameObject* target = teleport.get();
  if (!target) {
    engine::log::warnOnce("telehold-no-target:" + gameObject().name(),
                          fmt::format("Teleport \"{}\" has no target point; the doll stays", gameObject().name()));
    return;
  }
  // All early returns lie above this line: once the grounds are off, only the Release started
  // below switches them on again.
  SetGroundsEnabled(false);
  const engine::Vec3 to = target->transform().position();
  for (auto& limb : doll->Dolls) {
    engine::GameObject* g = limb.get();
    if (!g) continue;
    g->transform().setPosition(to);
    // The limbs now share one point; as kinematic bodies they are not pushed apart by the physics
    // during the hold.
    if (auto* body = g->getComponent<physics::Body>()) body->setKinematic(true);
  }
  hazard_context::PlaySound(gameObject().getComponent<audio::AudioSource>());
  startRoutine(Release(doll->Dolls));
}

// Takes the handles by value because the routine outlives the call that started it. Each handle is
// checked again after the wait, as a limb may be gone by then.
engine::Routine TeleHold::Release(std::vector<engine::Handle<engine::GameObject>> limbs) {
  co_await engine::wait::Seconds{tele_hold_tuning::kHoldSeconds};
  for (auto& limb : limbs)
    if (engine::GameObject* g = limb.get())
      if (auto* body = g->getComponent<physics::Body>()) body->setKinematic(false);
  co_await engine::wait::Seconds{tele_hold_tuning::kGroundsOffSeconds};
  SetGroundsEnabled(true);
}
