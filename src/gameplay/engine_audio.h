#pragma once
// A looping engine or motor sound: its pitch runs from Pitch (Value 0) to MaxPitch (Value 1),
// times the time scale, and it can be muted without losing the volume it was made with.
//
// Template fields: "pitch", "maxPitch".
#include "gameplay/time_scale_depended_audio.h"

class EngineAudio : public TimeScaleDependedAudio {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  // The base set-up, then the source's volume is remembered for unmuting.
  void awake() override;
  // Each frame: the source's pitch = time scale x the pitch in use.
  void update() override;

  // Reads the pitch in use (not the 0-to-1 value). Setting clamps the value to [0, 1] and moves
  // the pitch between Pitch and MaxPitch; a value that is not a number is ignored (logged once).
  float Value() const { return _pitch; }
  void SetValue(float value);

  bool IsMuted() const { return _mute; }
  // Muted: the source's volume is 0; unmuted: the volume it had when created.
  void SetIsMuted(bool muted);

  float MaxPitch = 5;

 private:
  float _pitch = 1;
  float _volume = 1;
  bool _mute = false;
};
