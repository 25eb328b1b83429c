/*
 * Turns a component's settings and play calls into voices of the device's shared VoicePool.
 * Starting a sound goes through Device::get(), which may open the device; the other calls use
 * poolIfOpen() and never open it. The source holds only VoiceRefs, one for its own clip and one
 * per one-shot; these go stale when the pool reuses a slot, and a late call on them does nothing.
 * Changes of volume, pitch, pan, mute and loop are stored first and then pushed to live voices
 * through params().
 */
#include "audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_tuning.h"
#include "audio/clip_loader.h"
#include "audio/device.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"

namespace audio {
namespace {

// The pool of the open device, or nullptr when there is none (no device, or not opened yet
// and nothing asked for sound).
VoicePool* poolIfOpen() {
  Device* d = Device::ifOpen();
  return d ? d->voices() : nullptr;
}

}  // namespace

// The numbers go through the setters, so template values get the same NaN check and clamping as
// values set from code: a volume of 3 becomes 1.
void AudioSource::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  readClip(fields, "clip", ctx.engine().resources(), clip_);
  float v = volume_, p = pitch_, pn = pan_;
  engine::read(fields, "volume", v);
  engine::read(fields, "pitch", p);
  engine::read(fields, "pan", pn);
  setVolume(v);
  setPitch(p);
  setPan(pn);
  engine::read(fields, "loop", loop_);
  engine::read(fields, "playOnAwake", playOnAwake_);
}

void AudioSource::onEnable() {
  if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

bool AudioSource::finite(float v, const char* what) const {
  if (std::isfinite(v)) return true;
  engine::log::warnOnce(std::string("audio-nan:") + what,
                        fmt::format("Audio {} on {} is not a number; ignored", what, gameObject().name()));
  return false;
}

// Muting sets the gain to 0 and leaves volume_ alone. Volume 0.5 with a one-shot scale of 3 gives
// a gain of 1.5; only the pool caps it, at kMaxVoiceGain.
VoiceParams AudioSource::params(float scale, bool loop) const {
  return VoiceParams{mute_ ? 0.0f : volume_ * scale, pitch_, pan_, loop};
}

void AudioSource::setMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  applyToVoices();
}

void AudioSource::applyToVoices() {
  VoicePool* pool = poolIfOpen();
  if (!pool) return;
  pool->apply(voice_, params(1, loop_));
  for (auto& s : oneShots_) pool->apply(s.voice, params(s.scale, false));
}

void AudioSource::setClip(ClipRef clip) {
  // Setting the clip it already has leaves the sound playing.
  if (clip == clip_) return;
  if (VoicePool* pool = poolIfOpen()) pool->release(voice_);
  voice_ = {};
  paused_ = false;
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
  if (!finite(volume, "volume")) return;
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  applyToVoices();
}

void AudioSource::setPitch(float pitch) {
  if (!finite(pitch, "pitch")) return;
  pitch_ = std::clamp(pitch, tuning::kMinPitch, tuning::kMaxPitch);
  applyToVoices();
}

void AudioSource::setPan(float pan) {
  if (!finite(pan, "pan")) return;
  pan_ = std::clamp(pan, -1.0f, 1.0f);
  applyToVoices();
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  // One-shots never loop, so only the source's own voice is told.
  if (VoicePool* pool = poolIfOpen()) pool->apply(voice_, params(1, loop_));
}

void AudioSource::play() {
  if (!isActiveAndEnabled()) return;
  Device& device = Device::get();
  VoicePool* pool = device.voices();
  if (pool) pool->release(voice_);
  // Needed when there is no pool: a ref from an earlier device may be left.
  voice_ = {};
  paused_ = false;
  if (!pool || !clip_) return;
  voice_ = pool->play(clip_, device.bufferFor(*clip_), params(1, loop_), false);
}

void AudioSource::pause() {
  if (paused_) return;
  paused_ = true;
  VoicePool* pool = poolIfOpen();
  if (!pool) return;
  pool->pause(voice_);
  for (auto& s : oneShots_) pool->pause(s.voice);
}

void AudioSource::unPause() {
  if (!paused_) return;
  paused_ = false;
  VoicePool* pool = poolIfOpen();
  if (!pool) return;
  pool->resume(voice_);
  for (auto& s : oneShots_) pool->resume(s.voice);
}

void AudioSource::stop() {
  paused_ = false;
  VoicePool* pool = poolIfOpen();
  if (!pool) {
    voice_ = {};
    oneShots_.clear();
    return;
  }
  pool->release(voice_);
  for (auto& s : oneShots_) pool->release(s.voice);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  VoicePool* pool = poolIfOpen();
  return pool && pool->isPlaying(voice_);
}

void AudioSource::playOneShot(const ClipRef& clip, float volumeScale) {
  if (!isActiveAndEnabled() || !clip) return;
  if (!finite(volumeScale, "one-shot volume")) return;
  Device& device = Device::get();
  VoicePool* pool = device.voices();
  if (!pool) return;
  pruneOneShots();
  float scale = std::max(volumeScale, 0.0f);
  VoiceRef v = pool->play(clip, device.bufferFor(*clip), params(scale, false), true);
  if (v.empty()) return;
  // The pool starts a voice at once, so a one-shot begun while the source is paused is paused
  // right after and waits for unPause().
  if (paused_) pool->pause(v);
  oneShots_.push_back({v, scale});
}

void AudioSource::pruneOneShots() {
  VoicePool* pool = poolIfOpen();
  if (!pool) {
    oneShots_.clear();
    return;
  }
  // A one-shot whose slot the pool gave to another sound also counts as ended; releasing its stale
  // ref leaves the new sound alone. Paused one-shots stay.
  std::erase_if(oneShots_, [&](OneShot& s) {
    if (!pool->hasEnded(s.voice)) return false;
    pool->release(s.voice);
    return true;
  });
}

int AudioSource::playingOneShots() {
  pruneOneShots();
  return static_cast<int>(oneShots_.size());
}

unsigned AudioSource::nativeSource() const {
  VoicePool* pool = poolIfOpen();
  return pool ? pool->source(voice_) : 0;
}

std::vector<unsigned> AudioSource::nativeOneShotSources() {
  // After pruning, the refs left are live, so the list gets no 0 entries.
  pruneOneShots();
  std::vector<unsigned> out;
  if (VoicePool* pool = poolIfOpen())
    for (auto& s : oneShots_) out.push_back(pool->source(s.voice));
  return out;
}

}  // namespace audio
