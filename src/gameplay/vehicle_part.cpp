/*
 * Turns the snapping of a part's joint into a burst, points, a goal step, a sound and a replay
 * event. Two values are prepared before that: awake measures where the burst belongs while the
 * joint still links both bodies, and start stores the path that events are recorded under.
 * ShowCrash is the playback side: it parses the text onJointBreak wrote and repeats the burst
 * alone, without scoring.
 */
#include "gameplay/vehicle_part.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/rounding.h"
#include "engine/game_object.h"
#include "gameplay/burst_params.h"
#include "gameplay/doll.h"
#include "core/goal.h"
#include "core/particle_element.h"
#include "core/particles_manager.h"
#include "gameplay/random_audio.h"
#include "gameplay/replay_event_sink.h"
#include "gameplay/replay_path.h"
#include "gameplay/run_hooks.h"
#include "gameplay/score_panel.h"
#include "engine/template_refs.h"
#include "gameplay/vehicle.h"
#include "physics/body.h"
#include "physics/collider.h"
#include "physics/joint.h"

namespace vehicle_part_tuning {
constexpr float kForceUnit = 10'000'000.0f;  // break forces count above 110 of these
constexpr float kForceFloor = 110.0f;
constexpr float kMassFactor = 0.25f;
constexpr float kScorePerStrength = 100.0f;
constexpr float kSoundPerStrength = 0.125f;
}  // namespace vehicle_part_tuning

void VehiclePart::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::refs::ResolveComponent(fields, "crashAudio", ctx, _crashAudio);
}

void VehiclePart::awake() {
  GroundDedector::awake();
  // The offset is half the way to the connected body. Without a joint or a connected body it stays
  // zero, and the burst appears at the part's own position.
  if (auto* joint = gameObject().getComponent<physics::Joint>())
    if (physics::Body* other = joint->connectedBody())
      _breakPosition = (other->transform().position().xy() - transform().position().xy()) * 0.5f;
}

::Vehicle* VehiclePart::Vehicle() const { return _vehicle.get(); }
void VehiclePart::SetVehicle(::Vehicle* vehicle) { _vehicle = vehicle; }

void VehiclePart::start() { _path = ReplayPathOf(gameObject()); }

float VehiclePart::BreakStrength(float breakForce, float mass) {
  using namespace vehicle_part_tuning;
  // Up to a force of 1,100,000,000 only the mass counts. A force of 1,200,000,000 on a mass of 8
  // gives 2 x (120 - 110) + 8 x 0.25 = 22.
  return 2.0f * std::max(0.0f, breakForce / kForceUnit - kForceFloor) + mass * kMassFactor;
}

void VehiclePart::onJointBreak(float breakForce) {
  gameObject().setLayer(0);
  // Colliders can sit on child objects with layers of their own, so moving the part's object alone
  // would not be enough.
  for (physics::Collider* c : gameObject().getComponentsInChildren<physics::Collider>(true)) c->gameObject().setLayer(0);
  ::Vehicle* vehicle = _vehicle.get();
  if (vehicle) vehicle->HideFx();
  _isBroken = true;

  physics::Body* body = Rigidbody();
  const float strength = BreakStrength(breakForce, body ? body->mass() : 0.0f);
  const engine::Vec2 at = transform().position().xy() + _breakPosition;
  if (vehicle)
    if (ParticleElement* crash = ParticlesManager::Get(vehicle->CrashParticleName())) crash->Emit(at, 0.0f, strength);

  GameHooks* game = GameHooks::Instanse();
  if (game) {
    // A strength of 22 becomes 2200 points.
    int amount = RoundToEven(static_cast<double>(strength) * vehicle_part_tuning::kScorePerStrength);
    // In this mode the points go to the totals of the vehicle and the rider, and the score panel
    // is left alone.
    if (GameData::mode == GameMode::OnlineFake) {
      if (vehicle) vehicle->scoreVehiclePartBreak += amount;
      if (Doll* rider = doll.get()) {
        rider->vehiclebreakScoreFake += static_cast<float>(amount);
        if (rider->OnActionTotalScore) rider->OnActionTotalScore(static_cast<float>(amount));
      }
    } else if (ScorePanel* panel = game->ScorePanel()) {
      panel->AddScore(amount, ScoreType::VehicleBreak, {}, true);
    }
    Goal::AddProgress(game->Goal(), GoalType::VehicleParts, 1.0f);
  }
  if (RandomAudio* sound = _crashAudio.get()) sound->Play(strength * vehicle_part_tuning::kSoundPerStrength);

  // Strength first, then the point: ShowCrash reads both back from this text.
  std::string text = burst_params::FormatNumber(strength);
  burst_params::AppendPoint(text, engine::Vec3{at, 0.0f});
  if (game) ReplayEventSink::RecordIfRecording(_path, kShowCrashEvent, text);
  if (GameData::mode == GameMode::Normal) GameData::breakPartVehicle.Set(GameData::breakPartVehicle.Get() + 1.0f);
}

void VehiclePart::ShowCrash(const std::string& parameters) {
  ::Vehicle* vehicle = _vehicle.get();
  ParticleElement* crash = vehicle ? ParticlesManager::Get(vehicle->CrashParticleName()) : nullptr;
  if (!crash) return;
  auto burst = burst_params::Parse(parameters);
  if (!burst || burst->points.empty()) return;
  crash->Emit(burst->points.front().xy(), 0.0f, burst->strength);
}
