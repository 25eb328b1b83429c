#pragma once
// Keeps a fast, small body from passing through thin colliders between physics steps: while
// enabled, the Body on this object is a bullet (continuous collision also against moving
// bodies). Disabling the component clears the flag.
#include "engine/component.h"

namespace physics {

class AntiTunnelling : public engine::Component {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace physics
