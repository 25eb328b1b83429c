#pragma once
// The vehicle's sound values and a wheel's spin in a replay. VehicleReplayElement records
// "_engineAudioValue" when the vehicle has an engine sound and "_moveBodyAudioValue" when it has
// a move-body sound; VehicleWheelReplayElement records what ReplayElement2D records, then
// "_angularSpeed" (the wheel's spin, which blurs the wheel in playback).
#include "engine/handle.h"
#include "replay/base_replay_element.h"
#include "replay/replay_element.h"

class Vehicle;
class VehicleWheel;

class VehicleReplayElement : public BaseReplayElement {
 public:
  void PrepareToRecord() override;

 protected:
  void OnCreate() override;

 private:
  engine::Handle<Vehicle> _vehicle;
};

class VehicleWheelReplayElement : public ReplayElement2D {
 public:
  void PrepareToRecord() override;

 protected:
  void OnCreate() override;

 private:
  engine::Handle<VehicleWheel> _wheel;
};
