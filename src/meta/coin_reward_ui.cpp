/*
 * Runs the interface flights on the same reward_flight helpers as CoinReward and reuses its
 * ReadObjectList for the two lists. Each flight hides the other kind first and ends with
 * DestroyAfterLife, so one loaded object serves one flight.
 */
#include "meta/coin_reward_ui.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/template_refs.h"
#include "meta/coin_reward.h"
#include "meta/reward_flight.h"
#include "ui/image.h"

void CoinRewardUI::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::Component::load(f, ctx);
  ReadObjectList(f, "coins", ctx, coins);
  ReadObjectList(f, "tool", ctx, tool);
  engine::refs::ResolveComponent(f, "icon", ctx, icon);
}

void CoinRewardUI::CountCoins(engine::Transform& target) {
  if (ui::Image* i = icon.get()) i->gameObject().setActive(false);
  reward_flight::CountCoins(coins, target);
  reward_flight::DestroyAfterLife(*this);
}

void CoinRewardUI::CountIcon(engine::Transform& target) {
  // Handles can be empty or their object gone, so each coin is checked before it is hidden.
  for (auto& c : coins)
    if (engine::GameObject* g = c.get()) g->setActive(false);
  if (ui::Image* i = icon.get()) {
    // The icon is switched on before its flight, since CountCoins or the template may have left it
    // hidden.
    i->gameObject().setActive(true);
    reward_flight::CountOne(i->gameObject(), target, 1.0f, true);
  }
  reward_flight::DestroyAfterLife(*this);
}

tween::Tween CoinRewardUI::DOMoveInTargetLocalSpace(engine::Transform& object, engine::Transform& target,
                                                    engine::Vec3 endOffset, float duration) {
  return reward_flight::DOMoveInTargetLocalSpace(object, target, endOffset, duration);
}
