/*
 * Checks the WAV parser and encoder against each other, then the clip loader built on them. Valid
 * bytes come from encodeWav(), and the damage cases patch them at fixed offsets with set16() and
 * set32(), so those offsets hold only while the encoder writes its 44-byte header. The loader
 * tests write such bytes to a temp folder and look at the returned clips and the log. The last
 * test runs the shipped sounds through the same loader.
 */
#include "audio/wav_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "audio/clip_loader.h"
#include "audio_test_util.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "support/temp_dir.h"

namespace {

using audio::parseWav;
using audio::WavData;
using Bytes = std::vector<uint8_t>;

// WAV numbers are little-endian whatever the host, so the bytes are written one by one, lowest
// first: 1000 (0x3E8) becomes E8 03 00 00. The four bytes from at must already exist, as the
// vector is not grown.
void set32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}
void set16(Bytes& b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// The canonical layout written by encodeWav: RIFF size at 4, fmt body at 20, data size at 40.
constexpr size_t kRiffSize = 4, kFormatTag = 20, kChannels = 22, kRate = 24, kByteRate = 28, kBlockAlign = 32,
                 kBits = 34, kDataSize = 40;

// Eight mono samples make 16 data bytes, so the file has 44 + 16 = 60 bytes and a RIFF size of 52.
// The damage cases rely on these numbers.
Bytes sample() {
  WavData w;
  w.channels = 1;
  w.sampleRate = 22050;
  w.samples = {0, 1000, -1000, 32767, -32768, 5, 6, 7};
  return audio::encodeWav(w);
}

TEST(WavFile, RoundTripsMonoAndStereo) {
  for (int channels : {1, 2}) {
    WavData w = audio_test::tone(0.01f, 44100, channels);
    // Both ends of the 16-bit range are planted to catch a lost sign or swapped bytes; in stereo
    // they are the two channels of the first frame.
    w.samples[0] = -32768;
    w.samples[1] = 32767;
    Bytes bytes = audio::encodeWav(w);
    ASSERT_EQ(bytes.size(), 44 + w.samples.size() * 2);
    std::string error;
    auto back = parseWav(bytes, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->channels, channels);
    EXPECT_EQ(back->sampleRate, 44100);
    EXPECT_EQ(back->samples, w.samples);
    EXPECT_EQ(back->frames(), w.frames());
  }
}

TEST(WavFile, SkipsUnknownChunksIncludingOddSizedOnes) {
  Bytes b = sample();
  // Put a 3-byte "LIST" chunk (padded to 4) between the format and the data chunk.
  Bytes extra = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Offset 36 is where the data chunk header begins: 12 bytes of RIFF header plus 24 of format
  // chunk. The chunk states 3 bytes but occupies 4, so a reader that forgot the padding would look
  // for the next header one byte too early.
  b.insert(b.begin() + 36, extra.begin(), extra.end());
  // The RIFF size leaves out its own 8-byte header: the file is now 60 + 12 = 72 bytes long, so 64
  // is stored.
  set32(b, kRiffSize, static_cast<uint32_t>(b.size() - 8));
  auto back = parseWav(b);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->samples.size(), 8u);
  EXPECT_EQ(back->samples[3], 32767);
}

