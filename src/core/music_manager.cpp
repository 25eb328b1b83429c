/*
 * Plays menu music and interface sounds through two audio sources, which a template names. The
 * static calls reach the player that Init made or, failing that, one found in the scene. Music
 * volume is the product of the source's starting volume and the requested level, and both are kept
 * apart so that either call can recompute it. IsMenuMusicPlaying records what is wanted, and
 * update restarts the track while that holds.
 */
#include "core/music_manager.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "audio/clip_loader.h"
#include "core/app.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/templates.h"
#include "engine/log.h"
#include "tween/tween.h"

namespace {

audio::AudioSource* musicSource() {
  MusicManager* m = MusicManager::_instance.get();
  if (!m) m = MusicManager::instance();
  return m ? m->_music.get() : nullptr;
}

}  // namespace

void MusicManager::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  const engine::Resources& res = ctx.engine().resources();
  audio::readClip(f, "menuTrack", res, _menuTrack);
  audio::readClips(f, "soundsTrack", res, soundsTrack);
  engine::read(f, "timeScaleDepended", _timeScaleDepended);
  std::string music, sounds;
  engine::read(f, "music", music);
  engine::read(f, "sounds", sounds);
  // Looking up the sources is deferred because the named objects may not be loaded yet. The names
  // are copied since the locals are gone by then.
  ctx.later([this, &ctx, music, sounds] {
    if (auto* g = ctx.resolve(music)) _music = g->getComponent<audio::AudioSource>();
    if (auto* g = ctx.resolve(sounds)) audioSounds = g->getComponent<audio::AudioSource>();
  });
}

void MusicManager::awake() {
  // The template's volume counts as full level: with a base of 0.5, a requested 0.4 plays at 0.2.
  if (audio::AudioSource* s = _music.get()) _baseMusicVolume = s->volume();
  else engine::log::warn("{}: no music source; the music stays silent", gameObject().name());
  engine().dontDestroyOnLoad(gameObject());
}

void MusicManager::onDestroy() {
  if (_instance.get() == this) _instance.reset();
  if (mInstance.get() == this) mInstance.reset();
}

void MusicManager::Init() {
  if (IsInited() || !engine::Engine::exists()) return;
  engine::GameObject* g = engine::Engine::current().instantiate("MusicManager");
  auto* m = g ? g->getComponent<MusicManager>() : nullptr;
  // An instance without the player component is destroyed again instead of being left in the
  // scene.
  if (!m) {
    engine::log::error("The music player template \"MusicManager\" has no music player; no music");
    if (g) engine::Engine::current().destroy(g);
    return;
  }
  _instance = m;
}

bool MusicManager::IsInited() { return static_cast<bool>(_instance); }

bool MusicManager::IsTimeScaleDepended() {
  MusicManager* m = _instance.get();
  return m && m->_timeScaleDepended;
}

void MusicManager::SetTimeScaleDepended(bool on) {
  if (MusicManager* m = _instance.get()) m->_timeScaleDepended = on;
}

// Gives 0 for -0.5, 1 for 3, and 1 for a value that is not finite.
static float clampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }

void MusicManager::SetMusicVolume(float volume) {
  _musicVolume = clampVolume(volume);
  if (audio::AudioSource* s = musicSource()) {
    // A fade still running would overwrite the new volume on its next step.
    tween::killProperty(s, "volume");
    s->setVolume(_musicVolume * _baseMusicVolume);
  }
}

void MusicManager::SetMusicVolume(float volume, float time) {
  if (!(time >= 0)) {  // negative (or not a number): at once
    SetMusicVolume(volume);
    return;
  }
  // Stored even when there is no source, so later volume calculations use the requested level.
  _musicVolume = clampVolume(volume);
  audio::AudioSource* s = musicSource();
  if (!s) return;
  // The fade outlives this call, so its callbacks check a handle in case the source is destroyed
  // meanwhile.
  engine::Handle<audio::AudioSource> h(s);
  tween::to<float>(
      tween::Target(s, "volume"), [h] { return h ? h->volume() : 0.0f; },
      [h](const float& v) {
        if (h) h->setVolume(v);
      },
      _musicVolume * _baseMusicVolume, time)
      .setEase(tween::Ease::Linear)
      .setUpdate(tween::UpdateKind::GameTime);
}

void MusicManager::PlayMenuMusic() {
  // Set before the source is looked up, so a request made before Init is remembered: update on the
  // player Init makes then starts the track.
  IsMenuMusicPlaying = true;
  MusicManager* m = _instance ? _instance.get() : instance();
  audio::AudioSource* s = m ? m->_music.get() : nullptr;
  if (!s) return;
  s->setClip(m->_menuTrack);
  s->play();
}

void MusicManager::StopMusic(bool pause) {
  // Clearing the flag is what keeps update from restarting the track, as update only sees that the
  // source is not playing.
  IsMenuMusicPlaying = false;
  if (audio::AudioSource* s = musicSource()) {
    if (pause) s->pause();
    else s->stop();
  }
}

MusicManager* MusicManager::instance() {
  // The scene is searched only while the handle is empty, which includes the time after the found
  // player was destroyed.
  if (mInstance) return mInstance.get();
  if (!engine::Engine::exists()) return nullptr;
  mInstance = engine::Engine::current().findComponent<MusicManager>();
  return mInstance.get();
}

// All interface sounds share one source, so a new one replaces the clip of the last. With three
// clips the valid ids are 0 to 2; another id, or an empty slot, is logged and leaves the source as
// it was.
void MusicManager::SetSounds(int id, bool isLoop) {
  if (!App::UserData().Sound().Value()) return;
  audio::AudioSource* s = audioSounds.get();
  if (!s) return;
  if (id < 0 || id >= static_cast<int>(soundsTrack.size()) || !soundsTrack[static_cast<size_t>(id)]) {
    engine::log::warnOnce("music-sound:" + std::to_string(id), fmt::format("Interface sound {} does not exist; not played", id));
    return;
  }
  s->setClip(soundsTrack[static_cast<size_t>(id)]);
  s->setLoop(isLoop);
  s->play();
}

void MusicManager::update() {
  audio::AudioSource* s = _music.get();
  if (!s) return;
  // Only the player made by Init restarts the track, because PlayMenuMusic acts on that one first.
  if (IsMenuMusicPlaying && !s->isPlaying() && _instance.get() == this) PlayMenuMusic();
  float scale = engine().time().timeScale;
  if (_timeScaleDepended) {
    // The pitch serves as the record of the last scale applied, so volume is rewritten only when
    // the scale changes. At scale 0.5 with a base of 0.8 and level 1, the volume becomes 0.4.
    if (s->pitch() != scale) {
      s->setPitch(scale);
      s->setVolume(_baseMusicVolume * _musicVolume * scale);
    }
  } else if (s->pitch() != 1) {
    s->setPitch(1);
  }
}

void MusicManager::ResetForTests() {
  if (MusicManager* m = _instance.get()) {
    if (engine::Engine::exists()) engine::Engine::current().destroy(&m->gameObject());
  }
  // The handles are emptied here without waiting for onDestroy, and the static volumes return to 1
  // because they would otherwise carry over into the next test.
  _instance.reset();
  mInstance.reset();
  IsMenuMusicPlaying = false;
  _baseMusicVolume = 1;
  _musicVolume = 1;
}
