#pragma once
// The one persistent music player: the menu track on a music source and short interface sounds
// on a second source. Made from the template "MusicManager" by Init and kept across scene
// changes. The music volume is a level from 0 to 1 times the music source's template volume;
// with IsTimeScaleDepended the music's pitch (and volume) follow the engine's time scale.
//
// Template fields: "music" (path to the music AudioSource), "menuTrack" (clip name),
// "timeScaleDepended", "sounds" (path to the sound AudioSource), "soundsTrack" (clip names;
// index 0 is the button click).
#include <vector>

#include "audio/audio_clip.h"
#include "audio/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"

class MusicManager : public engine::Component {
 public:
  engine::Handle<audio::AudioSource> _music;
  audio::ClipRef _menuTrack;
  bool _timeScaleDepended = false;
  engine::Handle<audio::AudioSource> audioSounds;
  std::vector<audio::ClipRef> soundsTrack;

  static inline engine::Handle<MusicManager> _instance;
  static inline engine::Handle<MusicManager> mInstance;
  static inline bool IsMenuMusicPlaying = false;
  static inline float _baseMusicVolume = 1;
  static inline float _musicVolume = 1;

  // Makes the player from its template when none exists.
  static void Init();
  static bool IsInited();
  static bool IsTimeScaleDepended();
  static void SetTimeScaleDepended(bool on);
  static float MusicVolume() { return _musicVolume; }
  // Clamped to 0..1; the music source takes value x its template volume at once.
  static void SetMusicVolume(float volume);
  // With time < 0 the same as SetMusicVolume(volume); else the level is stored at once and the
  // source's volume tweens there over `time` seconds of game time, linearly.
  static void SetMusicVolume(float volume, float time);
  // The menu track from its start; it restarts whenever it ends until StopMusic.
  static void PlayMenuMusic();
  static void StopMusic(bool pause);
  // The cached player, else the first one among the loaded objects (nullptr without one).
  static MusicManager* instance();

  // Plays interface sound `id` (looping or not) when the user's sound switch is on.
  void SetSounds(int id, bool isLoop);

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void update() override;
  void onDestroy() override;

  // Forgets the player and the static state (tests).
  static void ResetForTests();
};
