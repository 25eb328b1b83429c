// A run controller that is only present: with it on an object, hazards, triggers and the doll act
// as in a run, without a game scene. A test may hand the pieces under test a score panel, a
// vehicle and a goal; a richer fake derives from it. Game tests only (it needs the game library).
#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "gameplay/run_hooks.h"

namespace testing_support {

class StandInRun : public engine::Component, public GameHooks {
 public:
  void awake() override { GameHooks::Install(this); }
  void onDestroy() override {
    if (GameHooks::Instanse() == this) GameHooks::Install(nullptr);
  }
  ::Vehicle* Vehicle() const override { return vehicle; }
  const ::Goal* Goal() const override { return goal; }
  ::ScorePanel* ScorePanel() const override { return panel; }
  const std::vector<std::shared_ptr<const DollPose>>& Poses() const override { return poses; }

  ::ScorePanel* panel = nullptr;
  ::Vehicle* vehicle = nullptr;
  const ::Goal* goal = nullptr;
  std::vector<std::shared_ptr<const DollPose>> poses;
};

}  // namespace testing_support
