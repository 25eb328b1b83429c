/*
 * Pays a ticket or coins when the doll touches the chest during a run. onTriggerEnter filters the
 * contact and calls OpenGiftBox, which draws the reward, stores it, starts the flight and hides
 * the level's chests; the chest is destroyed last. The static functions hold the odds and take
 * their draws as arguments, so they give the same result for the same input.
 */
#include "meta/chest_rewart.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "core/app.h"
#include "core/game_data.h"
#include "core/user_data.h"
#include "engine/collision.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "frontend/gui_shop.h"
#include "frontend/window_wallet.h"
#include "gameplay/camera_follow.h"
#include "gameplay/gameplay_layers.h"
#include "gameplay/run_hooks.h"
#include "hazards/level.h"
#include "meta/coin_reward.h"
#include "run/game.h"

void ChestRewart::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::Component::load(f, ctx);
  engine::read(f, "maxTickets", maxTickets);
  engine::read(f, "baseChance", baseChance);
  engine::read(f, "decayRate", decayRate);
  engine::read(f, "coinRewardTemplate", coinRewardTemplate);
  engine::read(f, "isGetReward", isGetReward);
}

void ChestRewart::start() {
  int owned = 0;
  for (const std::string& name : GameData::listNameLevel)
    if (App::UserData().GetItemBuyStatus(name)) ++owned;
  // Counted once at start; levels bought later do not raise this chest's chance.
  currentMapOpen = static_cast<float>(owned);
  // Overrides the value load read from the template, so the ticket chance is built on the
  // constant.
  decayRate = chest_tuning::kDecayRate;
}

void ChestRewart::onTriggerEnter(const engine::TriggerContact& contact) {
  // Only during a run: the same level sits still in the menu, the editor and the replays.
  if (isGetReward || !GameHooks::Instanse()) return;
  engine::GameObject* other = contact.gameObject.get();
  if (!other) return;
  const int layer = other->layer();
  if (layer != gameplay_layers::kDollBody && layer != gameplay_layers::kDollOther) return;
  // Set before the payout, so a contact from another part of the doll returns at the first check
  // instead of paying again.
  isGetReward = true;
  OpenGiftBox();
  engine().destroy(&gameObject());
}

// With 2 tickets and 5 owned levels the chance is 0.25 + 0.05 = 0.30. With no tickets it is at
// least 1, so the other conditions in PaysTicket decide almost alone.
float ChestRewart::TicketChance(int tickets, int maxTickets_, float decayRate_, float ownedLevels) {
  if (tickets >= maxTickets_) return 0;
  return std::pow(decayRate_, static_cast<float>(tickets)) + chest_tuning::kChancePerLevel * ownedLevels;
}

// The comparison is strict, so a chance of 0 loses even to a roll of 0.
bool ChestRewart::PaysTicket(float chance, float roll, int tickets, GameMode mode, int inEventSpin) {
  return chance > roll && tickets <= chest_tuning::kLastTicketAt && mode != GameMode::OnlineFake && inEventSpin == 1;
}

// The bounds are exclusive: 0.5 already gives 5000. Over uniform rolls 1000 comes up 60% of the
// time, 5000 30% and 20000 10%.
int ChestRewart::CoinsFor(float roll) {
  if (roll < 0.5f) return 1000;
  if (roll < 0.8f) return 5000;
  if (roll < 0.9f) return 20000;
  return 1000;
}

void ChestRewart::OpenGiftBox() {
  UserData& user = App::UserData();
  // Two counts are kept: Ticket sets the odds of later chests, while CurrenTicket is the one
  // handed to the shop. A won ticket raises both.
  const int t = user.Ticket().Value();
  playerTickets = t;
  const float chance = TicketChance(t, maxTickets, decayRate, currentMapOpen);
  const float roll = engine().random().value();
  const bool ticket = PaysTicket(chance, roll, t, GameData::mode, GameData::inEventSpin.Get());
  if (ticket) {
    user.Ticket().SetAndSave(window_wallet::SaturatingAdd(t, 1));
    const int tickets = window_wallet::SaturatingAdd(user.CurrenTicket().Value(), 1);
    // A live shop is given the new total through SetTickets; without one the count is saved here
    // directly.
    if (GuiShop* shop = GuiShop::instance.get()) shop->SetTickets(tickets);
    else user.CurrenTicket().SetAndSave(tickets);
    if (Game* game = Game::Instanse.get()) game->IsGetTicketInGame = true;
  } else {
    GrantGoldReward();
  }
  // The reward is already stored at this point, so a missing camera target or template costs just
  // the animation.
  PlayFlight(ticket);
  // Climbs to the nearest ancestor with a Level and stops there, so an outer level keeps its
  // chests.
  for (engine::GameObject* g = gameObject().parent(); g; g = g->parent())
    if (Level* level = g->getComponent<Level>()) {
      level->HideChestReward();
      break;
    }
}

int ChestRewart::GrantGoldReward() {
  const int amount = CoinsFor(engine().random().value());
  window_wallet::AddCoins(amount);
  return amount;
}

void ChestRewart::PlayFlight(bool ticket) {
  Game* game = Game::Instanse.get();
  CameraFollow* camera = game ? game->CameraFollow() : nullptr;
  engine::GameObject* target = camera ? camera->targetCoin.get() : nullptr;
  if (!target) {
    engine::log::warnOnce("chest-no-coin-target", "Chest: the camera has no coin target; the reward does not fly");
    return;
  }
  engine::GameObject* g = engine().instantiate(coinRewardTemplate);
  CoinReward* flight = g ? g->getComponent<CoinReward>() : nullptr;
  if (!flight) {
    engine::log::warnOnce("chest-no-flight", "Chest: the reward flight template is missing");
    // An instance without a CoinReward has nothing to run its flight, so it is removed rather than
    // left in the scene.
    if (g) engine().destroy(g);
    return;
  }
  // Starts the flight at the chest's world position, which is why this runs before onTriggerEnter
  // destroys the chest.
  g->transform().setPosition(transform().position());
  g->transform().setLocalAngle(0);
  if (ticket) flight->CountTicket(target->transform());
  else flight->CountCoins(target->transform());
}
