#pragma once
// The flame trail of the fire spell: a particle emitter on the same object whose live particles
// are tested against the world each physics step. Every object a particle is inside reports once
// per step, in the order its first particle found it. The trail remembers the doll part it
// touched last (none when the last touched object was no doll part); a touch on the spine lights
// that part's flame (the first child of the part's first child), and each touch on "spine1"
// starts a burn: nine ticks of 0.5 s, each hurting the part touched last by then.
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

class DollPart;
namespace render {
class ParticleEmitter;
}

namespace trail_fire_tuning {
constexpr int kBurnTicks = 9;
constexpr float kBurnTickSeconds = 0.5f;
constexpr int kBurnDamage = 20;
constexpr float kBurnBlood = 1.0f;
}  // namespace trail_fire_tuning

class TrailFire : public engine::Component {
 public:
  void awake() override;
  void fixedUpdate() override;
  void onDisable() override;

  // One particle hit on `object` (the physics step calls it for each struck object).
  void OnParticleHit(engine::GameObject& object);

  engine::Handle<DollPart> dollPart;
  // Burn sequences running now.
  int BurnCount();

 private:
  engine::Routine Burn();

  engine::Handle<render::ParticleEmitter> _emitter;
  std::vector<engine::GameObject*> _struck;  // this step's, reused
  std::vector<engine::RoutineHandle> _burns;
};
