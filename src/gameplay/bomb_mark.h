#pragma once
// Marks an explosive: a ground raises only a tenth of the dust when one lands on it. The bomb
// component derives from it next to engine::Component:
//   class Bomb : public engine::Component, public BombMark { ... };
class BombMark {
 public:
  virtual ~BombMark() = default;
};
