#pragma once
// The world-space reward flight a chest plays: coin pieces or a ticket piece flying to the
// camera's coin target (reward_flight.h). Made from "Effects/CoinReward"; the pieces start at
// scale 0 and the unused kind stays hidden.
//
// Template fields (paths below the flight's root): "coins" (list), "ticket".
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/transform.h"
#include "tween/tween.h"

class CoinReward : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> coins;
  engine::Handle<engine::GameObject> ticket;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;

  void CountCoins(engine::Transform& target);
  void CountTicket(engine::Transform& target);
  static tween::Tween DOMoveInTargetLocalSpace(engine::Transform& object, engine::Transform& target,
                                               engine::Vec3 endOffset, float duration);
};

// Reads a list of paths below the template's root into object handles (later in the load).
void ReadObjectList(const nlohmann::json& fields, const char* key, engine::LoadContext& ctx,
                    std::vector<engine::Handle<engine::GameObject>>& out);