TEST(WavFile, RejectsDamagedFiles) {
  struct Case {
    const char* what;
    std::function<void(Bytes&)> damage;
    const char* reason;
  };
  // Each case must fail for its own reason, so those that would trip an earlier check also repair
  // the fields that check reads. The reason is matched as a part of the error text.
  const Case cases[] = {
      {"empty", [](Bytes& b) { b.clear(); }, "too short"},
      {"cut inside the RIFF header", [](Bytes& b) { b.resize(10); }, "too short"},
      {"not RIFF", [](Bytes& b) { b[0] = 'X'; }, "not a RIFF"},
      {"not WAVE", [](Bytes& b) { b[8] = 'X'; }, "not a RIFF"},
      {"cut after the RIFF header", [](Bytes& b) { b.resize(12); }, "RIFF size"},
      {"cut inside the data", [](Bytes& b) { b.resize(b.size() - 4); }, "RIFF size"},
      {"RIFF size too big", [](Bytes& b) { set32(b, kRiffSize, 0xFFFFFFF0u); }, "RIFF size"},
      {"cut inside a chunk header",
       [](Bytes& b) {
         // Keeps 4 of the 8 bytes of the data chunk header. The RIFF size is set to 40 - 8 = 32,
         // so the size check passes and the walk over the chunks meets the cut.
         b.resize(40);
         set32(b, kRiffSize, 32);
       },
       "truncated chunk header"},
      {"data size past the end", [](Bytes& b) { set32(b, kDataSize, 1000); }, "past the end"},
      {"data size huge", [](Bytes& b) { set32(b, kDataSize, 0xFFFFFFFFu); }, "past the end"},
      {"format chunk too short", [](Bytes& b) { set32(b, 16, 8); }, "format chunk too short"},
      {"not PCM", [](Bytes& b) { set16(b, kFormatTag, 3); }, "not PCM"},
      {"three channels", [](Bytes& b) { set16(b, kChannels, 3); }, "mono and stereo"},
      {"8-bit", [](Bytes& b) { set16(b, kBits, 8); }, "16-bit"},
      {"zero sample rate", [](Bytes& b) { set32(b, kRate, 0); }, "sample rate"},
      {"wrong block align", [](Bytes& b) { set16(b, kBlockAlign, 4); }, "block align"},
      {"wrong byte rate", [](Bytes& b) { set32(b, kByteRate, 1); }, "byte rate"},
      {"stereo with odd sample count",
       [](Bytes& b) {
         // Block align and byte rate are made right for stereo so that only the data size is
         // wrong: 14 bytes are 7 samples, or three and a half frames of 4 bytes.
         set16(b, kChannels, 2);
         set16(b, kBlockAlign, 4);
         set32(b, kByteRate, 22050 * 4);
         set32(b, kDataSize, 14);
         set32(b, kRiffSize, 36 + 14);
       },
       "whole number of frames"},
      {"empty data",
       [](Bytes& b) {
         // Only the 44 header bytes remain, with both sizes in agreement, so the file is well
         // formed but has nothing to play.
         b.resize(44);
         set32(b, kRiffSize, 36);
         set32(b, kDataSize, 0);
       },
       "no samples"},
      {"no data chunk", [](Bytes& b) { std::memcpy(b.data() + 36, "junk", 4); }, "no data chunk"},
      {"no format chunk", [](Bytes& b) { std::memcpy(b.data() + 12, "junk", 4); }, "no format chunk"},
  };
  for (const Case& c : cases) {
    Bytes b = sample();
    c.damage(b);
    std::string error;
    EXPECT_FALSE(parseWav(b, &error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

TEST(WavFile, EncoderRefusesWhatItCannotWrite) {
  WavData none;
  EXPECT_TRUE(audio::encodeWav(none).empty());
  // 0.001 s at 22050 Hz gives 22 stereo frames, or 44 samples; removing one leaves a frame without
  // its second channel.
  WavData oddStereo = audio_test::tone(0.001f, 22050, 2);
  oddStereo.samples.pop_back();
  EXPECT_TRUE(audio::encodeWav(oddStereo).empty());
}

// Loading by resource name: damaged and missing files give nullptr and one clear line each.
TEST(ClipLoader, DamagedOrMissingClipsLogOnceAndLoadNothing) {
  testing_support::TempDir dir("audio-clips");
  Bytes good = audio::encodeWav(audio_test::tone(0.05f));
  // 30 bytes end inside the format chunk, whose body covers offsets 20 to 35.
  Bytes truncated(good.begin(), good.begin() + 30);
  audio_test::writeBytes(dir / "Sounds/good.wav", good);
  audio_test::writeBytes(dir / "Sounds/cut.wav", truncated);
  engine::Resources res(dir.path());
  audio::clearClipCache();

  engine::log::Capture log;
  auto clip = audio::loadClip(res, "sounds/GOOD");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_NEAR(clip->length(), 0.05f, 0.001f);
  // The spelling differs from the first request, yet the same clip object must come back.
  EXPECT_EQ(audio::loadClip(res, "Sounds/good"), clip) << "cached";
  EXPECT_EQ(log.count(engine::log::Level::Warn), 0);

  EXPECT_FALSE(audio::loadClip(res, "Sounds/cut"));
  // The repeated request must fail again without adding a second line to the log.
  EXPECT_FALSE(audio::loadClip(res, "Sounds/cut"));
  EXPECT_EQ(log.countContaining("Sound clip Sounds/cut is damaged"), 1);

  EXPECT_FALSE(audio::loadClip(res, "Sounds/absent_clip_1"));
  EXPECT_FALSE(audio::loadClip(res, "Sounds/absent_clip_1"));
  EXPECT_EQ(log.countContaining("Sound clip Sounds/absent_clip_1 not found"), 1);
}

TEST(ClipLoader, ReadsClipListsFromTemplateFields) {
  testing_support::TempDir dir("audio-clips");
  audio_test::writeBytes(dir / "Sounds/a.wav", audio::encodeWav(audio_test::tone(0.01f)));
  audio_test::writeBytes(dir / "Sounds/b.wav", audio::encodeWav(audio_test::tone(0.02f)));
  engine::Resources res(dir.path());
  engine::log::Capture log;
  std::vector<audio::ClipRef> clips;
  audio::readClips(nlohmann::json{{"Clips", {"Sounds/a", "Sounds/absent_clip_2", "Sounds/b"}}}, "Clips", res, clips);
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0]->name(), "Sounds/a");
  // The missing entry is left out rather than kept as null, so positions shift: Sounds/b is third
  // in the list but second in clips.
  EXPECT_EQ(clips[1]->name(), "Sounds/b");
  EXPECT_EQ(log.countContaining("absent_clip_2 not found"), 1);
}

}  // namespace

namespace {

// The clips the game ships: every one decodes through the loader without a complaint.
TEST(ShippedSounds, EveryClipLoads) {
  engine::Resources res(STICKFALL_RESOURCES);
  auto names = res.list("Sounds", ".wav");
  // Guards against a wrong folder: with an empty list the loop below would check nothing and the
  // test would pass.
  ASSERT_GE(names.size(), 40u);
  audio::clearClipCache();
  engine::log::Capture log;
  for (const auto& name : names) {
    auto clip = audio::loadClip(res, "Sounds/" + name);
    ASSERT_TRUE(clip) << name;
    // OpenAL does not position stereo buffers, and panning works through the source position, so a
    // stereo clip would ignore its pan.
    EXPECT_EQ(clip->channels(), 1) << name;
    EXPECT_GT(clip->length(), 0.02f) << name;
  }
  EXPECT_EQ(log.count(engine::log::Level::Warn), 0);
}

}  // namespace
