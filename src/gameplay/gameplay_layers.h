#pragma once
// The physics layers of the doll and the vehicle and the collision rules between them.
//
// The doll's limbs never collide with each other (the joints keep them together, and posed
// limbs may overlap). While the doll grips its vehicle, the vehicle's parts sit on kVehicle:
// there they meet the doll's body (spine and head rest on the seat, which grounds the doll
// through the vehicle's wheels) but not its arms and legs, which may sit inside the vehicle's
// shapes, and not each other. When the doll lets go, every vehicle collider moves to layer 0,
// where all of the doll hits it and its parts hit each other.
//
// Every doll and vehicle applies the rules to its world when it is created, so the templates
// behave the same in every scene; Apply changes only the pairs named here.
namespace physics {
class World;
}

namespace gameplay_layers {

constexpr int kDefault = 0;    // ground, walls, props; the vehicle after the doll let go
constexpr int kDollBody = 9;   // spine1, spine2, spine3, head
constexpr int kDollOther = 10; // arms, legs, feet
constexpr int kVehicle = 11;   // the vehicle while gripped

bool IsApplied(const physics::World& world);
void Apply(physics::World& world);

}  // namespace gameplay_layers
