#pragma once
// The tornado of the mystery spell: for `duration` seconds it draws in and lifts every body whose
// collider lies within `radius` on `affectedLayers` (a direct change of velocity, the same for any
// mass, once per collider), while it chases the run doll's head at up to 10 units a second; then
// it switches itself off. The swirl push is the cross product of up and the pull direction, which
// points out of the play plane, so in this 2D world the swirl shows only in the tornado's picture.
// Template fields: "suctionForce", "rotationForce", "liftForce", "radius", "duration",
// "affectedLayers" (layer numbers), paths "tornadoEffect" (ParticleEmitter) and "tornadoSound"
// (AudioSource).
#include <cstdint>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace audio {
class AudioSource;
}
namespace render {
class ParticleEmitter;
}

namespace tornado_tuning {
constexpr float kChaseSpeed = 10.0f;  // units per second towards the doll's head
constexpr int kHeadLimb = 7;          // the head's entry in the doll's limbs
}  // namespace tornado_tuning

class Tornado : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void fixedUpdate() override;

  // The velocity change of one step for a body at `body` with the tornado at `centre`.
  engine::Vec2 Push(engine::Vec2 body, engine::Vec2 centre, float stepTime) const;

  float suctionForce = 10;
  float rotationForce = 20;
  float liftForce = 15;
  float radius = 5;
  float duration = 5;
  uint32_t affectedLayers = 0;
  engine::Handle<render::ParticleEmitter> tornadoEffect;
  engine::Handle<audio::AudioSource> tornadoSound;

 private:
  engine::Routine Life();
  void Chase(float stepTime);
};
