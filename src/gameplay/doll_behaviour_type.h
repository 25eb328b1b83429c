#pragma once
// The doll's pattern of joint springs (Doll::SetBehaviour): Relax keeps the template's springs,
// Defence draws the limbs in before an impact, Fly flails them in the air, OnVehicle holds every
// joint stiff in its current angle while the doll rides.
enum class DollBehaviourType {
  Relax = 0,
  Defence = 1,
  Fly = 2,
  OnVehicle = 3,
};
