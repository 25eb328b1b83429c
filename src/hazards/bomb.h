#pragma once
// Bomb: bombs, TNT and the charge of missile arrows; TNT needs a doll limb to set it off by contact and counts for the TNT goal.
// The shared explosive behaviour and template fields are told in explosive.h.
#include "hazards/explosive.h"

class Bomb : public Explosive {
 public:
  void onCollisionEnter(const engine::Collision& collision) override;

 protected:
  Rules KindRules() const override;
  Explosive* SameKindOn(engine::GameObject& object) const override;
};
