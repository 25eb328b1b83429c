// Doll: the physics step of a simulating doll. Everything here reads spine1's body as the doll's
// own speed, spin and place.
#include <cmath>

#include "core/app.h"
#include "core/game_data.h"
#include "core/rounding.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "gameplay/doll.h"
#include "gameplay/doll_part.h"
#include "core/goal.h"
#include "gameplay/random_audio.h"
#include "gameplay/run_hooks.h"
#include "gameplay/score_panel.h"
#include "gameplay/vehicle_part.h"
#include "physics/body.h"
#include "physics/collider.h"
#include "physics/world.h"

namespace {

const Goal* currentGoal() {
  GameHooks* game = GameHooks::Instanse();
  return game ? game->Goal() : nullptr;
}

}  // namespace

// The order matters: StepGround sets the grounded flag and the air timer that StepAir reads, and
// StepMovement may set isStartDismount, which StepFakeEnd tests.
void Doll::fixedUpdate() {
  if (!IsSimulating) return;
  physics::Body* spine = SpineBody();
  if (!spine) return;
  engine::Vec2 v = spine->velocity();
  // A bad speed must not get further: once added to TotalMeters it would stay there for good.
  if (!engine::isFinite(v)) {
    engine::log::warnOnce("doll-velocity-nan:" + Name,
                          fmt::format("Doll \"{}\" has a speed that is not a number; its step is skipped", Name));
    return;
  }
  float speed = v.length();
  StepMovement(v);
  StepGround();
  StepAir();
  StepFlip();
  // Added once per step without the step's length, so the distance for a given speed depends on
  // the physics rate; changing that rate means changing the factor.
  TotalMeters += speed * doll_tuning::kMetresPerSpeed;
  StepVehicleNearness();
  SetBehaviour(ChooseBehaviour());
  StepTopSpeed(speed);
  StepFakeEnd(speed);
}

void Doll::StepMovement(engine::Vec2 v) {
  float speed = v.length();
  // _sleep makes both signals fire on a change of state only, not at each step. A speed exactly at
  // kMoveSpeed counts as moving.
  if (speed < doll_tuning::kMoveSpeed && !_sleep) {
    _sleep = true;
    MoveEnd.emit();
  } else if (speed >= doll_tuning::kMoveSpeed && _sleep) {
    _sleep = false;
    MoveStart.emit();
    // In the simulated match the opponent's doll has no listener, yet its rests must count.
    if (!MoveStart.empty() || GameData::mode == GameMode::OnlineFake) isStartDismount = true;
  }
}

void Doll::StepGround() {
  bool was = IsGrounded;
  DollPart* spine = Limb("spine1");
  IsGrounded = spine && spine->CheckForGrounded();
  // Only leaving the ground restarts the timer and the award count; landing leaves both as they
  // are.
  if (was && !IsGrounded) {
    _startAirTime = Now();
    _airCount = 0;
  }
}

// fakeTotal is the caller's own running total, raised only in the simulated match; otherwise the
// points go to the score panel. Without a run nothing is scored.
void Doll::AddRunScore(int amount, ScoreType type, const std::string& description, float& fakeTotal) {
  GameHooks* game = GameHooks::Instanse();
  if (!game) return;
  if (GameData::mode == GameMode::OnlineFake) {
    fakeTotal += static_cast<float>(amount);
    if (OnActionTotalScore) OnActionTotalScore(static_cast<float>(amount));
  } else if (ScorePanel* panel = game->ScorePanel()) {
    panel->AddScore(amount, type, description, true);
  }
}

