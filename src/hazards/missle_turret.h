#pragma once
// MissleTurret: fires missile arrows (arrows that carry a Bomb) and aims its barrel
// (transRotate). The turret behaviour and its template fields are told in turret.h.
#include "hazards/turret.h"

class MissleTurret : public Turret {};
