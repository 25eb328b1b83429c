#pragma once
// The flights of rewards toward a counter: each piece scales up, flies to the target and shrinks
// away, and the flight's object is destroyed 2 s of real time after it started. The moves run
// on real time in the target's frame (DOMoveInTargetLocalSpace), so a piece reaches a target
// that moves meanwhile and keeps its speed in slow motion; the scale and rotation tweens follow
// game time. Coins start one after another, 0.1 s apart.
//
// Shared by the world-space flight of the chests (CoinReward) and the interface flight
// (CoinRewardUI); both are plain transforms (interface positions read as canvas positions).
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/transform.h"
#include "tween/tween.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace reward_flight {

constexpr float kCoinStagger = 0.1f;
constexpr float kCoinGrowSeconds = 0.3f;
constexpr float kGrowSeconds = 0.5f;  // ticket and icon
constexpr float kMoveSeconds = 1.3f;
constexpr float kTurnDelay = 0.5f, kTurnSeconds = 0.5f;
constexpr float kShrinkDelay = 0.8f, kShrinkSeconds = 1.0f;
constexpr float kTicketScale = 2.0f;
constexpr float kLifeSeconds = 2.0f;  // real time

// A real-time tween of the object's offset from the target to `endOffset`; every update places
// the object at offset + the target's position of that moment (a target that is gone leaves the
// object where it is).
tween::Tween DOMoveInTargetLocalSpace(engine::Transform& object, engine::Transform& target, engine::Vec3 endOffset,
                                      float duration);

// The coin flight of the pieces toward `target`.
void CountCoins(const std::vector<engine::Handle<engine::GameObject>>& coins, engine::Transform& target);
// One piece that grows to `grow` over 0.5 s, flies, optionally turns upright, and shrinks.
void CountOne(engine::GameObject& piece, engine::Transform& target, float grow, bool turn);
// Destroys the flight's object after its life in real time (a routine on `owner`).
void DestroyAfterLife(engine::Component& owner);

}  // namespace reward_flight
