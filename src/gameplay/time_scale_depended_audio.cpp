/*
 * Ties the pitch of an audio source to the engine's time scale every frame, and sets the source on
 * or off once in awake. AudioSource() can return nullptr, so each use checks it.
 */
#include "gameplay/time_scale_depended_audio.h"

#include "core/app.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"

void TimeScaleDependedAudio::load(const nlohmann::json& fields, engine::LoadContext&) {
  engine::read(fields, "pitch", Pitch);
}

audio::AudioSource* TimeScaleDependedAudio::AudioSource() {
  // Looked up again while the handle is empty, so a source that appears later is still found.
  if (!_audio) _audio = gameObject().getComponent<audio::AudioSource>();
  return _audio.get();
}

void TimeScaleDependedAudio::awake() {
  audio::AudioSource* source = AudioSource();
  if (!source) {
    engine::log::warnOnce("time-scaled-audio-no-source:" + gameObject().name(),
                          fmt::format("\"{}\" has a time-scaled sound but no audio source", gameObject().name()));
    return;
  }
  source->setEnabled(App::UserData().Sound().Value());
}

void TimeScaleDependedAudio::update() { FollowTimeScale(Pitch); }

void TimeScaleDependedAudio::FollowTimeScale(float pitch) {
  audio::AudioSource* source = AudioSource();
  if (!source) return;
  // With time scale 0.2 and pitch 1.5 this gives 0.3.
  float wanted = engine().time().timeScale * pitch;
  if (source->pitch() != wanted) source->setPitch(wanted);
}
