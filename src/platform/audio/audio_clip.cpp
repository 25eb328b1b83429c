/*
 * Holds a clip's samples and, on destruction, deletes its OpenAL buffer, but only while the device
 * that made it, known by serial, is open.
 */
#include "audio/audio_clip.h"

#include "audio/device.h"

namespace audio {

AudioClip::AudioClip(std::string name, WavData data) : name_(std::move(name)), data_(std::move(data)) {}

AudioClip::~AudioClip() {
  if (buffer_ == 0) return;
  if (Device* d = Device::ifOpen(); d && d->serial() == bufferDevice_) d->deleteBuffer(buffer_);
}

float AudioClip::length() const {
  return data_.sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(data_.sampleRate) : 0.0f;
}

}  // namespace audio
