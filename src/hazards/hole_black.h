#pragma once
// The black hole of the player's spells: a trigger zone that slows each doll limb entering it and
// draws every limb inside towards a catch point, which starts where the last limb entered and
// creeps back to the rotating anchor (so a caught doll circles the centre). Six seconds after the
// first limb entered the hole destroys itself; one that nothing ever entered stays.
// Template fields: "suctionForce" on HoleBlack; "rotateSpeed" (degrees per second),
// "suctionForce" (return rate of the catch point per second) and "point" (path of the catch
// point below the anchor) on TornadoAnchorPoint, a child of the hole.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace engine {
class Transform;
}

namespace hole_black_tuning {
constexpr float kHoldSeconds = 5.0f;  // the end routine waits this, then kFadeSeconds more
constexpr float kFadeSeconds = 1.0f;
}  // namespace hole_black_tuning

class TornadoAnchorPoint : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void update() override;

  float rotateSpeed = 180;
  float suctionForce = 2;
  engine::Handle<engine::GameObject> point;
};

class HoleBlack : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void onTriggerEnter(const engine::TriggerContact& contact) override;
  void onTriggerStay(const engine::TriggerContact& contact) override;

  float suctionForce = 5;
  engine::Handle<TornadoAnchorPoint> anchor;

 private:
  engine::Routine End();
  TornadoAnchorPoint* Anchor();
};
