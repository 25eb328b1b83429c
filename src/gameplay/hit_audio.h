#pragma once
// A prop's impact sound: a random clip when something other than a doll limb hits the prop at a
// relative speed of at least _minForceToSound, at volume scale speed / _maxForceToSound (above 1
// for harder hits). As a RandomAudio each sound is also recorded for replays.
//
// Template fields: those of RandomAudio and "minForceToSound" (10), "maxForceToSound" (30).
#include "gameplay/random_audio.h"

class HitAudio : public RandomAudio {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void onCollisionEnter(const engine::Collision& collision) override;

  float _minForceToSound = 10;
  float _maxForceToSound = 30;
};
