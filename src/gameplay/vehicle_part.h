#pragma once
// A breakable body of a vehicle, held to the vehicle's frame by a joint on its own object (a
// fixed joint with break force and torque, or a wheel's hinge). When physics breaks that joint
// the part drops to layer 0, scores VehicleBreak (2 x max(0, F / 10,000,000 - 110) + mass / 4,
// times 100), flashes the crash burst halfway to the body it held on to, plays its crash sound,
// counts the VehicleParts goal and records "ShowCrash" for replays.
//
// Template fields: "crashAudio" (path below the vehicle's root to an object with a RandomAudio).
#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "gameplay/ground_dedector.h"

class Doll;
class RandomAudio;
class Vehicle;

class VehiclePart : public GroundDedector {
 public:
  static constexpr const char* kShowCrashEvent = "ShowCrash";

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void start() override;
  void onJointBreak(float breakForce) override;

  // Replay target: the text of a recorded "ShowCrash".
  void ShowCrash(const std::string& parameters);

  ::Vehicle* Vehicle() const;
  void SetVehicle(::Vehicle* vehicle);
  bool IsBroken() const { return _isBroken; }
  // The strength of a break by a force of `breakForce` on a part of `mass`.
  static float BreakStrength(float breakForce, float mass);

  engine::Handle<Doll> doll;  // the rider (the simulated match's scores)

 protected:
  const std::string& Path() const { return _path; }

 private:
  engine::Handle<::Vehicle> _vehicle;
  bool _isBroken = false;
  engine::Handle<RandomAudio> _crashAudio;
  engine::Vec2 _breakPosition{};
  std::string _path;
};
