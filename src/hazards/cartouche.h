#pragma once
// Cartouche: a cartridge case that waits at its turret, kinematic, until its shot lets it fall.
#include "engine/component.h"

class Cartouche : public engine::Component {
 public:
  // Dynamic with gravity, collider on.
  void Fall();
};
