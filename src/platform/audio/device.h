#pragma once
// The audio device: one OpenAL device and context for the process, opened on first use.
//
// When no device can be opened (no sound hardware, or audio switched off by the options) the
// failure is logged once and the layer goes silent: every call still works and does nothing.
// Callers never keep a Device& across frames; ask Device::get() each time.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace audio {

class AudioClip;
class VoicePool;

struct DeviceOptions {
  bool enabled = true;     // false: open nothing, stay silent
  std::string deviceName;  // empty: the system's default output
};

class Device {
 public:
  // The device, opened on the first call with the current options (failure is not retried).
  static Device& get();
  // The device if it was opened (successfully or not), else nullptr; never opens.
  static Device* ifOpen();
  // Closes the device; the next get() opens anew with these options (tests, shutdown).
  static void reset(DeviceOptions options = {});

  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  bool available() const { return device_ != nullptr; }
  // Differs for every device opened in the process: tells which device made a buffer.
  uint64_t serial() const { return serial_; }

  // The master volume (0..1), applied to everything; kept across reset(). The sound setting
  // can mute through it.
  static void setListenerVolume(float volume);
  static float listenerVolume();

  // nullptr without a device.
  VoicePool* voices() { return voices_.get(); }
  // The clip's buffer on this device, uploaded on first use; 0 without a device or on failure.
  unsigned bufferFor(const AudioClip& clip);
  void deleteBuffer(unsigned buffer);

 private:
  explicit Device(const DeviceOptions& options);

  ALCdevice_struct* device_ = nullptr;
  ALCcontext_struct* context_ = nullptr;
  uint64_t serial_ = 0;
  std::unique_ptr<VoicePool> voices_;
  std::set<unsigned> buffers_;
};

}  // namespace audio