void Doll::StepAir() {
  if (IsGrounded) return;
  engine::Random& random = engine().random();
  double now = Now();
  if (now - _startAirTime > doll_tuning::kAirAwardSeconds) {
    // Restarting the timer makes each further award need another full interval in the air. With an
    // AirScore of 10 one flight pays 10, then 20, then 30.
    _startAirTime = now;
    AddRunScore(AirScore * (_airCount + 1), ScoreType::Air, AwardDescription("air", _airCount), airScoreFake);
    _airCount += 1;
    int r = random.range(2, 4);
    if (_airCount == r && Behaviour == DollBehaviourType::Fly)
      Scream(random.range(ScreamSoundMinPitch, ScreamSoundMaxPitch));
  }
  float dt = engine().time().fixedDeltaTime();
  TotalAirTime += dt;
  if (GameHooks::Instanse()) Goal::AddProgress(currentGoal(), GoalType::Air, dt);
  if (GameData::mode == GameMode::Normal) GameData::onAirTime.Set(GameData::onAirTime.Get() + dt);
}

// Relies on fixedUpdate having returned early when there is no spine body.
void Doll::StepFlip() {
  physics::Body* spine = SpineBody();
  // Radians per second summed per step, not multiplied by the step: a flip is a spin that adds
  // up to more than 360 of these.
  _rotation += spine->angularVelocity();
  // Spin either way counts, but opposite spins cancel out. At a steady 10 per step the sum passes
  // 360 on the 37th step.
  if (!(std::fabs(_rotation) > doll_tuning::kFlipDegrees) || IsTorn("spine3") || IsTorn("spine2")) return;
  // The surplus is dropped, not carried over: a sum of 370 restarts from 0.
  _rotation = 0;
  AddRunScore(FlipScore * (TotalFlipCount + 1), ScoreType::Flip, AwardDescription("flip", TotalFlipCount),
              flipScoreFake);
  TotalFlipCount += 1;
  if (GameHooks::Instanse()) Goal::AddProgress(currentGoal(), GoalType::Flips, 1.0f);
  if (GameData::mode == GameMode::Normal) GameData::doFlip.Set(static_cast<float>(TotalFlipCount));
}

void Doll::StepVehicleNearness() {
  // Once the doll has left its vehicle this step never looks for one again, so BreakHolders is
  // sent from here just once while the flag stays set.
  if (_leftVehicle) {
    _nearVehicle = false;
    return;
  }
  _nearVehicle = false;
  physics::World* world = physics::World::of(engine());
  DollPart* spine = Limb("spine1");
  if (world && spine) {
    for (physics::Collider* c : world->overlapCircle(spine->transform().position().xy(), doll_tuning::kVehicleNearRadius)) {
      engine::GameObject& g = c->gameObject();
      // A collider counts when it sits on a vehicle part or on a direct child of one, but no
      // deeper.
      if (g.getComponent<VehiclePart>() || (g.parent() && g.parent()->getComponent<VehiclePart>())) {
        _nearVehicle = true;
        break;
      }
    }
  }
  // A doll still holding on has not left, even when no part is within the radius.
  if (!_nearVehicle && !IsHoldVehicle) {
    _leftVehicle = true;
    BreakHolders.emit();
  }
}

void Doll::StepTopSpeed(float speed) {
  if (!GameHooks::Instanse() || App::CustomLevel()) return;
  // The statistic is twice the speed as a whole number, halves going to even: 6.3 gives 13 and
  // 6.25 gives 12. The goal below gets the plain speed.
  int s = RoundToEven(2.0 * speed);
  UserData& user = App::UserData();
  if (user.GetStatistics(StatisticsName::MaxSpeed) < s) user.SetStatistics(StatisticsName::MaxSpeed, s);
  Goal::RecordVelocity(currentGoal(), speed);
}

void Doll::StepFakeEnd(float speed) {
  GameHooks* game = GameHooks::Instanse();
  // Without the isStartDismount test, a doll waiting at rest before its first movement would count
  // as finished.
  if (!game || GameData::mode != GameMode::OnlineFake || !isStartDismount) return;
  if (speed < doll_tuning::kFakeRestSpeed) {
    IsEndSimulation = true;
    _fakeEndCheck = startRoutine(game->EndFakeMode());
  } else {
    IsEndSimulation = false;
    stopRoutine(_fakeEndCheck);
  }
}
