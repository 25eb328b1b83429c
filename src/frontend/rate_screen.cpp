/*
 * Finds the rate dialog's label and two buttons by path and ties the buttons' click actions to the
 * component's lifetime. Paths are read at load but resolved later, when the tree exists.
 */
#include "frontend/rate_screen.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "ui/button.h"
#include "ui/text.h"

void RateScreen::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  std::string l = engine::get<std::string>(f, "label", ""), now = engine::get<std::string>(f, "buttonRateNow", ""),
              later = engine::get<std::string>(f, "buttonRateLater", "");
  ctx.later([this, &ctx, l, now, later] {
    // An empty path is never resolved, and the handle then keeps its value.
    if (auto* g = l.empty() ? nullptr : ctx.resolve(l)) label = g->getComponent<ui::Text>();
    if (auto* g = now.empty() ? nullptr : ctx.resolve(now)) buttonRateNow = g->getComponent<ui::Button>();
    if (auto* g = later.empty() ? nullptr : ctx.resolve(later)) buttonRateLater = g->getComponent<ui::Button>();
  });
}

void RateScreen::start() {
  if (ui::Button* b = buttonRateNow.get()) b->onClick.add([] {});
  if (ui::Button* b = buttonRateLater.get()) b->onClick.add([] {});
}

void RateScreen::onDestroy() {
  // Clears every click action of the button, including those bound elsewhere.
  if (ui::Button* b = buttonRateNow.get()) b->onClick.clear();
  if (ui::Button* b = buttonRateLater.get()) b->onClick.clear();
}
