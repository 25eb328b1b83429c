#pragma once
// A headless dismount on a test course: a flat ground with a wall (or a built-in level), one doll on one vehicle (or on
// foot), the scene's particle bursts and a stand-in run controller with a score panel, so the doll
// and the vehicle run exactly as in a run of the game scene. The tests, the benchmark and the
// content tools use it to tune and check the templates on the real physics; the game itself
// never makes one.
//
//   DismountScenario s(engine, {.doll = "Stickman", .vehicle = "Buggy"});
//   s.Start(1.0f);
//   s.RunSeconds(20);
//   s.Outcome().brokenBones ...
//
// The engine must have a physics world (and a tween manager for the limbs' flashes); frames are
// run one physics step each, so a run is the same for the same seed.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/handle.h"
#include "engine/math.h"

class Doll;
class ScorePanel;
namespace physics {
class Body;
}
class ScenarioRunController;
class Vehicle;

namespace scenario_tuning {
constexpr float kWallX = 220.0f;        // the wall's near face: a run-up to crash speed
constexpr float kWallHeight = 0.6f;     // stops a vehicle; its rider flies over
constexpr float kGroundLeft = -60.0f;
constexpr float kGroundRight = 1500.0f;
constexpr float kFlipDegrees = 90.0f;     // the frame turned nose up past this: over backwards
constexpr float kImpactSpeedDrop = 4.0f;  // frame speed lost in one physics step: an impact
}  // namespace scenario_tuning

struct ScenarioOptions {
  std::string doll = "Stickman";  // "DollsRuvo/" name
  std::string vehicle = "GoKart"; // "VehiclesRuvo/" name; "None" or empty: on foot
  int pose = 0;                   // index into the vehicle's (or the on-foot) poses
  bool wall = true;
  std::string level;              // "LevelsRenew/" name: ride into that level instead of the
                                  // flat ground and wall
  bool camera = false;            // a camera that follows the doll (screenshots)
};

struct ScenarioOutcome {
  double moveStartTime = -1;      // first MoveStart after the start, seconds of game time
  double moveEndTime = -1;        // the MoveEnd of the rest the doll is in (none while moving)
  double letGoTime = -1;          // BreakHolders
  int boneBreaks = 0;             // Doll::TotalBoneBreaksCount
  std::vector<std::string> brokenLimbs;
  std::vector<std::string> tornLimbs;
  int brokenVehicleParts = 0;
  int score = 0;
  float topSpeed = 0;             // of spine1
  // The ride: when the rider's grip was gone (every holder joint broken or released), and the
  // run's score and bone breaks while it still gripped, before the vehicle's first impact.
  double gripEndTime = -1;        // -1: still gripping
  int scoreWhileGripping = 0;
  int boneBreaksWhileGripping = 0;
  // Air awards paid on the run-up (the rider gripping, before the first impact) while every
  // unbroken wheel of the vehicle touched ground: the rider rolling along counted as airborne.
  // Once thrown off, or tumbling with its vehicle after a hit, the rider may really fly.
  int airAwardsOnGround = 0;
  // The vehicle's frame went over backwards (nose up past scenario_tuning::kFlipDegrees) before
  // its first impact (a sudden loss of speed, a part torn off, or the end of the grip).
  bool flippedBeforeImpact = false;
  double firstImpactTime = -1;
  std::vector<engine::Vec2> limbPositions;  // at the end, in limb order (determinism checks)
};

class DismountScenario {
 public:
  DismountScenario(engine::Engine& engine, ScenarioOptions options);
  ~DismountScenario();
  DismountScenario(const DismountScenario&) = delete;
  DismountScenario& operator=(const DismountScenario&) = delete;

  bool ok() const { return doll_ != nullptr; }
  ::Doll* Doll() const;
  ::Vehicle* Vehicle() const;
  ScorePanel* Panel() const;
  engine::GameObject* Camera() const { return camera_.get(); }

  // The run controller's start: holder strength, doll, vehicle.
  void Start(float power);
  // Frames of one physics step each; the camera follows the doll.
  void Step(int steps = 1);
  void RunSeconds(float seconds);
  // Runs until the doll, after moving, came to rest (MoveEnd) within maxSeconds of the start
  // and stayed at rest for settleSeconds; false when it did not.
  bool RunUntilRest(float maxSeconds, float settleSeconds = 1.0f);
  double Time() const;

  ScenarioOutcome Outcome() const;

 private:
  void Track();
  void WatchRide();

  engine::Engine& engine_;
  ScenarioOptions options_;
  engine::Handle<engine::GameObject> root_;
  engine::Handle<::Doll> doll_;
  engine::Handle<::Vehicle> vehicle_;
  engine::Handle<ScenarioRunController> controller_;
  engine::Handle<engine::GameObject> camera_;
  double startTime_ = 0;
  double moveStart_ = -1, moveEnd_ = -1, letGo_ = -1;
  float topSpeed_ = 0;
  // The ride's watch (WatchRide).
  engine::Handle<physics::Body> frame_;
  float frameStartAngle_ = 0, frameLastSpeed_ = 0;
  int airSeen_ = 0;
  ScenarioOutcome ride_;
};
