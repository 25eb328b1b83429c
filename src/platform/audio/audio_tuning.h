#pragma once
// Limits of the audio layer, in one place.
#include <cstdint>

namespace audio::tuning {

// Voices (OpenAL sources) shared by every AudioSource; OpenAL Soft offers 256 by default, so
// we stay well below that and leave room for other users of the device.
constexpr int kMaxVoices = 96;
// Pitch factors outside this range are clamped (OpenAL refuses negative pitch).
constexpr float kMinPitch = 0.0f;
constexpr float kMaxPitch = 16.0f;
// One-shots may be louder than 1 (hard hits); the mixer caps the gain of a voice here.
constexpr float kMaxVoiceGain = 4.0f;
// Clip files above this size are refused rather than read into memory.
constexpr uint64_t kMaxClipBytes = 32ull << 20;
// Sample rates a clip may have.
constexpr int kMinSampleRate = 8000;
constexpr int kMaxSampleRate = 192000;

}  // namespace audio::tuning
