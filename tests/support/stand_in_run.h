// A run controller that is only present: with it on an object, hazards, triggers and the doll act
// as in a run, without a game scene. Game tests only (it needs the game library).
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
  ::Vehicle* Vehicle() const override { return nullptr; }
  const ::Goal* Goal() const override { return nullptr; }
  ::ScorePanel* ScorePanel() const override { return nullptr; }
  const std::vector<std::shared_ptr<const DollPose>>& Poses() const override { return poses; }
  std::vector<std::shared_ptr<const DollPose>> poses;
};

}  // namespace testing_support
