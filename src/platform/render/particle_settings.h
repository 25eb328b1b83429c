#pragma once
// How a particle emitter emits: every field has a default and may be changed at any time (the
// next particles take the new values). Ranges pick a value uniformly between min and max.
#include <cstdint>

#include "engine/math.h"

namespace engine {
class Random;
}

namespace render {

struct FloatRange {
  float min = 0;
  float max = 0;
  constexpr FloatRange() = default;
  constexpr FloatRange(float v) : min(v), max(v) {}
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
  float pick(engine::Random& random) const;
  constexpr FloatRange scaled(float k) const { return {min * k, max * k}; }
  constexpr bool operator==(const FloatRange&) const = default;
};

enum class EmitterShape {
  Circle,  // from a point inside the radius, in any direction
  Cone,    // along the object's up axis, spread up to coneAngle to each side, from across the radius
};

enum class ParticleLook { Circle, Square };

namespace particle_tuning {
constexpr int kMaxParticlesCap = 20000;  // hard cap per emitter, whatever a template asks
constexpr float kStandardGravity = 9.81f;
}  // namespace particle_tuning

struct EmitterSettings {
  bool playOnAwake = true;        // play() before the emitter's first frame update
  bool loop = false;              // repeat the cycle (burst and rate) every `duration`
  float duration = 1.0f;          // seconds of game time of one cycle
  int burstCount = 10;            // particles at the start of each cycle
  float rateOverTime = 0.0f;      // particles per second while playing
  int maxParticles = 1000;        // live particles at most; further emits are dropped

  FloatRange startLifetime{0.6f, 1.0f};  // seconds
  FloatRange startSpeed{2.0f, 4.0f};     // world units per second
  FloatRange startSize{0.08f, 0.16f};    // world units (diameter or side)
  FloatRange startRotation{0, 360};      // degrees (squares)
  FloatRange spin{-360, 360};            // degrees per second (squares)
  engine::Color startColor = engine::Color::white();
  engine::Color startColor2 = engine::Color::white();  // each particle picks between the two
  bool hasEndColor = false;             // without an end colour particles fade to transparent
  engine::Color endColor = engine::Color::clear();
  float endSizeFactor = 1.0f;           // size at the end of life, times the start size
  float gravity = 0.0f;                 // times standard gravity, downward in the world
  float drag = 0.0f;                    // fraction of speed lost per second

  EmitterShape shape = EmitterShape::Cone;
  float radius = 0.1f;                  // world units
  float coneAngle = 25.0f;              // degrees to each side of the axis
  bool worldSpace = true;               // particles stay where emitted when the emitter moves
  ParticleLook look = ParticleLook::Circle;
};

}  // namespace render
