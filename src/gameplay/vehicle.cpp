/*
 * Drives a vehicle through its parts, wheels and two optional bodies. awake collects the parts and
 * poses, and StartSimulate then frees the bodies, powers the wheels and starts the push. After
 * that fixedUpdate applies the forces and pedal state, while update turns wheel and body speeds
 * into sound values. The handles are weak, so each use checks that the part, wheel or body still
 * exists.
 */
#include "gameplay/vehicle.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_source.h"
#include "engine/clone_name.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "gameplay/doll.h"
#include "gameplay/doll_pose.h"
#include "gameplay/engine_audio.h"
#include "gameplay/gameplay_layers.h"
#include "gameplay/run_hooks.h"
#include "engine/template_refs.h"
#include "gameplay/vehicle_part.h"
#include "gameplay/vehicle_wheel.h"
#include "physics/body.h"
#include "physics/hinge_joint.h"
#include "physics/world.h"

void Vehicle::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  BaseShopElement::load(fields, ctx);
  engine::read(fields, "speed", _speed);
  engine::read(fields, "maxTorque", _maxTorque);
  engine::read(fields, "addDollHoldersBreakForce", _addDollHoldersBreakForce);
  engine::read(fields, "dollPoseStrength", _dollPoseStrength);
  engine::refs::ResolveComponent(fields, "pushBody", ctx, _pushBody);
  engine::read(fields, "pushBodyForce", _pushBodyForce);
  engine::refs::ResolveComponent(fields, "moveBody", ctx, _moveBody);
  engine::read(fields, "moveBodyForce", _moveBodyForce);
  engine::read(fields, "crashParticleName", _crashParticleName);
  engine::refs::ResolveComponent(fields, "engineAudio", ctx, _engineAudio);
  engine::refs::ResolveComponent(fields, "moveBodyAudio", ctx, _moveBodyAudio);
  engine::refs::ResolveObject(fields, "fxVehicle", ctx, _fxVehicle);
}

void Vehicle::awake() {
  if (auto* world = physics::World::of(engine())) gameplay_layers::Apply(*world);
  if (auto* source = gameObject().getComponent<audio::AudioSource>()) source->play();
  // The pose folder is named after the template, so the suffix a cloned object carries must go
  // first or no poses would be found.
  std::string name = engine::withoutCloneSuffix(gameObject().name());
  Poses = DollPose::LoadFolder(engine().resources(), std::string(DollPose::kFolder) + name);
  if (Poses.empty()) engine::log::warn("Vehicle \"{}\" has no doll poses", name);
  for (VehiclePart* part : gameObject().getComponentsInChildren<VehiclePart>(true)) {
    part->SetVehicle(this);
    _parts.emplace_back(part);
  }
  // Stays empty when the move body's object has no VehiclePart; MoveBodySpent then reports false
  // for good.
  if (physics::Body* move = _moveBody.get()) _movePart = move->gameObject().getComponent<VehiclePart>();
}

// Call it once per vehicle, after awake has filled _parts: a second call would append the wheels
// to _wheels again and start another push.
void Vehicle::StartSimulate(float dismountPower, bool isManualMode) {
  if (engine::GameObject* fx = _fxVehicle.get()) fx->setActive(true);
  DismountPower = dismountPower;
  _isManualMode = isManualMode;
  for (const auto& part : _parts)
    if (VehiclePart* p = part.get())
      if (physics::Body* body = p->Rigidbody()) body->setKinematic(false);
  const float max = static_cast<float>(_maxTorque);
  for (VehicleWheel* wheel : gameObject().getComponentsInChildren<VehicleWheel>(true)) {
    float r = engine().random().range(vehicle_tuning::kWheelRandomMin, vehicle_tuning::kWheelRandomMax);
    // With _maxTorque 20 and power 0.5 this is r x (5 + 7.5), so 11.25 to 13.75. Power is clamped
    // to 0..1 here, so a negative power gives the same torque as 0.
    float torque = r * (vehicle_tuning::kLowPowerShare * max + (1.0f - vehicle_tuning::kLowPowerShare) * max *
                                                                  engine::clamp01(DismountPower));
    wheel->Init(torque, static_cast<float>(_speed));
    _wheels.emplace_back(wheel);
  }
  if (physics::Body* push = _pushBody.get()) {
    push->setKinematic(false);
    startRoutine(Push(DismountPower));
  }
}

// The power is passed by value, so a later change of DismountPower does not alter a push under
// way.
engine::Routine Vehicle::Push(float power) {
  for (int i = 0; i < vehicle_tuning::kPushSteps; ++i) {
    // Fetched again on every step, because the body may be destroyed while the routine waits.
    physics::Body* push = _pushBody.get();
    if (!push) co_return;
    // Runs 1.0, 0.9 and so on down to 0.1, so the ten steps together apply 5.5 times the full
    // force.
    float fade = 1.0f - static_cast<float>(i) / static_cast<float>(vehicle_tuning::kPushSteps);
    push->addForce(_pushBodyForce * (fade * power));
    co_await engine::wait::FixedStep{};
  }
}

