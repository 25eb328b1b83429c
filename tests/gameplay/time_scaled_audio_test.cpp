/*
 * Checks sound components against the audio source they drive: pitch scaled by the engine's time
 * scale, an engine sound whose pitch follows a value, and a random clip player that reports its
 * plays to a recorder. Tests build objects through the fixture, run frames where the source has to
 * catch up, then read the source or the recorder. The sound setting takes effect when a sound is
 * created, so it has to be set before make(). The installed event sink is static and shared by
 * every sound, so the fixture's destructor clears it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "audio/audio_source.h"
#include "audio/clip_loader.h"
#include "audio/device.h"
#include "effects_fixture.h"
#include "gameplay/engine_audio.h"
#include "gameplay/random_audio.h"
#include "gameplay/replay_event_sink.h"
#include "gameplay/time_scale_depended_audio.h"

namespace effects_test {
namespace {

// Stands in for the game scene's replay recording.
class FakeRecorder : public engine::Component, public ReplayEventSink {
 public:
  struct Event {
    std::string path, method;
    engine::CallArg parameter;
  };
  bool IsRecording() const override { return recording; }
  void AddEvent(const std::string& path, const std::string& method, const engine::CallArg& parameter) override {
    events.push_back({path, method, parameter});
  }
  // Starts true, so plays are recorded as soon as the recorder is installed; a test turns it off
  // to check the other path.
  bool recording = true;
  std::vector<Event> events;
};

class TimeScaledAudioTest : public EffectsTest {
 protected:
  // Reset before and after each test, so that a test neither inherits device state nor leaves any
  // behind.
  TimeScaledAudioTest() { audio::Device::reset(); }
  ~TimeScaledAudioTest() override {
    // The recorders are components on one test's objects, while the installed pointer is static
    // and would outlast them.
    ReplayEventSink::Install(nullptr);
    audio::Device::reset();
  }

  void setSound(bool on) { App::UserData().Sound().Set(on); }

  // An object with an audio source and the given sound component, made after the sound setting.
  template <class T> T& make(const std::string& name = "Sound", engine::GameObject* parent = nullptr) {
    engine::GameObject& g = engine().createObject(name, parent);
    // The source goes on first, so it is already there when the sound component looks for it on
    // its own object.
    g.addComponent<audio::AudioSource>();
    return g.addComponent<T>();
  }

  audio::ClipRef clip(const char* name) { return audio::loadClip(engine().resources(), name); }
};

TEST_F(TimeScaledAudioTest, PitchFollowsTheTimeScale) {
  struct Case {
    float timeScale, pitch, expected;
  } cases[] = {
      {1.0f, 1.0f, 1.0f},   // normal play
      {0.2f, 1.0f, 0.2f},   // slow motion
      {0.0f, 1.0f, 0.0f},   // paused: the sound holds still
      {0.5f, 1.5f, 0.75f},  // the component's own pitch on top
      {2.0f, 0.8f, 1.6f},
  };
  // One component runs through all cases, so the case after the pause also shows that the pitch
  // recovers from 0: it is worked out from Pitch, not from the source's last pitch.
  auto& sound = make<TimeScaleDependedAudio>();
  for (const Case& c : cases) {
    sound.Pitch = c.pitch;
    engine().time().timeScale = c.timeScale;
    // The product reaches the source during a frame, so one must run after both factors are set:
    // 0.5 x 1.5 = 0.75.
    frames(1);
    EXPECT_FLOAT_EQ(sound.AudioSource()->pitch(), c.expected) << "time scale " << c.timeScale << ", pitch " << c.pitch;
  }
}

TEST_F(TimeScaledAudioTest, TheSoundSettingSwitchesTheSourceOnlyWhenCreated) {
  setSound(false);
  auto& off = make<TimeScaleDependedAudio>("Off");
  // The setting is on again before the first frame runs, so the disabled source below can only
  // come from the setting at the moment of creation.
  setSound(true);
  auto& on = make<TimeScaleDependedAudio>("On");
  frames(1);
  EXPECT_FALSE(off.AudioSource()->enabled());
  EXPECT_TRUE(on.AudioSource()->enabled());

  // Switching the setting later changes nothing for sounds that exist already.
  setSound(false);
  frames(2);
  EXPECT_TRUE(on.AudioSource()->enabled());
}

TEST_F(TimeScaledAudioTest, ASoundWithoutSourceIsLoggedAndHarmless) {
  engine::log::Capture log;
  // Built by hand because make() would add the audio source this test needs to be absent.
  auto& g = engine().createObject("Lonely");
  auto& sound = g.addComponent<RandomAudio>();
  // With a clip in place, the missing source is the one thing that keeps the sound from playing.
  sound.Clips = {clip("Sounds/thud_soft_1")};
  frames(1);
  sound.Play(1);
  EXPECT_EQ(sound.AudioSource(), nullptr);
  EXPECT_TRUE(log.contains("no audio source"));
}

TEST_F(TimeScaledAudioTest, EngineValueMovesThePitchBetweenPitchAndMaxPitch) {
  struct Case {
    float value, expected;
  } cases[] = {{0.5f, 3.0f}, {0.0f, 1.0f}, {1.0f, 5.0f}, {2.0f, 5.0f}, {-1.0f, 1.0f}, {0.25f, 2.0f}};
  // The expected values follow from a default range of 1 to 5: 0.25 gives 1 + 0.25 x 4 = 2, and 2
  // or -1 are clamped to the ends.
  auto& engineSound = make<EngineAudio>();
  frames(1);
  for (const Case& c : cases) {
    engineSound.SetValue(c.value);
    // Value() is the pitch in use, not the number passed in, and it changes at once without a
    // frame.
    EXPECT_FLOAT_EQ(engineSound.Value(), c.expected) << "value " << c.value;
  }
  // The source plays at time scale x the pitch in use.
  engineSound.SetValue(0.5f);
  engine().time().timeScale = 0.2f;
  frames(1);
  // 0.5 gives a pitch of 3, and 3 x 0.2 = 0.6.
  EXPECT_FLOAT_EQ(engineSound.AudioSource()->pitch(), 0.6f);
}

TEST_F(TimeScaledAudioTest, AnEngineValueThatIsNotANumberKeepsThePitch) {
  engine::log::Capture log;
  auto& engineSound = make<EngineAudio>();
  frames(1);
  engineSound.SetValue(0.5f);
  // NaN fails every ordered comparison, so a plain clamp would let it through to the pitch; the 3
  // from the call before must stay.
  engineSound.SetValue(std::numeric_limits<float>::quiet_NaN());
  frames(1);
  EXPECT_FLOAT_EQ(engineSound.Value(), 3.0f);
  EXPECT_FLOAT_EQ(engineSound.AudioSource()->pitch(), 3.0f);
  EXPECT_EQ(log.countContaining("not a number"), 1);
}

TEST_F(TimeScaledAudioTest, MutingAndUnmutingRestoresTheVolumeOfCreation) {
  engine::GameObject& g = engine().createObject("Motor");
  // The volume is set before EngineAudio is added, since the component takes the volume it finds
  // then as the one to restore.
  g.addComponent<audio::AudioSource>().setVolume(0.7f);
  auto& engineSound = g.addComponent<EngineAudio>();
  frames(1);
  engineSound.SetIsMuted(true);
  EXPECT_TRUE(engineSound.IsMuted());
  EXPECT_FLOAT_EQ(engineSound.AudioSource()->volume(), 0.0f);
  engineSound.SetIsMuted(false);
  EXPECT_FALSE(engineSound.IsMuted());
  EXPECT_FLOAT_EQ(engineSound.AudioSource()->volume(), 0.7f);
}

TEST_F(TimeScaledAudioTest, RandomSoundPlaysOneClipAndRecordsTheEvent) {
  // The one-shot counts below mean nothing without a device, so the test stops here instead of
  // failing on them.
  ASSERT_TRUE(audio::Device::get().available()) << "ALSOFT_DRIVERS=null should give a device";
  auto& recorder = engine().createObject("Game").addComponent<FakeRecorder>();
  ReplayEventSink::Install(&recorder);
  engine::GameObject& root = engine().createObject("Run");
  engine::GameObject& doll = engine().createObject("Doll", &root);
  auto& sound = make<RandomAudio>("Head", &doll);
  sound.Clips = {clip("Sounds/ouch_1"), clip("Sounds/ouch_2")};
  frames(1);

  sound.Play(1.5f);
  EXPECT_EQ(sound.AudioSource()->playingOneShots(), 1);
  ASSERT_EQ(recorder.events.size(), 1u);
  // The path leaves out the topmost object, Run, and starts at its child.
  EXPECT_EQ(recorder.events[0].path, "Doll/Head");
  EXPECT_EQ(recorder.events[0].method, "Play");
  EXPECT_EQ(recorder.events[0].parameter, engine::CallArg(1.5f));

  // Not recording: the sound plays, nothing is recorded.
  recorder.recording = false;
  sound.Play(1);
  // No frame has run since the first play, so that one-shot still counts beside the new one.
  EXPECT_EQ(sound.AudioSource()->playingOneShots(), 2);
  EXPECT_EQ(recorder.events.size(), 1u);
}

TEST_F(TimeScaledAudioTest, WithTheSoundOffNothingPlaysButTheEventIsRecorded) {
  setSound(false);
  auto& recorder = engine().createObject("Game").addComponent<FakeRecorder>();
  ReplayEventSink::Install(&recorder);
  auto& sound = make<RandomAudio>("Crash");
  sound.Clips = {clip("Sounds/crash_metal_1")};
  frames(1);
  sound.Play(0.8f);
  EXPECT_EQ(sound.AudioSource()->playingOneShots(), 0);
  ASSERT_EQ(recorder.events.size(), 1u);
  // Leaving out the topmost name, as for deeper objects, would give an empty path here.
  EXPECT_EQ(recorder.events[0].path, "Crash") << "a topmost object is named by itself";
}

TEST_F(TimeScaledAudioTest, WithoutAGameOrAfterItIsGoneNothingIsRecorded) {
  auto& sound = make<RandomAudio>();
  sound.Clips = {clip("Sounds/thud_hard_1")};
  frames(1);
  // With no sink installed the call returns false and drops the event.
  EXPECT_FALSE(ReplayEventSink::RecordIfRecording("x", "Play", 1.0f));

  auto& recorder = engine().createObject("Game").addComponent<FakeRecorder>();
  ReplayEventSink::Install(&recorder);
  engine().destroy(&recorder.gameObject());
  // The frame lets the destruction go through. Nothing in FakeRecorder clears the pointer and the
  // test does not call Install(nullptr), so the sink has to let go by itself.
  frames(1);
  EXPECT_EQ(ReplayEventSink::Current(), nullptr);
  sound.Play(1);  // must not reach the destroyed recorder
}

TEST_F(TimeScaledAudioTest, RandomSoundWithoutClipsLogsOnceAndStillRecords) {
  engine::log::Capture log;
  auto& recorder = engine().createObject("Game").addComponent<FakeRecorder>();
  ReplayEventSink::Install(&recorder);
  auto& sound = make<RandomAudio>("Empty");
  frames(1);
  sound.Play(1);
  sound.Play(1);
  // Two plays give one log line but two events: the warning is limited to the first time, the
  // recording is not.
  EXPECT_EQ(log.countContaining("without clips"), 1);
  EXPECT_EQ(recorder.events.size(), 2u);
}

TEST_F(TimeScaledAudioTest, AReplayPlaysTheSoundAgainByName) {
  auto& sound = make<RandomAudio>("Saw");
  sound.Clips = {clip("Sounds/thud_soft_2")};
  frames(1);
  // Uses the same method name that a recorded event carries, with the parameter passed on to Play.
  EXPECT_EQ(engine().calls().send(sound.gameObject(), "Play", 0.5f), 1);
  EXPECT_EQ(sound.AudioSource()->playingOneShots(), 1);
}

TEST_F(TimeScaledAudioTest, SoundsLoadFromTemplates) {
  // In nlohmann::json a braced list becomes an object only if each element is a pair starting with
  // a string; otherwise it is an array. So components and clips are arrays here.
  nlohmann::json tree = {
      {"name", "Bike"},
      {"components",
       {{{"type", "AudioSource"}, {"clip", "Sounds/engine_bike"}, {"volume", 0.6}, {"loop", true}},
        {{"type", "EngineAudio"}, {"pitch", 0.8}, {"maxPitch", 2.4}},
        {{"type", "RandomAudio"}, {"pitch", 1.2}, {"clips", {"Sounds/crash_metal_1", "Sounds/crash_metal_2"}}}}}};
  engine::GameObject* g = engine().instantiateJson(tree);
  ASSERT_NE(g, nullptr);
  auto* motor = g->getComponent<EngineAudio>();
  auto* crash = g->getComponent<RandomAudio>();
  ASSERT_TRUE(motor && crash);
  // No frame has run since the template was built: the pitch range must already be loaded, and 1
  // and 0 give its two ends.
  motor->SetValue(1);
  EXPECT_FLOAT_EQ(motor->Value(), 2.4f);
  motor->SetValue(0);
  EXPECT_FLOAT_EQ(motor->Value(), 0.8f);
  EXPECT_FLOAT_EQ(crash->Pitch, 1.2f);
  EXPECT_EQ(crash->Clips.size(), 2u);
  motor->SetIsMuted(true);
  motor->SetIsMuted(false);
  // The volume to restore is the template's 0.6, which the AudioSource entry, listed first, has
  // set before EngineAudio needs it.
  EXPECT_FLOAT_EQ(motor->AudioSource()->volume(), 0.6f);
}

}  // namespace
}  // namespace effects_test
