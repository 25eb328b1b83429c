#pragma once
// What the ragdoll and the vehicle need of the game scene's run controller (Game). The controller
// derives from GameHooks next to engine::Component and installs itself while its scene lives:
//
//   class Game : public engine::Component, public GameHooks { ... };
//   void Game::awake() { GameHooks::Install(this); }
//
// With none installed (the menu's attract loop, the replay scene, the editor, tests) there is no
// game: the doll and the vehicle then score nothing, count no goals and statistics, make no first
// pose of their own and do no physics-step work of a run. The controller is held weakly, so a
// destroyed one reads as absent.
#include <memory>
#include <vector>

#include "engine/routine.h"

namespace engine {
class Component;
}
class Doll;
class DollPose;
class Goal;
class RunRecorder;
class ScorePanel;
class Vehicle;

class GameHooks {
 public:
  virtual ~GameHooks() = default;

  // The player's vehicle; nullptr on foot.
  virtual ::Vehicle* Vehicle() const = 0;
  // The run's current goal; nullptr when the run has none (custom levels, other modes).
  virtual const ::Goal* Goal() const = 0;
  // The in-run score panel; nullptr without one (scores are then dropped).
  virtual ::ScorePanel* ScorePanel() const = 0;
  // The pose set used without a vehicle ("PosesRenewRuvo/NoVehicle/").
  virtual const std::vector<std::shared_ptr<const DollPose>>& Poses() const = 0;
  // The simulated match: the opponent's doll and vehicle; nullptr outside the match.
  virtual ::Doll* DollFake() const { return nullptr; }
  virtual ::Vehicle* VehicleFake() const { return nullptr; }
  // The match-end check (5 s wait, then the result when both dolls rest). A resting doll starts
  // one on itself every physics step; the default does nothing.
  virtual engine::Routine EndFakeMode();
  // The run's own doll; the default (a stand-in controller) has the scene's first doll.
  virtual ::Doll* Doll() const;
  // The run's replay recorder; nullptr when nothing records.
  virtual RunRecorder* ReplayManager() const { return nullptr; }

  // `owner` must also derive from GameHooks; nullptr uninstalls.
  static void Install(engine::Component* owner);
  // The installed run controller while its component lives, else nullptr.
  static GameHooks* Instanse();
};
