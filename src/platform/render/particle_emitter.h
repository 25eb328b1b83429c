#pragma once
// A CPU particle emitter, found by its object's name. Particles live in game time: slow motion
// slows them, a time scale of 0 freezes them. They are simulated in the frame update and drawn
// by the renderer like sprites (sorting order, then z), as circles or squares with soft edges.
//
// play() starts a cycle: `burstCount` particles at once, then `rateOverTime` a second for
// `duration` seconds; a looping emitter starts the next cycle when one ends. emit(n) adds n
// particles at any time, playing or not. The emitter draws its own random numbers, so effects
// never change the game's random sequence.
#include <vector>

#include "engine/math.h"
#include "engine/random.h"
#include "render/drawable.h"
#include "render/particle_settings.h"

namespace render {

class ParticleEmitter : public Drawable {
 public:
  struct Particle {
    engine::Vec2 position;  // world, or local to the emitter without world-space simulation
    engine::Vec2 velocity;  // units per second, same space
    float age = 0;          // seconds
    float lifetime = 1;     // seconds
    float size = 0.1f;      // world units
    float rotation = 0;     // degrees
    float spin = 0;         // degrees per second
    engine::Color color;    // at birth
  };

  // Template fields: "playOnAwake", "loop", "duration", "burstCount", "rateOverTime",
  // "maxParticles", "startLifetime", "startSpeed", "startSize", "startRotation", "spin" (each a
  // number or [min, max]), "startColor", "startColor2", "endColor", "endSizeFactor", "gravity",
  // "drag", "shape" ("circle" or "cone"), "radius", "coneAngle", "worldSpace", "look" ("circle" or
  // "square"), "seed", "sortingOrder".
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  // Plays when "playOnAwake" is set; in start, so code that adds an emitter can set it up first.
  void start() override;
  void update() override;
  void draw(DrawContext& ctx) override;

  EmitterSettings& settings() { return settings_; }
  const EmitterSettings& settings() const { return settings_; }

  void play();
  // Stops emitting; live particles run out their lives (clear() removes them too).
  void stop();
  void clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  // Playing, or particles still alive.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  // Emits up to `count` particles now from the emitter's current pose; returns how many were
  // made (fewer when the emitter is full).
  int emit(int count);
  // Advances the particles and the cycle by `dt` seconds (the frame update passes game time).
  void simulate(float dt);

  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  void setSeed(uint32_t seed) { random_.setSeed(seed); }

 private:
  int capacity() const;
  Particle spawn(const engine::Affine& pose, float angle);

  EmitterSettings settings_;
  std::vector<Particle> particles_;
  engine::Random random_{0x5eed};
  bool seeded_ = false;
  bool playing_ = false;
  float cycleTime_ = 0;
  float rateCarry_ = 0;
};

}  // namespace render
