#pragma once
// Box: a breakable crate: any hard contact breaks it; its debris falls, with sound but no explosion effect.
// The shared explosive behaviour and template fields are told in explosive.h.
#include "hazards/explosive.h"

class Box : public Explosive {
 public:
  void onCollisionEnter(const engine::Collision& collision) override;

 protected:
  Rules KindRules() const override;
  Explosive* SameKindOn(engine::GameObject& object) const override;
};
