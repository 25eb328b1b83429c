#pragma once
// WAV files: 16-bit PCM, mono or stereo, little endian. The reader is strict: every chunk size
// is checked against the bytes present, so a truncated or damaged file is refused with a reason
// instead of being read past its end.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace audio {

struct WavData {
  int channels = 1;
  int sampleRate = 44100;
  std::vector<int16_t> samples;  // interleaved when stereo

  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// The decoded file, or nullopt with the reason in *error (when given).
std::optional<WavData> parseWav(std::span<const uint8_t> bytes, std::string* error = nullptr);

// A canonical 44-byte-header WAV file of the data. Empty when the data cannot be written
// (no samples, a channel count other than 1 or 2, a sample count that is not whole frames).
std::vector<uint8_t> encodeWav(const WavData& data);

}  // namespace audio
