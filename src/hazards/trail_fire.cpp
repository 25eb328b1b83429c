/*
 * Tests each live particle as a point against the world and passes each struck object once to
 * OnParticleHit. That method sets the shared `dollPart`, lights the flame of a spine part and may
 * start a Burn. Burns read `dollPart` anew at each tick, so their damage moves with the latest
 * touch.
 */
#include "hazards/trail_fire.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "gameplay/doll_part.h"
#include "hazards/hazard_context.h"
#include "physics/physics.h"
#include "render/particle_emitter.h"

namespace {

constexpr std::array<std::string_view, 3> kSpine = {"spine1", "spine2", "spine3"};

bool IsSpine(std::string_view name) { return std::find(kSpine.begin(), kSpine.end(), name) != kSpine.end(); }

}  // namespace

void TrailFire::awake() { _emitter = gameObject().getComponent<render::ParticleEmitter>(); }

// A burn tick after this finds no part and hurts nothing until a new touch sets one.
void TrailFire::onDisable() { dollPart = {}; }

void TrailFire::fixedUpdate() {
  render::ParticleEmitter* emitter = _emitter.get();
  physics::World* world = physics::World::of(engine());
  if (!emitter || !world || emitter->particles().empty()) return;
  const bool worldSpace = emitter->settings().worldSpace;
  _struck.clear();
  for (const auto& particle : emitter->particles()) {
    // The query needs world points, so particles stored in the emitter's local space are converted
    // first.
    engine::Vec2 at = worldSpace ? particle.position : transform().transformPoint(particle.position);
    for (physics::Collider* c : world->overlapPoint(at, physics::Layers::kAll, physics::QueryTriggers::Ignore)) {
      engine::GameObject* object = &c->gameObject();
      // Keeps the order of discovery, because the last object in the list decides `dollPart` for
      // this step.
      if (std::find(_struck.begin(), _struck.end(), object) == _struck.end()) _struck.push_back(object);
    }
  }
  // Pointers from the query stay valid to the end of the frame; a hit may not destroy objects.
  for (engine::GameObject* object : _struck) OnParticleHit(*object);
}

void TrailFire::OnParticleHit(engine::GameObject& object) {
  DollPart* part = object.getComponent<DollPart>();
  // Set before the spine test, so touching an arm redirects running burns to the arm, and touching
  // a crate leaves them without a target.
  dollPart = part;
  if (!part || !IsSpine(object.name())) return;
  // Burns run side by side and add up; one full burn deals 9 x 20 = 180 over 4.5 seconds.
  if (object.name() == kSpine[0]) _burns.push_back(startRoutine(Burn()));
  engine::GameObject* first = object.child(0);
  engine::GameObject* flame = first ? first->child(0) : nullptr;
  if (flame) flame->setActive(true);
}

int TrailFire::BurnCount() {
  auto& routines = engine().routines();
  // Finished burns leave the list only here, so the size of `_burns` alone is not the running
  // count.
  std::erase_if(_burns, [&](engine::RoutineHandle h) { return !routines.running(h); });
  return static_cast<int>(_burns.size());
}

engine::Routine TrailFire::Burn() {
  using namespace trail_fire_tuning;
  for (int i = 0; i < kBurnTicks; ++i) {
    co_await engine::wait::Seconds{kBurnTickSeconds};
    if (DollPart* part = dollPart.get()) {
      engine::Vec3 at = part->transform().position();
      hazard_context::Damage(*part, kBurnDamage, {&at, 1}, kBurnBlood, false);
    }
  }
}
