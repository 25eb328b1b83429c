/*
 * Drives AudioSource components against a real OpenAL Soft context on the null driver and reads
 * the results back with raw OpenAL queries. Each test gets its own temp resources folder, engine
 * and device from AudioFixture, then plays clips or one-shots and compares the component's view
 * with the state of the native sources and the pool's busy count. The device, its listener volume
 * and the clip cache are global, so the fixture resets them between tests. Playback advances in
 * real time, not with the engine's manual clock, which is why ends of clips are polled for.
 */
#include "audio/audio_source.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "audio/audio_components.h"
#include "audio/audio_tuning.h"
#include "audio/clip_loader.h"
#include "audio/device.h"
#include "audio/voice_pool.h"
#include "audio_test_util.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "support/temp_dir.h"

namespace {

using audio::AudioSource;
using audio::Device;

// The value starts at -1 because a failed OpenAL query leaves it untouched, and -1 can be neither
// a gain nor a pitch.
float sourceF(unsigned src, ALenum what) {
  float v = -1;
  alGetSourcef(src, what, &v);
  return v;
}
ALint sourceI(unsigned src, ALenum what) {
  ALint v = -1;
  alGetSourcei(src, what, &v);
  return v;
}

// Polls until the condition holds or two seconds of real time pass: the null device mixes in
// real time, so a clip's end is only seen once that much time went by.
bool eventually(const std::function<bool()>& cond) {
  // steady_clock keeps the limit unaffected by changes to the system time. The condition is tested
  // before the deadline, so one that already holds succeeds without sleeping.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!cond()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// An engine on a temp resources folder with a few clips, and a fresh (null) audio device.
class AudioFixture : public ::testing::Test {
 protected:
  // The WAV files must exist before a test loads them, and the clip cache is cleared because it
  // outlives the fixture and could return clips of an earlier test. The listener volume is set
  // back to 1 explicitly, since a device reset keeps it.
  void SetUp() override {
    audio_test::writeBytes(dir_ / "Sounds/long.wav", audio::encodeWav(audio_test::tone(3.0f)));
    audio_test::writeBytes(dir_ / "Sounds/blip.wav", audio::encodeWav(audio_test::tone(0.03f)));
    audio::clearClipCache();
    Device::reset();
    Device::setListenerVolume(1);
    engine::EngineConfig cfg;
    cfg.resourcesDir = dir_.path().string();
    cfg.clock = &clock_;
    engine_ = std::make_unique<engine::Engine>(cfg);
    audio::registerComponents(engine_->components());
  }
  // The engine goes first, so its sources are destroyed while the device whose voices they hold
  // still exists. The engine also points at clock_, which is declared before it and so outlives
  // it.
  void TearDown() override {
    engine_.reset();
    Device::reset();
  }
  // Passing nullptr gives a source without a clip. The reference belongs to the engine's object
  // and is valid only while that object lives.
  AudioSource& makeSource(const char* clip = "Sounds/long") {
    auto& obj = engine_->createObject("speaker");
    auto& src = obj.addComponent<AudioSource>();
    if (clip) src.setClip(audio::loadClip(engine_->resources(), clip));
    return src;
  }
  // Builds the object through the same JSON path as templates, so field parsing and playOnAwake
  // are exercised too. The fields are taken by value because the type is added to them.
  engine::GameObject* fromTemplate(nlohmann::json fields) {
    fields["type"] = "AudioSource";
    return engine_->instantiateJson({{"name", "speaker"}, {"components", {fields}}});
  }

  testing_support::TempDir dir_{"audio-source"};
  engine::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(AudioFixture, PlaysPausesResumesAndStops) {
  ASSERT_TRUE(Device::get().available()) << "ALSOFT_DRIVERS=null should give a device";
  AudioSource& s = makeSource();
  EXPECT_FALSE(s.isPlaying());
  s.play();
  ASSERT_TRUE(s.isPlaying());
  unsigned src = s.nativeSource();
  ASSERT_NE(src, 0u);

  s.pause();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(s.isPaused());
  EXPECT_EQ(sourceI(src, AL_SOURCE_STATE), AL_PAUSED);
  s.unPause();
  EXPECT_TRUE(s.isPlaying());

  s.stop();
  EXPECT_FALSE(s.isPlaying());
  // The handle 0 means that the source holds no voice, so the old value in src must not be used
  // after stop().
  EXPECT_EQ(s.nativeSource(), 0u) << "the voice went back to the pool";
  EXPECT_EQ(Device::get().voices()->busyCount(), 0);
}

TEST_F(AudioFixture, PlayAfterPauseStartsFromTheBeginning) {
  AudioSource& s = makeSource();
  s.play();
  // Waits until some samples were really mixed, so that the second play() has a position to rewind
  // from.
  ASSERT_TRUE(eventually([&] { return sourceI(s.nativeSource(), AL_SAMPLE_OFFSET) > 0; }));
  s.pause();
  s.play();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FALSE(s.isPaused());
  EXPECT_LT(sourceF(s.nativeSource(), AL_SEC_OFFSET), 0.5f);
}

TEST_F(AudioFixture, ShortClipEndsByItselfButLoopsWhenAsked) {
  AudioSource& once = makeSource("Sounds/blip");
  AudioSource& looped = makeSource("Sounds/blip");
  looped.setLoop(true);
  once.play();
  looped.play();
  EXPECT_EQ(sourceI(looped.nativeSource(), AL_LOOPING), AL_TRUE);
  EXPECT_EQ(sourceI(once.nativeSource(), AL_LOOPING), AL_FALSE);
  ASSERT_TRUE(eventually([&] { return !once.isPlaying(); }));
  // Several lengths of the clip later the loop still plays.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  // The 150 ms above are about five passes of the 30 ms clip, so a source that did not loop would
  // have ended by now.
  EXPECT_TRUE(looped.isPlaying());
  // Clearing the flag does not cut the sound off: the current pass runs out and the source then
  // ends by itself.
  looped.setLoop(false);
  EXPECT_TRUE(eventually([&] { return !looped.isPlaying(); }));
}

TEST_F(AudioFixture, VolumePitchAndPanReachTheVoices) {
  AudioSource& s = makeSource();
  s.setVolume(0.5f);
  s.setPitch(0.2f);
  s.play();
  unsigned src = s.nativeSource();
  EXPECT_FLOAT_EQ(sourceF(src, AL_GAIN), 0.5f);
  EXPECT_FLOAT_EQ(sourceF(src, AL_PITCH), 0.2f);

  // Changes while playing apply at once, to the clip and to its one-shots.
  s.playOneShot(audio_test::clipOf(3.0f), 2.0f);
  auto shots = s.nativeOneShotSources();
  ASSERT_EQ(shots.size(), 1u);
  // A one-shot's gain is the source volume times its own scale: 0.5 x 2 = 1 here, and 0.25 x 2 =
  // 0.5 after the volume change below. The scale must therefore be remembered for each shot.
  EXPECT_FLOAT_EQ(sourceF(shots[0], AL_GAIN), 1.0f) << "volume x scale";
  s.setVolume(0.25f);
  s.setPitch(3.0f);
  s.setPan(-1.0f);
  EXPECT_FLOAT_EQ(sourceF(src, AL_GAIN), 0.25f);
  EXPECT_FLOAT_EQ(sourceF(src, AL_PITCH), 3.0f);
  EXPECT_FLOAT_EQ(sourceF(shots[0], AL_GAIN), 0.5f);
  EXPECT_FLOAT_EQ(sourceF(shots[0], AL_PITCH), 3.0f);
  float pos[3] = {};
  // Pan has no OpenAL property of its own here; it shows up as the x coordinate of the source
  // position.
  alGetSource3f(shots[0], AL_POSITION, &pos[0], &pos[1], &pos[2]);
  EXPECT_FLOAT_EQ(pos[0], -1.0f) << "full left";

  // Pitch 0 (a paused game) holds the sound still rather than failing.
  s.setPitch(0);
  EXPECT_FLOAT_EQ(sourceF(src, AL_PITCH), 0.0f);
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioFixture, AMutedSourcePlaysOnSilentlyAndKeepsItsVolume) {
  AudioSource& s = makeSource();
  s.setVolume(0.5f);
  s.setMute(true);
  s.play();
  s.playOneShot(audio_test::clipOf(3.0f), 2.0f);
  unsigned src = s.nativeSource();
  auto shots = s.nativeOneShotSources();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FLOAT_EQ(sourceF(src, AL_GAIN), 0.0f);
  EXPECT_FLOAT_EQ(sourceF(shots[0], AL_GAIN), 0.0f);
  s.setVolume(0.25f);  // a change while muted is kept, not heard
  EXPECT_FLOAT_EQ(sourceF(src, AL_GAIN), 0.0f);
  s.setMute(false);
  EXPECT_FLOAT_EQ(s.volume(), 0.25f);
  EXPECT_FLOAT_EQ(sourceF(src, AL_GAIN), 0.25f);
  // Unmuting recomputes the gain from the latest volume and the shot's scale, 0.25 x 2 = 0.5,
  // rather than restoring the 1.0 that applied when the shot began.
  EXPECT_FLOAT_EQ(sourceF(shots[0], AL_GAIN), 0.5f);
}

TEST_F(AudioFixture, ValuesAreClampedAndNaNIsIgnoredWithALine) {
  AudioSource& s = makeSource();
  struct Case {
    float in, volume, pitch, pan;
  };
  // One input goes to three setters with different ranges: volume 0 to 1, pitch 0 to kMaxPitch,
  // pan -1 to 1. So -1 becomes 0, 0 and -1, while 2 becomes 1, 2 and 1.
  const Case cases[] = {
      {-1.0f, 0.0f, 0.0f, -1.0f},
      {0.5f, 0.5f, 0.5f, 0.5f},
      {2.0f, 1.0f, 2.0f, 1.0f},
      {100.0f, 1.0f, audio::tuning::kMaxPitch, 1.0f},
  };
  for (const Case& c : cases) {
    s.setVolume(c.in);
    s.setPitch(c.in);
    s.setPan(c.in);
    EXPECT_FLOAT_EQ(s.volume(), c.volume) << c.in;
    EXPECT_FLOAT_EQ(s.pitch(), c.pitch) << c.in;
    EXPECT_FLOAT_EQ(s.pan(), c.pan) << c.in;
  }
  engine::log::Capture log;
  s.setPitch(0.7f);
  s.setPitch(std::nanf(""));
  EXPECT_FLOAT_EQ(s.pitch(), 0.7f);
  EXPECT_EQ(log.countContaining("pitch"), 1);
}

TEST_F(AudioFixture, ListenerVolumeIsTheMasterGain) {
  // alGetListenerf reads from the current OpenAL context, so the device is fetched before the
  // query, and again after the reset.
  Device::get();
  Device::setListenerVolume(0.3f);
  float gain = -1;
  alGetListenerf(AL_GAIN, &gain);
  EXPECT_FLOAT_EQ(gain, 0.3f);
  // Kept across a device reset, and clamped.
  Device::reset();
  Device::get();
  alGetListenerf(AL_GAIN, &gain);
  EXPECT_FLOAT_EQ(gain, 0.3f);
  Device::setListenerVolume(7);
  EXPECT_FLOAT_EQ(Device::listenerVolume(), 1.0f);
}

TEST_F(AudioFixture, TemplateFieldsAndPlayOnAwake) {
  // The clip is spelled LONG although the file is long.wav: the lookup ignores case, while the
  // clip keeps the name it was asked for by.
  auto* obj = fromTemplate(
      {{"clip", "Sounds/LONG"}, {"volume", 0.4}, {"pitch", 1.5}, {"pan", 0.25}, {"loop", true}, {"playOnAwake", true}});
  ASSERT_TRUE(obj);
  auto* s = obj->getComponent<AudioSource>();
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->clip());
  EXPECT_EQ(s->clip()->name(), "Sounds/LONG");
  EXPECT_FLOAT_EQ(s->volume(), 0.4f);
  EXPECT_FLOAT_EQ(s->pitch(), 1.5f);
  EXPECT_FLOAT_EQ(s->pan(), 0.25f);
  EXPECT_TRUE(s->loop());
  // No frame has run yet, so playOnAwake must take effect within instantiateJson() itself.
  EXPECT_TRUE(s->isPlaying()) << "playOnAwake";
  EXPECT_FLOAT_EQ(sourceF(s->nativeSource(), AL_PITCH), 1.5f);

  auto* quiet = fromTemplate({{"clip", "Sounds/long"}});
  EXPECT_FALSE(quiet->getComponent<AudioSource>()->isPlaying()) << "playOnAwake is off by default";
}

TEST_F(AudioFixture, MissingClipLogsOnceAndPlaysNothing) {
  engine::log::Capture log;
  auto* a = fromTemplate({{"clip", "Sounds/nowhere"}, {"playOnAwake", true}});
  auto* b = fromTemplate({{"clip", "Sounds/nowhere"}, {"playOnAwake", true}});
  ASSERT_TRUE(a && b);
  auto* s = a->getComponent<AudioSource>();
  EXPECT_FALSE(s->clip());
  s->play();
  s->playOneShot(nullptr);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->playingOneShots(), 0);
  // Two objects ask for the same missing clip, and both are still created, but the log may carry
  // just one line.
  EXPECT_EQ(log.countContaining("Sound clip Sounds/nowhere not found"), 1);
  EXPECT_EQ(Device::get().voices()->busyCount(), 0);
}

TEST_F(AudioFixture, DisabledSourcePlaysNothingAndDisablingStops) {
  AudioSource& s = makeSource();
  s.setEnabled(false);
  s.play();
  s.playOneShot(s.clip());
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.playingOneShots(), 0);

