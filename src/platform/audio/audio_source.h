#pragma once
// AudioSource: a component that plays clips from its object. It has one clip of its own
// (play / pause / unPause / stop, optionally looping) and any number of one-shots on top
// (playOneShot), which share its volume, pitch and pan and follow later changes of them.
//
// A disabled source (or one on an inactive object) plays nothing; disabling or destroying it
// stops everything it plays. With playOnAwake it starts its clip whenever it becomes enabled.
// isPlaying() tells about its own clip only, not about one-shots. Without an audio device all
// of this works and is silent.
//
// Template fields: "clip" (resource name, e.g. "Sounds/saw_whine"), "volume" (0..1), "pitch"
// (>= 0), "pan" (-1 left .. 1 right; mono clips only, stereo clips play as recorded), "loop",
// "playOnAwake".
#include <vector>

#include "audio/audio_clip.h"
#include "audio/voice_pool.h"
#include "engine/component.h"

namespace audio {

class AudioSource : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  const ClipRef& clip() const { return clip_; }
  // Changing the clip stops the source's own clip (not its one-shots).
  void setClip(ClipRef clip);

  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void setPitch(float pitch);    // clamped to 0..16; 0 holds the sound still
  float pan() const { return pan_; }
  void setPan(float pan);        // clamped to -1..1
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  // A muted source goes on playing, silently; its volume is kept for when it is unmuted.
  bool mute() const { return mute_; }
  void setMute(bool mute);
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Plays the clip from its start (also after pause).
  void play();
  // Pauses the clip and the one-shots; unPause resumes them where they were.
  void pause();
  void unPause();
  // Stops the clip and the one-shots.
  void stop();
  bool isPlaying() const;
  bool isPaused() const { return paused_; }

  // Plays a clip once at volume x volumeScale (scale not capped at 1), overlapping anything
  // else this source plays.
  void playOneShot(const ClipRef& clip, float volumeScale = 1.0f);
  int playingOneShots();

  // The OpenAL source of the clip's voice while it has one, else 0 (tests read state back).
  unsigned nativeSource() const;
  // The OpenAL sources of the live one-shots.
  std::vector<unsigned> nativeOneShotSources();

 private:
  struct OneShot {
    VoiceRef voice;
    float scale = 1;
  };
  VoiceParams params(float scale, bool loop) const;
  void applyToVoices();
  void pruneOneShots();
  bool finite(float v, const char* what) const;

  ClipRef clip_;
  float volume_ = 1;
  float pitch_ = 1;
  float pan_ = 0;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  bool paused_ = false;
  VoiceRef voice_;
  std::vector<OneShot> oneShots_;
};

}  // namespace audio
