/*
 * Collects a level's slots and droppers from its object tree on waking, then drives both by their
 * position in those lists. Spawn stores what each dropper dropped in a list shared by the whole
 * process, and SpawnForReplay puts a recorded list back there and feeds it to the droppers entry
 * by entry. Setup has to run before either of them, since they walk the Spawners it fills.
 */
#include "hazards/level.h"

#include <algorithm>

#include "engine/clone_name.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/template_refs.h"
#include "hazards/prop_placeholder.h"
#include "hazards/spawner.h"

Level::SpawnList& Level::SpawnIds() {
  static SpawnList ids;
  return ids;
}

void Level::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  BaseShopElement::load(fields, ctx);
  engine::read(fields, "cameraPropsPosition", _cameraPropsPosition);
  engine::read(fields, "cameraPropsOrtho", _cameraPropsOrtho);
  engine::refs::ResolveObjects(fields, "lstRewart", ctx, lstRewart);
}

void Level::awake() { Setup(); }

// Can run again: both lists are cleared before they are filled, so no slot or dropper is held
// twice.
void Level::Setup() {
  Name = engine::withoutCloneSuffixes(gameObject().name());

  PropPlaceholders.clear();
  for (PropPlaceholder* p : gameObject().getComponentsInChildren<PropPlaceholder>()) PropPlaceholders.emplace_back(p);
  Spawners.clear();
  for (Spawner* s : gameObject().getComponentsInChildren<Spawner>()) Spawners.emplace_back(s);
  // Numbering waits until the slot list is complete; the index given to a slot is its position in
  // PropPlaceholders.
  for (size_t i = 0; i < PropPlaceholders.size(); ++i)
    if (PropPlaceholder* p = PropPlaceholders[i].get()) p->Init(this, static_cast<int>(i));
}

void Level::SetPropPlaceholdersVisibility(bool isVisible) {
  for (auto& slot : PropPlaceholders)
    if (PropPlaceholder* p = slot.get()) isVisible ? p->Show() : p->Hide();
}

void Level::PerformPropPlaceholderClick(PropPlaceholder& propPlaceholder) {
  if (!PropPlaceholderClick.empty()) PropPlaceholderClick.emit(propPlaceholder);
}

void Level::Spawn() {
  // A new list: one handed to a run record before stays as it was.
  SpawnIds() = SpawnList{};
  for (auto& dropper : Spawners)
    if (Spawner* s = dropper.get()) SpawnIds().push_back(s->Spawn());
}

void Level::SpawnForReplay(const std::optional<SpawnList>& spawnIds) {
  if (!spawnIds) return;
  SpawnIds() = *spawnIds;
  if (spawnIds->size() != Spawners.size())
    engine::log::warn("The replay of level \"{}\" was recorded with {} droppers, the level has {}; rebuilding what fits",
                      Name, spawnIds->size(), Spawners.size());
  // With 3 recorded entries and 2 droppers n is 2: entries 0 and 1 are rebuilt, while entry 2
  // stays in SpawnIds unused.
  size_t n = std::min(spawnIds->size(), Spawners.size());
  for (size_t i = 0; i < n; ++i)
    if (Spawner* s = Spawners[i].get()) s->SpawnForReplay((*spawnIds)[i]);
}

void Level::HideChestReward() {
  for (auto& chest : lstRewart)
    if (engine::GameObject* g = chest.get()) g->setActive(false);
}
