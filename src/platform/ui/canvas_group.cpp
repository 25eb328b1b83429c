/*
 * Loads and saves a group's settings, and folds the enabled groups from an object up through its
 * parents into one state.
 */
#include "ui/canvas_group.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/game_object.h"

namespace ui {

void CanvasGroup::load(const nlohmann::json& f, engine::LoadContext&) {
  engine::read(f, "alpha", alpha);
  engine::read(f, "interactable", interactable);
  engine::read(f, "blocksRaycasts", blocksRaycasts);
  engine::read(f, "ignoreParentGroups", ignoreParentGroups);
}

void CanvasGroup::save(nlohmann::json& f, const SaveContext&) const {
  f["alpha"] = alpha;
  f["interactable"] = interactable;
  f["blocksRaycasts"] = blocksRaycasts;
  f["ignoreParentGroups"] = ignoreParentGroups;
}

GroupState groupStateOf(const engine::GameObject& object) {
  GroupState s;
  for (const engine::GameObject* g = &object; g; g = g->parent()) {
    bool stop = false;
    for (auto* cg : g->getComponents<CanvasGroup>()) {
      if (!cg->enabled()) continue;
      // An alpha that is not finite counts as 1, which keeps NaN out of the product. Two groups of
      // 0.5 give 0.25.
      float a = std::isfinite(cg->alpha) ? engine::clamp01(cg->alpha) : 1.0f;
      s.alpha *= a;
      s.interactable = s.interactable && cg->interactable;
      s.blocksRaycasts = s.blocksRaycasts && cg->blocksRaycasts;
      stop = stop || cg->ignoreParentGroups;
    }
    // Tested after the inner loop, so other groups on the same object still count, whatever their
    // order; only the parents are skipped.
    if (stop) break;
  }
  return s;
}

}  // namespace ui
