#pragma once
// A sound of the simulation that slows down and speeds up with the game: each frame the audio
// source on the same object plays at pitch = time scale x Pitch (0.2 in slow motion, 0 while
// paused). When created it switches the source on exactly when the player's sound setting is on;
// the setting is not looked at again, so a change shows in the next scene.
//
// Template fields: "pitch".
#include "audio/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"

class TimeScaleDependedAudio : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  // When created: the sound setting decides whether the source plays at all.
  void awake() override;
  // Each frame: the pitch follows the time scale.
  void update() override;

  // The audio source on the same object (found on first use, then kept); nullptr without one.
  audio::AudioSource* AudioSource();

  float Pitch = 1;

 protected:
  // Sets the source's pitch to the time scale x `pitch` when it differs.
  void FollowTimeScale(float pitch);

 private:
  engine::Handle<audio::AudioSource> _audio;
};
