#pragma once
// The vehicle that carries the doll into the level: the root component of a vehicle template
// ("VehiclesRuvo/"). Below it sit VehiclePart bodies held together by joints and VehicleWheel
// parts on motorised hinges.
//
// StartSimulate makes every part dynamic and gives each wheel's motor a torque that grows with
// the launch power (25 % at power 0, times a random 0.9 to 1.1 per wheel); an optional push body
// gets a push that fades over ten physics steps, and, with a game present, an optional move body
// is pushed every step in its own frame, until its part is torn off the vehicle: a rocket or a
// thruster torn away is spent and falls silent, so a wreck does not fly on by itself. Each frame
// the engine sound follows the fastest wheel; once every wheel has broken off it is muted for
// good. In manual mode the pedals (DismountPower 1 gas, 0 none, -1 brake) switch the wheels'
// motors and brakes every step. The vehicle also owns the doll's poses that fit it
// ("PosesRenewRuvo/<vehicle name>/").
//
// Template fields (besides "price"): "speed" (100), "maxTorque" (20), "addDollHoldersBreakForce",
// "dollPoseStrength" (1), "pushBody", "moveBody" (paths to objects with a Body), "pushBodyForce",
// "moveBodyForce" ([x, y]), "crashParticleName" ("Crash"), "engineAudio", "moveBodyAudio" (paths
// to objects with an EngineAudio), "fxVehicle" (path).
#include <memory>
#include <string>
#include <vector>

#include "core/base_shop_element.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class GameObject;
}
namespace physics {
class Body;
}
class Doll;
class DollPose;
class EngineAudio;
class VehiclePart;
class VehicleWheel;

namespace vehicle_tuning {
constexpr float kLowPowerShare = 0.25f;  // of the torque at power 0; the rest grows with power
constexpr float kWheelRandomMin = 0.9f, kWheelRandomMax = 1.1f;
constexpr int kPushSteps = 10;
constexpr float kEngineValueScale = 60.0f;  // wheel rad/s x this / motor degrees/s
constexpr float kMoveSoundScale = 100.0f;
}  // namespace vehicle_tuning

class Vehicle : public BaseShopElement {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void update() override;
  void fixedUpdate() override;

  void StartSimulate(float dismountPower, bool isManualMode);
  int GetBrokenPartsCount() const;
  void SetDoll(Doll* dl);
  void HideFx();

  float AddDollHoldersBreakForce() const { return static_cast<float>(_addDollHoldersBreakForce); }
  float DollPoseStrength() const { return _dollPoseStrength; }
  const std::string& CrashParticleName() const { return _crashParticleName; }
  EngineAudio* GetEngineAudio() const { return _engineAudio.get(); }
  EngineAudio* MoveBodyAudio() const { return _moveBodyAudio.get(); }
  bool EngineBroken() const { return _engineBroken; }
  bool IsManualMode() const { return _isManualMode; }
  const std::vector<engine::Handle<VehiclePart>>& Parts() const { return _parts; }
  const std::vector<engine::Handle<VehicleWheel>>& Wheels() const { return _wheels; }

  std::vector<std::shared_ptr<const DollPose>> Poses;
  float DismountPower = 0;
  int scoreVehiclePartBreak = 0;
  // Driven by name by replays (their curves): the engine and move-body sound values.
  float _engineAudioValue = 0;
  float _moveBodyAudioValue = 0;

  int _speed = 100;
  int _maxTorque = 20;
  int _addDollHoldersBreakForce = 0;
  float _dollPoseStrength = 1;
  engine::Vec2 _pushBodyForce{};
  engine::Vec2 _moveBodyForce{};
  std::string _crashParticleName = "Crash";

 private:
  engine::Routine Push(float power);
  static void Follow(EngineAudio& sound, float value);
  bool MoveBodySpent() const;

  engine::Handle<physics::Body> _pushBody;
  engine::Handle<physics::Body> _moveBody;
  engine::Handle<VehiclePart> _movePart;  // the part the move body belongs to, when it is one
  engine::Handle<EngineAudio> _engineAudio;
  engine::Handle<EngineAudio> _moveBodyAudio;
  engine::Handle<engine::GameObject> _fxVehicle;
  std::vector<engine::Handle<VehiclePart>> _parts;
  std::vector<engine::Handle<VehicleWheel>> _wheels;
  bool _engineBroken = false;
  bool _isManualMode = false;
};