  s.setEnabled(true);
  s.play();
  s.playOneShot(s.clip());
  ASSERT_TRUE(s.isPlaying());
  // Here the whole object is deactivated rather than the component disabled; both the clip and its
  // one-shots must stop and return their voices.
  s.gameObject().setActive(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.playingOneShots(), 0);
  EXPECT_EQ(Device::get().voices()->busyCount(), 0);
}

TEST_F(AudioFixture, OneShotsOverlapAndEndWithTheirSource) {
  AudioSource& s = makeSource();
  s.play();
  s.playOneShot(s.clip(), 0.5f);
  s.playOneShot(s.clip(), 0.5f);
  EXPECT_EQ(s.playingOneShots(), 2);
  EXPECT_TRUE(s.isPlaying());
  // One voice for the source's own clip plus one for each of the two one-shots.
  EXPECT_EQ(Device::get().voices()->busyCount(), 3);

  // Pause holds them, unPause lets them go on.
  s.pause();
  for (unsigned src : s.nativeOneShotSources()) EXPECT_EQ(sourceI(src, AL_SOURCE_STATE), AL_PAUSED);
  s.unPause();
  for (unsigned src : s.nativeOneShotSources()) EXPECT_EQ(sourceI(src, AL_SOURCE_STATE), AL_PLAYING);

  engine_->destroy(&s.gameObject());
  // A frame is run after destroy() before the voices are counted, so the test does not depend on
  // the object being removed at once.
  engine_->runFrame(1.0 / 60);
  EXPECT_EQ(Device::get().voices()->busyCount(), 0) << "nothing outlives its source";
}

