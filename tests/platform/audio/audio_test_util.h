#pragma once
// Helpers of the audio tests: synthetic clips and WAV files in a temp resources folder.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio/audio_clip.h"
#include "audio/wav_file.h"

namespace audio_test {

// A quiet sine of the given length (mono unless told otherwise).
inline audio::WavData tone(float seconds, int rate = 22050, int channels = 1) {
  audio::WavData w;
  w.channels = channels;
  w.sampleRate = rate;
  size_t frames = static_cast<size_t>(seconds * static_cast<float>(rate));
  for (size_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      w.samples.push_back(static_cast<int16_t>(3000 * std::sin(0.05 * static_cast<double>(i))));
  return w;
}

inline audio::ClipRef clipOf(float seconds, const std::string& name = "test") {
  return std::make_shared<const audio::AudioClip>(name, tone(seconds));
}

inline void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace audio_test
