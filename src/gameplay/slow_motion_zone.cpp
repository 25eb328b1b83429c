/*
 * Checks a circle around the object each frame and, on the first touch, starts a routine that
 * lowers the engine's shared time scale and later sets it to 1.
 */
#include "gameplay/slow_motion_zone.h"

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "gameplay/run_hooks.h"
#include "physics/collider.h"
#include "physics/world.h"

void Slow::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::Component::load(fields, ctx);
  engine::read(fields, "blowSlow", _blowSlow);
  engine::read(fields, "isSlow", isSlow);
}

void Slow::update() {
  // The same level sits still in the menu, the editor and the replay scene.
  if (isSlow || !GameHooks::Instanse()) return;
  if (!Touched()) return;
  // Set before the routine starts, so the next update returns early and cannot start a second one.
  isSlow = true;
  startRoutine(SlowDown());
}

bool Slow::Touched() const {
  physics::World* world = physics::World::of(engine());
  if (!world) return false;
  // The object's own collider may lie in the circle and would otherwise fire the trigger by
  // itself.
  for (physics::Collider* c : world->overlapCircle(transform().position().xy(), _blowSlow))
    if (&c->gameObject() != &gameObject()) return true;
  return false;
}

engine::Routine Slow::SlowDown() {
  engine().time().timeScale = slow_tuning::kTimeScale;
  co_await engine::wait::Seconds{slow_tuning::kSlowSeconds};
  engine().time().timeScale = 1;
}
