/*
 * Turns a 0-to-1 value into a pitch and handles muting for a looping sound. SetValue only stores
 * the pitch; update applies it, so a change is heard from the next update. awake must come before
 * SetIsMuted, as it saves the volume that unmuting restores.
 */
#include "gameplay/engine_audio.h"

#include <algorithm>
#include <cmath>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"

void EngineAudio::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  TimeScaleDependedAudio::load(fields, ctx);
  engine::read(fields, "maxPitch", MaxPitch);
}

void EngineAudio::awake() {
  TimeScaleDependedAudio::awake();
  if (audio::AudioSource* source = AudioSource()) _volume = source->volume();
}

void EngineAudio::update() { FollowTimeScale(_pitch); }

void EngineAudio::SetValue(float value) {
  // std::clamp would let a NaN through into the pitch.
  if (!std::isfinite(value)) {
    engine::log::warnOnce("engine-audio-nan:" + gameObject().name(),
                          fmt::format("Engine sound value of \"{}\" is not a number; ignored", gameObject().name()));
    return;
  }
  // With Pitch 1 and MaxPitch 5, a value of 0.25 gives 1 + 0.25 x 4 = 2.
  _pitch = Pitch + std::clamp(value, 0.0f, 1.0f) * (MaxPitch - Pitch);
}

void EngineAudio::SetIsMuted(bool muted) {
  _mute = muted;
  if (audio::AudioSource* source = AudioSource()) source->setVolume(muted ? 0.0f : _volume);
}
