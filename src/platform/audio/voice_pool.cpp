/*
 * Shares a limited set of OpenAL sources among all sounds. play() takes a slot from freeSlot(),
 * gives it a fresh serial and returns both as a VoiceRef; calls that take a ref resolve it through
 * slotOf(), which fails once the slot has been freed or reused. Serial 0 marks a free slot. Slots
 * are never removed, so an index stays valid for the pool's life, and each busy slot holds its
 * clip so that the buffer outlives the sound.
 */
#include "audio/voice_pool.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "audio/audio_tuning.h"
#include "engine/log.h"

namespace audio {
namespace {

// Process-wide, so a ref kept across a device reset never matches a voice of the new device.
uint64_t g_nextSerial = 1;

ALint stateOf(unsigned source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

void applyVoiceParams(unsigned source, const VoiceParams& p) {
  alSourcef(source, AL_GAIN, p.gain);
  alSourcef(source, AL_PITCH, p.pitch);
  alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
  // Pan: a point on the unit circle in front of the listener, left (-1) to right (+1).
  float pan = std::clamp(p.pan, -1.0f, 1.0f);
  // The distance stays 1: pan 0.6 gives (0.6, 0, -0.8) and pan 1 gives (1, 0, 0). The clamp keeps
  // the root's argument from going negative.
  alSource3f(source, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
}

VoicePool::VoicePool() : limit_(tuning::kMaxVoices) {}

VoicePool::~VoicePool() {
  for (Slot& s : slots_) {
    stopSlot(s);
    ALuint id = s.source;
    alDeleteSources(1, &id);
  }
}

void VoicePool::stopSlot(Slot& s) {
  alSourceStop(s.source);
  // The buffer must come off the source before the clip is let go: the clip's destructor may
  // delete that buffer, and OpenAL refuses to delete one still attached.
  alSourcei(s.source, AL_BUFFER, 0);
  s.serial = 0;
  s.oneShot = false;
  s.clip.reset();
}

// Returns the index of a slot ready to fill, or -1. It tries a free slot, then a new source, then
// voices that have ended and, for a one-shot only, the oldest one-shot.
int VoicePool::freeSlot(bool oneShot) {
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].serial == 0) return static_cast<int>(i);
  if (static_cast<int>(slots_.size()) < limit_) {
    ALuint id = 0;
    alGetError();
    alGenSources(1, &id);
    if (alGetError() == AL_NO_ERROR) {
      alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
      alSourcef(id, AL_MAX_GAIN, tuning::kMaxVoiceGain);
      slots_.push_back(Slot{id});
      return static_cast<int>(slots_.size()) - 1;
    }
    limit_ = static_cast<int>(slots_.size());  // the device has no more sources to give
  }
  // All busy: take back voices whose sound has ended.
  int found = -1;
  // Frees every ended voice in one pass and returns the first. Paused voices are not stopped, so
  // they keep their slots.
  for (size_t i = 0; i < slots_.size(); ++i)
    if (stateOf(slots_[i].source) == AL_STOPPED) {
      stopSlot(slots_[i]);
      if (found < 0) found = static_cast<int>(i);
    }
  if (found >= 0 || !oneShot) return found;
  // Still none: a new one-shot replaces the oldest one-shot.
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].oneShot && (found < 0 || slots_[i].serial < slots_[static_cast<size_t>(found)].serial))
      found = static_cast<int>(i);
  // The lowest serial is the oldest: with a clip's own voice at 2 and one-shots at 7 and 5, the
  // one at 5 gives way and its owner's ref goes stale.
  if (found >= 0) stopSlot(slots_[static_cast<size_t>(found)]);
  return found;
}

VoiceRef VoicePool::play(ClipRef clip, unsigned buffer, const VoiceParams& params, bool oneShot) {
  if (!clip || buffer == 0) return {};
  int i = freeSlot(oneShot);
  if (i < 0) {
    engine::log::warnOnce("audio-voices-full", "Every audio voice is busy; a sound was dropped");
    return {};
  }
  Slot& s = slots_[static_cast<size_t>(i)];
  s.serial = g_nextSerial++;
  s.oneShot = oneShot;
  s.clip = std::move(clip);
  alSourcei(s.source, AL_BUFFER, static_cast<ALint>(buffer));
  applyVoiceParams(s.source, params);
  alSourcePlay(s.source);
  return VoiceRef{i, s.serial};
}

const VoicePool::Slot* VoicePool::slotOf(const VoiceRef& ref) const {
  if (ref.slot < 0 || ref.slot >= static_cast<int>(slots_.size())) return nullptr;
  const Slot& s = slots_[static_cast<size_t>(ref.slot)];
  return s.serial != 0 && s.serial == ref.serial ? &s : nullptr;
}

void VoicePool::release(VoiceRef& ref) {
  if (slotOf(ref)) stopSlot(slots_[static_cast<size_t>(ref.slot)]);
  ref = {};
}

unsigned VoicePool::source(const VoiceRef& ref) const {
  const Slot* s = slotOf(ref);
  return s ? s->source : 0;
}

bool VoicePool::isPlaying(const VoiceRef& ref) const {
  unsigned src = source(ref);
  return src != 0 && stateOf(src) == AL_PLAYING;
}

bool VoicePool::hasEnded(const VoiceRef& ref) const {
  unsigned src = source(ref);
  // A stale or empty ref counts as ended; a paused voice does not.
  return src == 0 || stateOf(src) == AL_STOPPED;
}

void VoicePool::apply(const VoiceRef& ref, const VoiceParams& params) {
  if (unsigned src = source(ref)) applyVoiceParams(src, params);
}

void VoicePool::pause(const VoiceRef& ref) {
  if (unsigned src = source(ref); src && stateOf(src) == AL_PLAYING) alSourcePause(src);
}

void VoicePool::resume(const VoiceRef& ref) {
  // Only a paused voice is started, since alSourcePlay on one that has ended would play it again
  // from the beginning.
  if (unsigned src = source(ref); src && stateOf(src) == AL_PAUSED) alSourcePlay(src);
}

int VoicePool::busyCount() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.serial != 0; }));
}

}  // namespace audio