TEST_F(AudioFixture, FinishedOneShotsFreeTheirVoices) {
  AudioSource& s = makeSource();
  auto blip = audio::loadClip(engine_->resources(), "Sounds/blip");
  for (int i = 0; i < 5; ++i) s.playOneShot(blip);
  EXPECT_EQ(s.playingOneShots(), 5);
  // No engine frame runs in this test, so finished shots must give their voices back without one.
  EXPECT_TRUE(eventually([&] { return s.playingOneShots() == 0; }));
  EXPECT_EQ(Device::get().voices()->busyCount(), 0);
}

TEST_F(AudioFixture, WhenEveryVoiceIsBusyTheOldestOneShotMakesRoom) {
  AudioSource& s = makeSource();
  s.play();  // the source's own clip is never stolen
  auto clip = s.clip();
  int n = audio::tuning::kMaxVoices + 5;
  for (int i = 0; i < n; ++i) s.playOneShot(clip);
  EXPECT_TRUE(s.isPlaying());
  // The source's clip holds one voice, which leaves kMaxVoices - 1 for one-shots. Of the
  // kMaxVoices + 5 shots started, six have therefore been displaced.
  EXPECT_EQ(s.playingOneShots(), audio::tuning::kMaxVoices - 1);
  EXPECT_EQ(Device::get().voices()->busyCount(), audio::tuning::kMaxVoices);
}

