/*
 * Holds the weak handle to the run controller and the defaults for hooks a controller need not
 * override.
 */
#include "gameplay/run_hooks.h"

#include "engine/component.h"
#include "engine/engine.h"
#include "gameplay/doll.h"
#include "engine/handle.h"
#include "engine/log.h"

namespace {

engine::Handle<engine::Component>& installed() {
  static engine::Handle<engine::Component> controller;
  return controller;
}

}  // namespace

// The co_return makes this a coroutine, so callers get a routine that ends without waiting.
engine::Routine GameHooks::EndFakeMode() { co_return; }

::Doll* GameHooks::Doll() const {
  // Searches from the installed component, not from this object, so the result is nullptr while
  // none is installed.
  engine::Component* owner = installed().get();
  return owner ? owner->engine().findComponent<::Doll>() : nullptr;
}

void GameHooks::Install(engine::Component* owner) {
  if (owner && !dynamic_cast<GameHooks*>(owner)) {
    engine::log::warn("A component that is no run controller was offered as the game; ignored");
    return;
  }
  installed() = engine::Handle<engine::Component>(owner);
}

GameHooks* GameHooks::Instanse() { return dynamic_cast<GameHooks*>(installed().get()); }
