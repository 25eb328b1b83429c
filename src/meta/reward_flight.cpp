/*
 * Builds each flight from overlapping tweens on one transform (grow, move, turn, shrink), with
 * delays alone setting their order. The tweens are started and left to run; a separate routine on
 * the owner removes the flight's object.
 */
#include "meta/reward_flight.h"

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "tween/transform_tweens.h"

namespace reward_flight {

namespace {

using tween::Ease;
using tween::UpdateKind;

engine::Routine DestroyLater(engine::Engine& engine, engine::Handle<engine::GameObject> object) {
  co_await engine::wait::RealSeconds{kLifeSeconds};
  if (engine::GameObject* g = object.get()) engine.destroy(g);
}

}  // namespace

tween::Tween DOMoveInTargetLocalSpace(engine::Transform& object, engine::Transform& target, engine::Vec3 endOffset,
                                      float duration) {
  // The lambdas run long after this call, so the handle is tested before the raw target pointer is
  // used; a destroyed target would otherwise be read.
  engine::Handle<engine::GameObject> targetObject(&target.gameObject());
  engine::Transform* obj = &object;
  engine::Transform* tgt = &target;
  auto offset = [obj, tgt, targetObject]() -> engine::Vec3 {
    return targetObject ? obj->position() - tgt->position() : engine::Vec3{};
  };
  auto place = [obj, tgt, targetObject](const engine::Vec3& o) {
    if (targetObject) obj->setPosition(o + tgt->position());
  };
  return tween::to<engine::Vec3>(tween::Target(obj, "position"), offset, place, endOffset, duration)
      .setUpdate(UpdateKind::RealTime);
}

void CountCoins(const std::vector<engine::Handle<engine::GameObject>>& coins, engine::Transform& target) {
  for (size_t k = 0; k < coins.size(); ++k) {
    engine::GameObject* coin = coins[k].get();
    if (!coin) continue;
    engine::Transform& t = coin->transform();
    // The delay follows the index, so a lost coin leaves its gap. The third coin (k = 2) starts at
    // 0.2 s, turns from 0.7 s and shrinks from 1.0 s.
    const float d = kCoinStagger * static_cast<float>(k);
    tween::scaleLocal(t, {1, 1, 1}, kCoinGrowSeconds).setEase(Ease::BackOut).setDelay(d);
    DOMoveInTargetLocalSpace(t, target, {0, 0, 0}, kMoveSeconds).setDelay(d);
    tween::rotateLocal(t, 0, kTurnSeconds).setEase(Ease::Flash).setDelay(d + kTurnDelay);
    // The shrink replaces the grow on the same property when it begins.
    tween::scaleLocal(t, {0, 0, 0}, kShrinkSeconds).setEase(Ease::BackOut).setDelay(d + kShrinkDelay);
  }
}

void CountOne(engine::GameObject& piece, engine::Transform& target, float grow, bool turn) {
  engine::Transform& t = piece.transform();
  tween::scaleLocal(t, {grow, grow, grow}, kGrowSeconds).setEase(Ease::BackOut);
  DOMoveInTargetLocalSpace(t, target, {0, 0, 0}, kMoveSeconds);
  if (turn) tween::rotateLocal(t, 0, kTurnSeconds).setEase(Ease::Flash).setDelay(kTurnDelay);
  // The grow ends at 0.5 s, so the piece holds its full size until the shrink begins at 0.8 s and
  // ends at 1.8 s.
  tween::scaleLocal(t, {0, 0, 0}, kShrinkSeconds).setEase(Ease::BackOut).setDelay(kShrinkDelay);
}

void DestroyAfterLife(engine::Component& owner) {
  owner.startRoutine(DestroyLater(owner.engine(), engine::Handle<engine::GameObject>(&owner.gameObject())));
}

}  // namespace reward_flight
