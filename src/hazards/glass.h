#pragma once
// Glass: a breakable pane: only a limb breaks it; its debris falls and its glass-break effect plays.
// The shared explosive behaviour and template fields are told in explosive.h.
#include "hazards/explosive.h"

class Glass : public Explosive {
 public:
  void onCollisionEnter(const engine::Collision& collision) override;

 protected:
  Rules KindRules() const override;
  Explosive* SameKindOn(engine::GameObject& object) const override;
};
