#pragma once
// One goal of the goal list: what to count, the target, the coin reward shown to the player and
// the localized text. Immutable once made; the list is made once per process (GoalList).
//
// The progress of the current goal is one stored float, UserData::GoalValue. Sources add to it
// in memory only, through the static entry points below, each given the run's current goal
// (nullptr when the run has none): they change nothing unless that goal is of their type. The
// run controller saves the progress when a built-in run completes and reverts it otherwise.
#include <string>
#include <string_view>

#include "core/goal_type.h"

class Goal {
 public:
  // The description is built here, in the language current now. A Velocity goal always counts
  // in one run, whatever `inOneDismount` says.
  Goal(int reward, GoalType type, int amount, bool inOneDismount, std::string additional);

  int Reward() const { return reward_; }
  GoalType Type() const { return type_; }
  int Amount() const { return amount_; }
  bool InOneDismount() const { return inOneDismount_; }
  // For Bones goals the limb category that counts ("Leg", "Arm", "Spine", "Head"); else empty.
  const std::string& Additional() const { return additional_; }
  const std::string& Description() const { return description_; }

  // The progress rounded half to even reaches the amount.
  bool CheckForComplete() const;
  // "(progress / amount)", the progress rounded half to even and kept within 0..amount.
  std::string GetAmountDescription() const;

  // The progress of the current goal (in memory).
  static float Progress();

  // Progress sources. `current` is the run's goal (GameHooks::Instanse()->Goal()); nullptr or
  // another type: nothing.
  // Adds `amount` for a goal of `type` (Score, Flips, Air, VehicleParts, ScoreWithoutVehicle,
  // TNT, Arrows, Saws, ScoreAlive, Meters; the callers know when each applies).
  static void AddProgress(const Goal* current, GoalType type, float amount);
  // A bone broke on a limb of the given category (DollPart's Desc): +1 for a Bones goal without
  // a limb word or with that word.
  static void AddBoneBreak(const Goal* current, std::string_view limbCategory);
  // A physics step of the doll on a built-in level: a Velocity goal keeps the greater of its
  // progress and twice the spine's speed, rounded half to even.
  static void RecordVelocity(const Goal* current, float spineSpeed);

 private:
  std::string BuildDescription() const;

  int reward_;
  GoalType type_;
  int amount_;
  bool inOneDismount_;
  std::string additional_;
  std::string description_;
};
