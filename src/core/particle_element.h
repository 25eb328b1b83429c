#pragma once
// One named particle burst of a scene (blood, dust, wheel dust, crash debris, fireworks): a
// render::ParticleEmitter on the same object that never plays by itself and emits a burst when
// asked. The strength of a burst, clamped to [0, _maxStrength], scales the particle count (of
// _emissionCount at strength 1, rounded half to even) and the particles' lifetime, speed and
// size, each as its switch says.
//
// Found by name through ParticlesManager::Get. Template fields: "emissionCount", "maxStrength",
// "affectCount", "affectLifeTime", "affectSpeed", "affectSize".
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "render/particle_settings.h"

namespace render {
class ParticleEmitter;
}

class ParticleElement : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  // Switches the emitter's own playing off and remembers its start lifetime, speed and size.
  void awake() override;
  // Leaves the particle registry.
  void onDestroy() override;

  // Moves the element to `position` with `angle` (degrees) as its rotation and emits one burst.
  // A strength that is not a number emits nothing (logged once). The Vec2 form keeps the
  // element's own z.
  void Emit(engine::Vec3 position, float angle, float strength);
  void Emit(engine::Vec2 position, float angle, float strength);

  int EmissionCount() const { return _emissionCount; }
  render::ParticleEmitter* Emitter() const { return _particleSystem.get(); }

  // The values of the last burst.
  int LastCount() const { return _count; }
  render::FloatRange LastLifeTime() const { return _lifeTime; }
  render::FloatRange LastSpeed() const { return _speed; }
  render::FloatRange LastSize() const { return _size; }

 private:
  int _emissionCount = 10;
  float _maxStrength = 5;
  bool _affectCount = true;
  bool _affectLifeTime = true;
  bool _affectSpeed = true;
  bool _affectSize = true;

  engine::Handle<render::ParticleEmitter> _particleSystem;
  render::FloatRange _origLifeTime, _origSpeed, _origSize;
  int _count = 0;
  render::FloatRange _lifeTime, _speed, _size;
};
