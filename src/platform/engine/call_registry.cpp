/*
 * Calls a named method on an object's components: each live component is offered to the functions
 * stored under that name until one accepts, so it counts at most once.
 */
#include "engine/call_registry.h"

#include "engine/game_object.h"

namespace engine {

int CallRegistry::send(GameObject& target, std::string_view method, const CallArg& arg) const {
  auto it = entries_.find(method);
  if (it == entries_.end()) return 0;
  // Snapshot: a call may add components.
  std::vector<Handle<Component>> comps;
  for (auto& c : target.components()) comps.emplace_back(c.get());
  int called = 0;
  for (auto& h : comps) {
    Component* c = h.get();
    if (!c) continue;
    for (auto& fn : it->second)
      if (fn(*c, arg)) {
        ++called;
        break;
      }
  }
  return called;
}

}  // namespace engine
