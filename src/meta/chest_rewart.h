#pragma once
// A reward chest of a built-in level: the first time a part of the doll enters its trigger
// during a run it pays once and is destroyed, and its level hides its other chests, so one chest
// pays per run.
//
// Payment: with t tickets collected, a ticket when 0.5^t + 0.01 x owned built-in levels (0 from
// 8 tickets on) beats a uniform draw in [0, 1], t is at most 7, the run is not the simulated
// match and the ticket-spin event runs; else coins by a second draw: below 0.5 1000, below 0.8
// 5000, below 0.9 20000, else 1000. A flight of the ticket or the coins ("Effects/CoinReward")
// then flies from the chest to the camera's coin target.
//
// Template fields: "maxTickets", "baseChance", "decayRate", "coinRewardTemplate" (template name),
// "isGetReward".
#include <string>

#include "core/game_mode.h"
#include "engine/component.h"

namespace chest_tuning {
constexpr int kMaxTickets = 8;
constexpr float kDecayRate = 0.5f;
constexpr float kChancePerLevel = 0.01f;
constexpr int kLastTicketAt = 7;  // a chest gives a ticket only up to this many collected
}  // namespace chest_tuning

class ChestRewart : public engine::Component {
 public:
  int maxTickets = chest_tuning::kMaxTickets;
  float baseChance = 1;  // kept with the template; no rule reads it
  float decayRate = chest_tuning::kDecayRate;
  std::string coinRewardTemplate = "Effects/CoinReward";
  bool isGetReward = false;
  int playerTickets = 0;
  float chek = 0, rollChek = 0;  // kept with the template; no rule reads them
  float currentMapOpen = 0;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void onTriggerEnter(const engine::TriggerContact& contact) override;

  void OpenGiftBox();
  // Draws and pays the coins; returns the amount.
  int GrantGoldReward();

  // The rules, for the chest and its tests.
  static float TicketChance(int tickets, int maxTickets, float decayRate, float ownedLevels);
  static bool PaysTicket(float chance, float roll, int tickets, GameMode mode, int inEventSpin);
  static int CoinsFor(float roll);

 private:
  void PlayFlight(bool ticket);
};
