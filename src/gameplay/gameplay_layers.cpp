/*
 * Holds the wanted collision flags of ten layer pairs in one table. The check and the update both
 * walk that table, so a changed rule reaches both.
 */
#include "gameplay/gameplay_layers.h"

#include "physics/world.h"

namespace gameplay_layers {
namespace {

struct Rule {
  int a, b;
  bool collide;
};

// Each pair is listed in one order only.
constexpr Rule kRules[] = {
    {kDollBody, kDollBody, false},     {kDollBody, kDollOther, false},     {kDollOther, kDollOther, false},
    {kDollBody, kVehicle, true},       {kDollOther, kVehicle, false},      {kVehicle, kVehicle, false},
    {kDollBody, kVehicleRest, true},   {kDollOther, kVehicleRest, true},   {kVehicle, kVehicleRest, false},
    {kVehicleRest, kVehicleRest, false},
};

}  // namespace

bool IsApplied(const physics::World& world) {
  for (const Rule& r : kRules)
    if (world.layers().collides(r.a, r.b) != r.collide) return false;
  return true;
}

void Apply(physics::World& world) {
  if (IsApplied(world)) return;  // each change refilters every collider
  // Matching pairs are skipped: with one wrong flag, setLayerCollision runs once.
  for (const Rule& r : kRules)
    if (world.layers().collides(r.a, r.b) != r.collide) world.setLayerCollision(r.a, r.b, r.collide);
}

}  // namespace gameplay_layers
