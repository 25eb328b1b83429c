/*
 * Opens the one OpenAL device, keeps track of the buffers uploaded to it and owns the voice pool.
 * get() constructs a Device even when opening fails; such a Device has no pool and hands out
 * buffer 0, which keeps callers silent. Each Device takes a new serial, and clips store it beside
 * their buffer id, so an id from a closed device is not used on a later one.
 */
#include "audio/device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cmath>

#include "audio/audio_clip.h"
#include "audio/voice_pool.h"
#include "engine/log.h"

namespace audio {
namespace {

// Plain statics: safe to read from destructors that run during program exit.
Device* g_device = nullptr;
bool g_opened = false;
float g_listenerVolume = 1.0f;
// Starts at 1, so the 0 in a clip that was never uploaded matches no device.
uint64_t g_nextSerial = 1;

DeviceOptions& options() {
  static DeviceOptions o;
  return o;
}
std::unique_ptr<Device>& holder() {
  static std::unique_ptr<Device> d;
  return d;
}

}  // namespace

Device& Device::get() {
  if (!g_opened) {
    g_opened = true;
    holder().reset(new Device(options()));
  }
  return *holder();
}

Device* Device::ifOpen() { return g_device; }

void Device::reset(DeviceOptions opts) {
  // The old device closes before the options change. The listener volume lives outside the Device
  // and is applied again on the next open.
  holder().reset();
  g_opened = false;
  options() = std::move(opts);
}

Device::Device(const DeviceOptions& opts) : serial_(g_nextSerial++) {
  // Set before anything can fail, so ifOpen() also finds a silent device.
  g_device = this;
  if (!opts.enabled) {
    engine::log::info("Audio is switched off; sounds will be silent");
    return;
  }
  ALCdevice* dev = alcOpenDevice(opts.deviceName.empty() ? nullptr : opts.deviceName.c_str());
  if (!dev) {
    engine::log::warn("No audio device could be opened; sounds will be silent");
    return;
  }
  ALCcontext* ctx = alcCreateContext(dev, nullptr);
  if (!ctx || alcMakeContextCurrent(ctx) != ALC_TRUE) {
    engine::log::warn("The audio device gave no usable context; sounds will be silent");
    if (ctx) alcDestroyContext(ctx);
    alcCloseDevice(dev);
    return;
  }
  device_ = dev;
  context_ = ctx;
  // A 2D game: sources are panned, never attenuated by distance.
  alDistanceModel(AL_NONE);
  alListenerf(AL_GAIN, g_listenerVolume);
  voices_ = std::make_unique<VoicePool>();
  engine::log::info("Audio device opened: {}", alcGetString(dev, ALC_DEVICE_SPECIFIER));
}

Device::~Device() {
  // Voices first: they hold clips, whose buffers are freed through this device.
  voices_.reset();
  // What is left belongs to clips still alive. They keep the old id, but its serial matches no
  // later device, so they upload again there.
  for (unsigned b : buffers_) {
    ALuint id = b;
    alDeleteBuffers(1, &id);
  }
  buffers_.clear();
  // Cleared only now, because clips destroyed with the voices reach this device through ifOpen().
  g_device = nullptr;
  if (context_) {
    // OpenAL does not allow the current context to be destroyed, so it is unbound first.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
}

void Device::setListenerVolume(float volume) {
  if (!std::isfinite(volume)) {
    engine::log::warnOnce("audio-listener-nan", "Listener volume is not a number; ignored");
    return;
  }
  g_listenerVolume = std::fmin(std::fmax(volume, 0.0f), 1.0f);
  if (g_device && g_device->available()) alListenerf(AL_GAIN, g_listenerVolume);
}

float Device::listenerVolume() { return g_listenerVolume; }

unsigned Device::bufferFor(const AudioClip& clip) {
  if (!available()) return 0;
  if (clip.buffer_ != 0 && clip.bufferDevice_ == serial_) return clip.buffer_;
  const WavData& d = clip.data_;
  ALuint id = 0;
  // Clears an error left by an earlier call, which would otherwise be taken for a failure of
  // alGenBuffers.
  alGetError();
  alGenBuffers(1, &id);
  if (alGetError() != AL_NO_ERROR) {
    engine::log::warnOnce("audio-buffer-gen", "Out of audio buffers; some sounds will be silent");
    return 0;
  }
  alBufferData(id, d.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, d.samples.data(),
               static_cast<ALsizei>(d.samples.size() * sizeof(int16_t)), d.sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &id);
    engine::log::warnOnce("audio-buffer-data:" + clip.name(),
                          fmt::format("Sound clip {} could not be handed to the device; it plays nothing", clip.name()));
    return 0;
  }
  clip.buffer_ = id;
  clip.bufferDevice_ = serial_;
  buffers_.insert(id);
  return id;
}

void Device::deleteBuffer(unsigned buffer) {
  if (buffers_.erase(buffer) == 0) return;
  ALuint id = buffer;
  alDeleteBuffers(1, &id);
}

}  // namespace audio
