#include "gameplay/random_audio.h"

#include "audio/clip_loader.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "gameplay/replay_event_sink.h"

void RandomAudio::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  TimeScaleDependedAudio::load(fields, ctx);
  audio::readClips(fields, "clips", ctx.engine().resources(), Clips);
}

void RandomAudio::start() { Path(); }

const std::string& RandomAudio::Path() {
  if (!pathTaken_) {
    // A topmost object is named by itself; anything below by its path under the topmost.
    _path = gameObject().parent() ? gameObject().pathFromRoot() : gameObject().name();
    pathTaken_ = true;
  }
  return _path;
}

void RandomAudio::Play(float volumeScale) {
  if (Clips.empty()) {
    engine::log::warnOnce("random-audio-no-clips:" + gameObject().name(),
                          fmt::format("\"{}\" has a random sound without clips; nothing is played", gameObject().name()));
  } else {
    const auto& clip = Clips[engine().random().range(0, static_cast<int>(Clips.size()))];
    // A source switched off by the sound setting plays nothing.
    if (audio::AudioSource* source = AudioSource()) source->playOneShot(clip, volumeScale);
  }
  ReplayEventSink::RecordIfRecording(Path(), kPlayEvent, volumeScale);
}
