/*
 * Turns WAV bytes into interleaved 16-bit samples and back. parseWav checks the RIFF header, walks
 * the chunk list noting the format fields and where the samples lie, and validates and copies them
 * once the walk is done; a failure leaves through fail, which stores the reason if the caller gave
 * a string. encodeWav writes a fixed header followed by the samples. Both go through small byte
 * helpers, so the result does not depend on the machine's byte order.
 */
#include "audio/wav_file.h"

#include <cstring>

#include "audio/audio_tuning.h"

namespace audio {
namespace {

// The casts come before the shifts because a uint8_t promotes to signed int, where a high byte
// shifted by 24 could reach the sign bit. Bytes 44 AC 00 00 give 0xAC44, which is 44100.
uint32_t u32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void putTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::optional<WavData> fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return std::nullopt;
}

constexpr uint16_t kFormatPcm = 1;

}  // namespace

std::optional<WavData> parseWav(std::span<const uint8_t> bytes, std::string* error) {
  if (bytes.size() < 12) return fail(error, "file too short for a RIFF header");
  if (std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return fail(error, "not a RIFF/WAVE file");
  // The stored size leaves out the first 8 bytes, so a 48-byte file holds 40. The 64-bit type
  // keeps riffSize + 8 from wrapping; bytes after the RIFF part are ignored.
  uint64_t riffSize = u32(bytes.data() + 4);
  if (riffSize < 4 || riffSize + 8 > bytes.size()) return fail(error, "RIFF size does not match the file size");
  const uint8_t* end = bytes.data() + 8 + riffSize;

  bool haveFormat = false;
  uint16_t channels = 0, bits = 0, blockAlign = 0;
  uint32_t rate = 0, byteRate = 0;
  const uint8_t* data = nullptr;
  uint32_t dataSize = 0;

  const uint8_t* p = bytes.data() + 12;
  while (p < end) {
    if (end - p < 8) return fail(error, "truncated chunk header");
    uint32_t size = u32(p + 4);
    const uint8_t* body = p + 8;
    // Compares lengths instead of forming body + size, which could point outside the buffer.
    if (size > static_cast<uint64_t>(end - body)) return fail(error, "chunk size runs past the end of the file");
    if (std::memcmp(p, "fmt ", 4) == 0) {
      if (size < 16) return fail(error, "format chunk too short");
      if (u16(body) != kFormatPcm) return fail(error, "not PCM");
      channels = u16(body + 2);
      rate = u32(body + 4);
      byteRate = u32(body + 8);
      blockAlign = u16(body + 12);
      bits = u16(body + 14);
      haveFormat = true;
    } else if (std::memcmp(p, "data", 4) == 0 && !data) {
      data = body;
      dataSize = size;
    }
    // Chunks are padded to an even size; a missing pad byte at the very end is tolerated.
    uint64_t step = 8ull + size + (size & 1u);
    // A last chunk of 3 bytes has a step of 12 with 11 or 12 bytes left; stopping here keeps p
    // from moving past end.
    if (step >= static_cast<uint64_t>(end - p)) break;
    p += step;
  }

  // Checked after the walk, so the format chunk may also follow the data chunk.
  if (!haveFormat) return fail(error, "no format chunk");
  if (!data) return fail(error, "no data chunk");
  if (channels != 1 && channels != 2) return fail(error, "only mono and stereo are supported");
  if (bits != 16) return fail(error, "only 16-bit samples are supported");
  if (rate < static_cast<uint32_t>(tuning::kMinSampleRate) || rate > static_cast<uint32_t>(tuning::kMaxSampleRate))
    return fail(error, "sample rate out of range");
  // Stereo at 44100 Hz needs a block align of 4 and a byte rate of 176400.
  if (blockAlign != channels * 2u || byteRate != rate * blockAlign)
    return fail(error, "block align or byte rate disagrees with the format");
  if (dataSize == 0) return fail(error, "no samples");
  if (dataSize % blockAlign != 0) return fail(error, "data size is not a whole number of frames");

  WavData out;
  out.channels = channels;
  out.sampleRate = static_cast<int>(rate);
  out.samples.resize(dataSize / 2);
  for (size_t i = 0; i < out.samples.size(); ++i) out.samples[i] = static_cast<int16_t>(u16(data + 2 * i));
  return out;
}

std::vector<uint8_t> encodeWav(const WavData& data) {
  if ((data.channels != 1 && data.channels != 2) || data.samples.empty() ||
      data.samples.size() % static_cast<size_t>(data.channels) != 0)
    return {};
  uint64_t dataBytes = data.samples.size() * 2;
  // The RIFF size field counts 36 header bytes plus the samples and has to fit in 32 bits.
  if (dataBytes + 36 > UINT32_MAX) return {};
  uint16_t blockAlign = static_cast<uint16_t>(data.channels * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  put32(out, static_cast<uint32_t>(36 + dataBytes));
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, kFormatPcm);
  put16(out, static_cast<uint16_t>(data.channels));
  put32(out, static_cast<uint32_t>(data.sampleRate));
  put32(out, static_cast<uint32_t>(data.sampleRate) * blockAlign);
  put16(out, blockAlign);
  put16(out, 16);
  putTag(out, "data");
  put32(out, static_cast<uint32_t>(dataBytes));
  for (int16_t s : data.samples) put16(out, static_cast<uint16_t>(s));
  return out;
}

}  // namespace audio
