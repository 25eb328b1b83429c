#pragma once
// SawMoving: a spinning blade travelling back and forth between `pos1` and `pos2` (in its
// parent's space) on the game clock, one way in 1 / `speed` seconds. It pushes and twists any body
// it touches, cuts limbs, and shows its sparks at the cut while a contact lasts. The blade
// behaviour is told in saw_blade.h; this adds "pos1", "pos2" and "speed".
#include "hazards/saw_blade.h"

class SawMoving : public SawBlade {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void update() override;

  engine::Vec3 pos1{};
  engine::Vec3 pos2{};
  float speed = 2;

 protected:
  bool OnlyLimbs() const override { return false; }
  void OnContactBegin() override;
  void OnContactEnd() override;
  void OnCut(const engine::ContactPoint& point) override;
};