TEST_F(AudioFixture, ClipsPlayAgainAfterADeviceReset) {
  AudioSource& s = makeSource();
  s.play();
  ASSERT_TRUE(s.isPlaying());
  Device::reset();
  EXPECT_FALSE(s.isPlaying()) << "the old voice is gone with its device";
  // stop() and play() make the source take a voice from the new device, and the clip has to be
  // playable there too, since OpenAL buffers belong to the device they were created on.
  s.stop();
  s.play();
  EXPECT_TRUE(s.isPlaying());
}

// Without a device every call is harmless and silent; values are still kept.
TEST_F(AudioFixture, NoDeviceMakesEveryCallHarmless) {
  struct Case {
    const char* what;
    audio::DeviceOptions options;
    const char* logLine;
  };
  const Case cases[] = {
      {"switched off", {false, ""}, "Audio is switched off"},
      {"no such device", {true, "no such device here"}, "No audio device could be opened"},
  };
  for (const Case& c : cases) {
    engine::log::Capture log;
    // The device is replaced before the object is built, so playOnAwake also runs without one. The
    // capture starts earlier still, to catch the line logged about the device.
    Device::reset(c.options);
    auto* obj = fromTemplate({{"clip", "Sounds/long"}, {"playOnAwake", true}, {"loop", true}});
    ASSERT_TRUE(obj) << c.what;
    auto* s = obj->getComponent<AudioSource>();
    EXPECT_FALSE(Device::get().available()) << c.what;
    // The pool pointer is null without a device, so callers have to check it before use.
    EXPECT_EQ(Device::get().voices(), nullptr);
    s->play();
    s->setPitch(0.2f);
    s->setVolume(0.5f);
    s->setPan(1);
    s->setLoop(false);
    s->playOneShot(s->clip(), 3);
    s->pause();
    // The paused state is kept by the component and does not need a voice behind it.
    EXPECT_TRUE(s->isPaused());
    s->unPause();
    s->stop();
    Device::setListenerVolume(0.5f);
    EXPECT_FALSE(s->isPlaying()) << c.what;
    EXPECT_EQ(s->nativeSource(), 0u);
    EXPECT_EQ(s->playingOneShots(), 0);
    EXPECT_FLOAT_EQ(s->pitch(), 0.2f);
    EXPECT_FLOAT_EQ(s->volume(), 0.5f);
    engine_->destroy(obj);
    engine_->runFrame(1.0 / 60);
    // Many calls were made, but the missing device is reported once per reset, not once per call.
    EXPECT_EQ(log.countContaining(c.logLine), 1) << c.what;
  }
}

}  // namespace