void Vehicle::Follow(EngineAudio& sound, float value) {
  sound.SetValue(value);
  // A value of 0 or less means silence; the mute state is written just when it changes.
  bool mute = value <= 0;
  if (sound.IsMuted() != mute) sound.SetIsMuted(mute);
}

void Vehicle::update() {
  if (EngineAudio* sound = _engineAudio.get()) Follow(*sound, _engineAudioValue);
  physics::Body* move = _moveBody.get();
  if (move)
    if (EngineAudio* sound = _moveBodyAudio.get()) {
      // Plays the value set in the previous frame or from outside; the new one worked out below is
      // heard a frame later.
      Follow(*sound, _moveBodyAudioValue);
      float force = _moveBodyForce.length();
      if (move->isKinematic() || MoveBodySpent()) {
        _moveBodyAudioValue = 0;
      } else if (force > 0) {
        // The sound scales with speed relative to force: speed 3 with a force of length 10 gives
        // 30. The test above keeps a zero force out of the division.
        _moveBodyAudioValue = move->velocity().length() * vehicle_tuning::kMoveSoundScale / force;
      } else {
        engine::log::warnOnce("vehicle-move-force-zero:" + gameObject().name(),
                              fmt::format("Vehicle \"{}\" has a move body without a force; its sound stays still",
                                          gameObject().name()));
      }
    }

  // _wheels is empty until StartSimulate, so before that an engine sound value set from outside is
  // left alone.
  if (!_engineAudio || _engineBroken || _wheels.empty()) return;
  std::vector<VehicleWheel*> unbroken;
  for (const auto& w : _wheels)
    if (VehicleWheel* wheel = w.get())
      if (!wheel->IsBroken()) unbroken.push_back(wheel);
  if (unbroken.empty()) {
    // Latches, so the wheels are not examined again; the 0 below reaches the sound, and mutes it,
    // in the next frame.
    _engineBroken = true;
    _engineAudioValue = 0;
    return;
  }
  std::stable_sort(unbroken.begin(), unbroken.end(),
                   [](VehicleWheel* a, VehicleWheel* b) { return a->AngularSpeed() < b->AngularSpeed(); });
  VehicleWheel* fastest = unbroken.front();
  physics::HingeJoint* hinge = fastest->HingeJoint();
  float target = hinge ? hinge->motor().targetVelocity : 0.0f;
  // A wheel at 10 rad/s with a motor target of 600 gives 1. The division comes before the zero
  // test, which is harmless for floats: the infinity or NaN is caught below and the last value
  // stays.
  float value = fastest->AngularSpeed() * vehicle_tuning::kEngineValueScale / target;
  if (target == 0.0f || !std::isfinite(value)) {
    engine::log::warnOnce("vehicle-engine-target-zero:" + gameObject().name(),
                          fmt::format("Vehicle \"{}\" has a wheel motor without a speed; its engine sound stays still",
                                      gameObject().name()));
    return;
  }
  _engineAudioValue = value;
}

bool Vehicle::MoveBodySpent() const {
  VehiclePart* part = _movePart.get();
  return part && part->IsBroken();
}

void Vehicle::fixedUpdate() {
  if (!GameHooks::Instanse()) return;
  // Comes before the manual-mode test, so the move body is pushed in both modes. DismountPower is
  // not clamped here: a negative one reverses the force.
  if (physics::Body* move = _moveBody.get())
    if (!MoveBodySpent()) move->addRelativeForce(_moveBodyForce * DismountPower);
  if (!_isManualMode) return;
  for (const auto& w : _wheels) {
    VehicleWheel* wheel = w.get();
    if (!wheel || wheel->IsBroken()) continue;
    if (physics::HingeJoint* hinge = wheel->HingeJoint()) {
      // At power 1 the motor is on and the spring off, at -1 the reverse, and at 0 both are off,
      // so the wheel rolls freely.
      hinge->setUseMotor(DismountPower > 0);
      hinge->setUseSpring(DismountPower < 0);
    }
  }
}

int Vehicle::GetBrokenPartsCount() const {
  // A part whose object has been destroyed is not counted, since its handle reads as empty.
  return static_cast<int>(std::count_if(_parts.begin(), _parts.end(), [](const auto& p) { return p && p->IsBroken(); }));
}

void Vehicle::SetDoll(Doll* dl) {
  // Searches the children rather than _parts, so it also works before awake has filled that list.
  for (VehiclePart* part : gameObject().getComponentsInChildren<VehiclePart>(true)) part->doll = dl;
}

void Vehicle::HideFx() {
  if (engine::GameObject* fx = _fxVehicle.get())
    if (fx->activeSelf()) fx->setActive(false);
}
