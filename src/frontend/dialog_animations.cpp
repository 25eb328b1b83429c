/*
 * Collects up to three tweeners, by template path or from its own object, and restarts them
 * together on each enable.
 */
#include "frontend/dialog_animations.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "ui/tweener.h"

void DialogAnimations::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  std::string s = engine::get<std::string>(f, "scale", ""), a = engine::get<std::string>(f, "alpha", ""),
              p = engine::get<std::string>(f, "position", "");
  // The paths are resolved in a deferred step, which captures ctx by reference, so the context
  // must still exist when it runs. An empty path leaves its handle null for awake to fill.
  ctx.later([this, &ctx, s, a, p] {
    if (auto* g = s.empty() ? nullptr : ctx.resolve(s)) tscl = g->getComponent<ui::ScaleTweener>();
    if (auto* g = a.empty() ? nullptr : ctx.resolve(a)) tapl = g->getComponent<ui::AlphaTweener>();
    if (auto* g = p.empty() ? nullptr : ctx.resolve(p)) tpos = g->getComponent<ui::PositionTweener>();
  });
}

void DialogAnimations::awake() {
  // A tweener already set from a path is kept.
  if (!tscl) tscl = gameObject().getComponent<ui::ScaleTweener>();
  if (!tapl) tapl = gameObject().getComponent<ui::AlphaTweener>();
  if (!tpos) tpos = gameObject().getComponent<ui::PositionTweener>();
}

void DialogAnimations::onEnable() {
  // The casts to the common base let one loop serve three types; absent tweeners are null and
  // skipped.
  for (ui::Tweener* t : {static_cast<ui::Tweener*>(tscl.get()), static_cast<ui::Tweener*>(tapl.get()),
                         static_cast<ui::Tweener*>(tpos.get())})
    if (t) {
      t->resetToBeginning();
      t->playForward();
    }
}
