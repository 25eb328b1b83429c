/*
 * Forwards a component's requests to its owner object and engine, and keeps onEnable and onDisable
 * calls paired when the enabled flag changes.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/game_object.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }

void Component::load(const nlohmann::json&, LoadContext&) {}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Under an inactive object just the flag changes; Engine::activate reads it once the object is
  // active.
  if (!alive() || !owner_ || !owner_->activeInHierarchy()) return;
  if (enabled) engine().activate(*this);
  else if (enabledCalled_) {
    // Cleared before the hook, so that enabling again inside onDisable reaches onEnable.
    enabledCalled_ = false;
    onDisable();
  }
}

bool Component::isActiveAndEnabled() const { return alive() && enabled_ && owner_ && owner_->activeInHierarchy(); }

RoutineHandle Component::startRoutine(Routine routine) {
  if (!alive() || !owner_ || !owner_->activeInHierarchy()) return {};
  return engine().routines().start(this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) { engine().routines().stop(handle); }

void Component::stopAllRoutines() { engine().routines().stopAll(this); }

}  // namespace engine
