// Doll: the choice of a behaviour each physics step and the springs each behaviour sets.
#include "engine/engine.h"
#include "engine/game_object.h"
#include "gameplay/behaviour_springs.h"
#include "gameplay/doll.h"
#include "gameplay/doll_part.h"
#include "gameplay/ground.h"
#include "gameplay/run_hooks.h"
#include "gameplay/vehicle.h"
#include "physics/body.h"
#include "physics/collider.h"
#include "physics/world.h"

namespace {

// Ground may be marked on the collider's own object or on the object of its body, so both are
// asked.
bool carriesGround(const physics::Collider& c) {
  if (c.gameObject().getComponent<Ground>()) return true;
  physics::Body* b = c.attachedBody();
  return b && b->gameObject().getComponent<Ground>();
}

}  // namespace

// The order of the tests is the priority: a dead or badly torn doll goes limp even on the vehicle,
// and riding comes before anything the ground would suggest.
DollBehaviourType Doll::ChooseBehaviour() const {
  if (!IsAlive() || IsTorn("head") || IsTorn("spine3") || IsTorn("spine2")) return DollBehaviourType::Relax;
  // Being near the vehicle is not enough. The doll must hold on or have made no holder joints at
  // all; one that gripped and lost its hold is treated as thrown off.
  if (_nearVehicle && (IsHoldVehicle || _holderJoints.empty())) return DollBehaviourType::OnVehicle;

  DollPart* head = Limb("head");
  physics::Body* spine = SpineBody();
  physics::World* world = physics::World::of(engine());
  bool groundAhead = false;
  float headSpeed = 0;
  if (head && spine && world) {
    physics::Body* headBody = head->Rigidbody();
    headSpeed = headBody ? headBody->velocity().length() : 0.0f;
    // The look-ahead starts at the head but uses the spine's velocity: at 10 units per second it
    // searches around a point 5 units further on.
    engine::Vec2 ahead = head->transform().position().xy() + spine->velocity() * doll_tuning::kLookAheadSeconds;
    for (physics::Collider* c : world->overlapCircle(ahead, doll_tuning::kLookAheadRadius))
      if (carriesGround(*c)) {
        groundAhead = true;
        break;
      }
  }
  if (groundAhead || IsGrounded)
    return headSpeed > doll_tuning::kDefenceHeadSpeed ? DollBehaviourType::Defence : DollBehaviourType::Relax;
  return DollBehaviourType::Fly;
}

void Doll::SetBehaviour(DollBehaviourType behaviour) {
  // Springs are set only on a change, so OnVehicle keeps the angles of the moment the doll entered
  // it.
  if (!IsUseBehaviour || behaviour == Behaviour) return;
  Behaviour = behaviour;
  // Every limb is cleared first so that no spring of the previous behaviour remains on a limb the
  // next table omits. Relax needs nothing more.
  for (const LimbEntry& limb : _limbs)
    if (DollPart* part = limb.part.get()) part->ClearSpring();

  switch (behaviour) {
    case DollBehaviourType::Relax:
      break;
    case DollBehaviourType::Defence:
      for (const auto& entry : behaviour_springs::kDefence)
        if (DollPart* part = Limb(entry.limb)) part->SetSpring(entry.spring);
      break;
    case DollBehaviourType::Fly:
      for (const auto& entry : behaviour_springs::kFlyFlail)
        if (DollPart* part = Limb(entry.limb))
          part->SetSpring({entry.first, entry.second}, {behaviour_springs::kFlailSeconds, behaviour_springs::kFlailSeconds});
      for (const auto& entry : behaviour_springs::kFlyFixed)
        if (DollPart* part = Limb(entry.limb)) part->SetSpring(entry.spring);
      break;
    case DollBehaviourType::OnVehicle: {
      // The opponent of the simulated match rides the opponent's vehicle.
      GameHooks* game = GameHooks::Instanse();
      Vehicle* vehicle = nullptr;
      if (game) vehicle = game->DollFake() == this ? game->VehicleFake() : game->Vehicle();
      // Without a game or vehicle the hold uses the neutral strength 1.
      HoldCurrentAngles(vehicle ? vehicle->DollPoseStrength() : 1.0f);
      break;
    }
  }
}

void Doll::HoldCurrentAngles(float strength) {
  // The strength scales the spring but not the damper, which comes from the table unchanged.
  for (const auto& entry : behaviour_springs::kOnVehicle)
    if (DollPart* part = Limb(entry.limb))
      part->SetSpring(strength * behaviour_springs::kHoldBase * entry.k, entry.damper);
}

// Behaviour keeps its value here, so a later SetBehaviour with that same value leaves these
// springs in place.
void Doll::SetDollVehicle() {
  HoldCurrentAngles(1.0f);
  // These grips are not holder joints: CheckHolders and Eject do not see them.
  for (const auto& holder : Holders)
    if (engine::GameObject* h = holder.get()) Grip(*h);
}
