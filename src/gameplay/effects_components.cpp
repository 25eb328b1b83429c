// Component types and replay-callable methods of the scene effects: time-scaled sounds, the
// follow camera, particle bursts and the parallax backdrop.
#include "gameplay/effects_components.h"

#include "engine/engine.h"
#include "gameplay/camera_follow.h"
#include "gameplay/engine_audio.h"
#include "gameplay/parallax.h"
#include "gameplay/parallax_back_generator.h"
#include "core/particle_element.h"
#include "core/particles_manager.h"
#include "gameplay/random_audio.h"
#include "gameplay/time_scale_depended_audio.h"

void RegisterEffectsComponents(engine::Engine& engine) {
  auto& reg = engine.components();
  reg.add<TimeScaleDependedAudio>("TimeScaleDependedAudio");
  reg.add<RandomAudio>("RandomAudio");
  reg.add<EngineAudio>("EngineAudio");
  reg.add<CameraFollow>("CameraFollow");
  reg.add<ParticlesManager>("ParticlesManager");
  reg.add<ParticleElement>("ParticleElement");
  reg.add<Parallax>("Parallax");
  reg.add<ParallaxBackGenerator>("ParallaxBackGenerator");
  // A replay plays a recorded sound again (a new random clip is picked).
  engine.calls().add<RandomAudio>(RandomAudio::kPlayEvent, &RandomAudio::Play);
}
