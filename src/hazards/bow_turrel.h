#pragma once
// BowTurrel: a bow that turns itself toward the doll; its picture points up, hence the offset of
// 90 degrees. The turret behaviour and its template fields are told in turret.h.
#include "hazards/turret.h"

class BowTurrel : public Turret {
 protected:
  engine::Transform* AimingPart() override { return &transform(); }
  float AimOffset() const override { return 90; }
};
