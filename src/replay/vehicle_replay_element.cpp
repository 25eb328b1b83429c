/*
 * Adds vehicle sound and wheel spin curves to a recording. OnCreate finds the component on the
 * same object, and PrepareToRecord registers curves whose samplers hold a handle to it, so they
 * give 0 once it is gone.
 */
#include "replay/vehicle_replay_element.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "gameplay/vehicle.h"
#include "gameplay/vehicle_wheel.h"
#include "replay/replay_manager.h"

void VehicleReplayElement::OnCreate() { _vehicle = gameObject().getComponent<Vehicle>(); }

void VehicleReplayElement::PrepareToRecord() {
  BaseReplayElement::PrepareToRecord();
  Vehicle* vehicle = _vehicle.get();
  if (!vehicle) {
    engine::log::warnOnce("VehicleReplayElement.noVehicle", "A vehicle replay element without a vehicle records nothing");
    return;
  }
  std::string path = ReplaySystem::ReplayManager::GetObjectPath(transform());
  // A curve is added only for a sound the vehicle has, so a silent vehicle adds neither.
  if (vehicle->GetEngineAudio())
    AddCurve(path, "Vehicle", "_engineAudioValue", [h = _vehicle] { return h ? h->_engineAudioValue : 0.0f; });
  if (vehicle->MoveBodyAudio())
    AddCurve(path, "Vehicle", "_moveBodyAudioValue", [h = _vehicle] { return h ? h->_moveBodyAudioValue : 0.0f; });
}

void VehicleWheelReplayElement::OnCreate() {
  ReplayElement2D::OnCreate();
  _wheel = gameObject().getComponent<VehicleWheel>();
}

void VehicleWheelReplayElement::PrepareToRecord() {
  // The base curves come before the wheel check, so an object without a wheel still records those
  // and loses only its spin.
  ReplayElement2D::PrepareToRecord();
  if (!_wheel) {
    engine::log::warnOnce("VehicleWheelReplayElement.noWheel", "A wheel replay element without a wheel records no spin");
    return;
  }
  AddCurve(ReplaySystem::ReplayManager::GetObjectPath(transform()), "VehicleWheel", "_angularSpeed",
           [h = _wheel] { return h ? h->AngularSpeed() : 0.0f; });
}
