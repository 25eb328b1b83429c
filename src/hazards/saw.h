#pragma once
// Saw: a spinning blade fixed in a level. It cuts only the doll's limbs (layers 9 and 10) and
// shows its sparks at the first object of `affectedLayers` within `radius`. The blade behaviour
// and its template fields are told in saw_blade.h; this adds "affectedLayers" (layer numbers)
// and "radius".
#include <cstdint>
#include "hazards/saw_blade.h"

class Saw : public SawBlade {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void update() override;

  uint32_t affectedLayers = 0;
  float radius = 5;

 protected:
  bool OnlyLimbs() const override { return true; }
};
