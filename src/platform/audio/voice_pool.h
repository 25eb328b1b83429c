#pragma once
// The device's voices: OpenAL sources shared by every AudioSource, made on demand up to a
// limit and reused. A voice is held through a VoiceRef; once the voice is released, reclaimed
// (its sound ended) or stolen for a newer one-shot, the ref reads as stale and every call on it
// does nothing, so owners never touch a voice that now plays someone else's sound.
#include <cstdint>
#include <vector>

#include "audio/audio_clip.h"

namespace audio {

struct VoiceRef {
  int slot = -1;
  uint64_t serial = 0;
  bool empty() const { return slot < 0; }
};

// What a voice plays and how; gain is the final per-voice gain (source volume x scale).
struct VoiceParams {
  float gain = 1;
  float pitch = 1;
  float pan = 0;
  bool loop = false;
};

class VoicePool {
 public:
  VoicePool();
  ~VoicePool();
  VoicePool(const VoicePool&) = delete;
  VoicePool& operator=(const VoicePool&) = delete;

  // Starts the clip (its buffer already made) on a free voice. Voices whose sound has ended
  // are reclaimed first; a one-shot may steal the oldest one-shot when all voices are busy.
  // Empty when no voice can be had.
  VoiceRef play(ClipRef clip, unsigned buffer, const VoiceParams& params, bool oneShot);
  void release(VoiceRef& ref);  // stops the voice; the ref becomes empty

  // The OpenAL source behind a live ref, else 0.
  unsigned source(const VoiceRef& ref) const;
  bool isLive(const VoiceRef& ref) const { return source(ref) != 0; }
  bool isPlaying(const VoiceRef& ref) const;
  bool hasEnded(const VoiceRef& ref) const;  // stopped by itself (or stale)
  void apply(const VoiceRef& ref, const VoiceParams& params);
  void pause(const VoiceRef& ref);
  void resume(const VoiceRef& ref);

  int busyCount() const;
  int size() const { return static_cast<int>(slots_.size()); }

 private:
  struct Slot {
    unsigned source = 0;
    uint64_t serial = 0;  // 0 while free
    bool oneShot = false;
    ClipRef clip;         // keeps the buffer alive while the voice may play it
  };
  int freeSlot(bool oneShot);
  void stopSlot(Slot& s);
  const Slot* slotOf(const VoiceRef& ref) const;

  std::vector<Slot> slots_;
  int limit_;
};

void applyVoiceParams(unsigned source, const VoiceParams& params);

}  // namespace audio
