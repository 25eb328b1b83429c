/*
 * Starts either of two reward flights: each method hides the other kind's pieces, hands its own to
 * reward_flight and ends with DestroyAfterLife. Handles are filled by deferred load steps, so a
 * flight must not start before those have run.
 */
#include "meta/coin_reward.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/template_refs.h"
#include "meta/reward_flight.h"

void ReadObjectList(const nlohmann::json& f, const char* key, engine::LoadContext& ctx,
                    std::vector<engine::Handle<engine::GameObject>>& out) {
  std::vector<std::string> paths;
  if (auto it = f.find(key); it != f.end() && it->is_array())
    for (const auto& p : *it)
      if (p.is_string()) paths.push_back(p.get<std::string>());
  // The paths are copied because the local list is gone when this step runs; out is held by
  // reference and must stay in place until then. A path with no object is skipped, so five paths
  // with one miss give four handles.
  ctx.later([paths, &out, &ctx] {
    for (const std::string& p : paths)
      if (engine::GameObject* g = engine::refs::Find(ctx, p)) out.emplace_back(g);
  });
}

void CoinReward::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::Component::load(f, ctx);
  ReadObjectList(f, "coins", ctx, coins);
  std::string ticketPath = engine::get<std::string>(f, "ticket", "");
  ctx.later([=, this, &ctx] { ticket = engine::refs::Find(ctx, ticketPath); });
}

void CoinReward::CountCoins(engine::Transform& target) {
  if (engine::GameObject* t = ticket.get()) t->setActive(false);
  reward_flight::CountCoins(coins, target);
  reward_flight::DestroyAfterLife(*this);
}

void CoinReward::CountTicket(engine::Transform& target) {
  for (auto& c : coins)
    if (engine::GameObject* g = c.get()) g->setActive(false);
  if (engine::GameObject* t = ticket.get()) {
    t->setActive(true);
    reward_flight::CountOne(*t, target, reward_flight::kTicketScale, false);
  }
  // Stays outside the ticket check, so a flight without a ticket is ended too.
  reward_flight::DestroyAfterLife(*this);
}

tween::Tween CoinReward::DOMoveInTargetLocalSpace(engine::Transform& object, engine::Transform& target,
                                                  engine::Vec3 endOffset, float duration) {
  return reward_flight::DOMoveInTargetLocalSpace(object, target, endOffset, duration);
}
