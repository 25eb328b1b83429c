#pragma once
// The scene's registry of particle bursts. When a manager is created the registry is emptied and
// refilled with every ParticleElement below it (active or not) under its object's name in lower
// case, so Get finds "Blood" as "blood" or "BLOOD". The registry outlives the scene: it keeps
// the last scene's elements until the next manager is created, and destroyed elements leave it,
// so Get never hands out a dead one.
//
// Element names must be unique regardless of case; a second element of the same name is left
// out (logged). Main thread only.
#include <string_view>

#include "engine/component.h"

class ParticleElement;

class ParticlesManager : public engine::Component {
 public:
  void awake() override;

  // The element registered under the name (any letter case), or nullptr.
  static ParticleElement* Get(std::string_view particleName);
  // The first manager created that still lives, or nullptr.
  static ParticlesManager* Instance();
  // Removes every entry of the element (called when it is destroyed).
  static void Unregister(const ParticleElement& element);
  // Number of entries in the registry.
  static size_t Count();
};
