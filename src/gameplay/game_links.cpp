/*
 * Keeps two process-wide slots, one for a spells component and one for a level-building function,
 * which the run code calls without knowing the modules that fill them. Each slot is a
 * function-local static, so it exists from its first use, whatever the order of static
 * initialisation. A later install replaces the earlier one.
 */
#include "gameplay/game_links.h"

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/log.h"

namespace {

engine::Handle<engine::Component>& installedSpells() {
  static engine::Handle<engine::Component> spells;
  return spells;
}

game_links::CustomLevelLoader& customLevelLoader() {
  static game_links::CustomLevelLoader loader;
  return loader;
}

}  // namespace

void RunSpells::Install(engine::Component* owner) {
  // Null passes this test and empties the slot, while a component of the wrong type leaves the
  // installed one in place.
  if (owner && !dynamic_cast<RunSpells*>(owner)) {
    engine::log::warn("A component that is no spells controller was offered as one; ignored");
    return;
  }
  installedSpells() = engine::Handle<engine::Component>(owner);
}

RunSpells* RunSpells::Current() { return dynamic_cast<RunSpells*>(installedSpells().get()); }

namespace game_links {

void SetCustomLevelLoader(CustomLevelLoader loader) { customLevelLoader() = std::move(loader); }

Level* LoadCustomLevel(const CustomLevel& level, engine::GameObject& floor) {
  if (!customLevelLoader()) {
    engine::log::warnOnce("custom-level-loader", "Custom levels cannot be built yet: no level rebuild is installed");
    return nullptr;
  }
  return customLevelLoader()(level, floor);
}

}  // namespace game_links
