/*
 * Keeps one process-wide name table: awake fills it, Get reads it, and Unregister, called from
 * ParticleElement::onDestroy, prunes it. Names are lowered by the same function when stored and
 * when looked up, and the two must stay in step.
 */
#include "core/particles_manager.h"

#include <map>
#include <string>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "core/particle_element.h"

namespace {

struct Registry {
  engine::Handle<ParticlesManager> instance;
  std::map<std::string, engine::Handle<ParticleElement>, std::less<>> elements;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

void ParticlesManager::awake() {
  Registry& r = registry();
  // An older manager that still lives stays the instance, although the table below is refilled
  // from this one.
  if (!r.instance) r.instance = this;
  r.elements.clear();
  for (ParticleElement* element : gameObject().getComponentsInChildren<ParticleElement>(true)) {
    const std::string& name = element->gameObject().name();
    // emplace leaves an existing entry alone, so the first element met keeps the name.
    auto [it, added] = r.elements.emplace(engine::Resources::lower(name), element);
    if (!added)
      engine::log::warn("Particle element \"{}\" has the name of another one (letter case aside); it is left out", name);
  }
}

ParticleElement* ParticlesManager::Get(std::string_view particleName) {
  const Registry& r = registry();
  auto it = r.elements.find(engine::Resources::lower(particleName));
  return it == r.elements.end() ? nullptr : it->second.get();
}

ParticlesManager* ParticlesManager::Instance() { return registry().instance.get(); }

void ParticlesManager::Unregister(const ParticleElement& element) {
  auto& elements = registry().elements;
  // erase returns the following entry, so the iterator is advanced by hand only when an entry is
  // kept.
  for (auto it = elements.begin(); it != elements.end();) {
    // By its destroy hook the element already reads as gone through its handle: drop every entry
    // that is gone, and the element's own in case it is still alive.
    if (!it->second || it->second.get() == &element) it = elements.erase(it);
    else ++it;
  }
}

size_t ParticlesManager::Count() { return registry().elements.size(); }
