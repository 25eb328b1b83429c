#pragma once
// A sound clip: 16-bit PCM samples in memory. The OpenAL buffer is made on first play by the
// open device and freed with the clip; a clip outlives device changes (it uploads again).
// Clips are shared: hold them as ClipRef.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/wav_file.h"

namespace audio {

class Device;

class AudioClip {
 public:
  AudioClip(std::string name, WavData data);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  int channels() const { return data_.channels; }
  int frequency() const { return data_.sampleRate; }
  size_t frames() const { return data_.frames(); }
  float length() const;  // seconds
  const WavData& data() const { return data_; }

 private:
  friend class Device;
  std::string name_;
  WavData data_;
  // The device's buffer for this clip and the serial of the device that made it.
  mutable unsigned buffer_ = 0;
  mutable uint64_t bufferDevice_ = 0;
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace audio
