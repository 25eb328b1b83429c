#pragma once
// The physics layers of the doll and the vehicle and the collision rules between them.
//
// The doll's limbs never collide with each other (the joints keep them together, and posed
// limbs may overlap). While the doll grips its vehicle, the vehicle's parts sit on two layers:
// kVehicleRest holds what the rider sits and stands on (the floor, the deck, the pegs and the
// pedals), which the whole doll meets, so the feet rest there, no leg swings through to the
// road and the rider is grounded through the vehicle's wheels; kVehicle holds the rest of the
// vehicle, which the doll's body meets but not its arms and legs, which may reach through the
// frame, the column or the wheel arches. Vehicle parts meet no vehicle part. The templates keep
// the rests clear of the limbs of every pose. When the doll lets go, every vehicle collider
// moves to layer 0, where all of the doll hits it and its parts hit each other.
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
constexpr int kVehicleRest = 15;  // the floor, deck, pegs and pedals while gripped

bool IsApplied(const physics::World& world);
void Apply(physics::World& world);

}  // namespace gameplay_layers
