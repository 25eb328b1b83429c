// The clip player on a small object tree, driven frame by frame.
#include "anim/animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "support/temp_dir.h"

namespace {

// Receives the clip's events (registered by name) and has one animatable float.
struct Recorder : engine::Component {
  // Points at the fixture's list, not owned. It must be set before the first event arrives, as
  // mark and say use it unchecked.
  std::vector<std::string>* log = nullptr;
  float score = 0;
  void mark(float v) { log->push_back("mark " + std::to_string(static_cast<int>(v))); }
  void say(const std::string& s) { log->push_back("say " + s); }
};

// The tests rely on straight interpolation between the two keys: line(0, 0, 1, 4) reads 2 at 0.5.
anim::Curve line(float t0, float v0, float t1, float v1) {
  anim::Curve c;
  c.addKey(t0, v0);
  c.addKey(t1, v1);
  return c;
}

// Wires a player and a Recorder onto the root of a three-object tree. Event names resolve through
// engine.calls() and curve properties through the registry given to the player, so both are filled
// before a test plays a clip. Tests then step the engine by hand and compare poses and the events
// list.
class AnimationTest : public ::testing::Test {
 protected:
  AnimationTest() : engine(config()) {
    engine::log::resetOnce();
    engine.calls().add<Recorder>("Mark", &Recorder::mark);
    engine.calls().add<Recorder>("Say", &Recorder::say);
    properties.addFloat<Recorder>("Recorder", "_score", [](Recorder& r, float v) { r.score = v; });
    player = &root.addComponent<anim::Animation>();
    player->setProperties(properties);
    recorder = &root.addComponent<Recorder>();
    recorder->log = &events;
  }
  // Called while engine is being constructed, so it may use only members declared before engine.
  engine::EngineConfig config() {
    engine::EngineConfig c;
    c.resourcesDir = dir.path().string();
    c.clock = &clock;
    return c;
  }
  // One second long: "body/arm" x from 0 to 4, the root's score from 0 to 100, events at
  // 0, 0.25, 0.5 and 1.
  std::shared_ptr<anim::Clip> makeClip() {
    auto clip = std::make_shared<anim::Clip>();
    clip->setCurve("body/arm", "Transform", "localPosition.x", line(0, 0, 1, 4));
    clip->setCurve("", "Recorder", "_score", line(0, 0, 1, 100));
    // The argument is the time in hundredths, so "mark 25" in the list is the event at 0.25 s.
    for (int i : {0, 25, 50, 100}) clip->addEvent(i / 100.0f, "Mark", static_cast<float>(i));
    return clip;
  }
  // The default step of 0.125 has an exact binary value, so eight frames make one second with no
  // rounding and events on a frame boundary fall where expected.
  void frames(int n, double dt = 0.125) {
    for (int i = 0; i < n; ++i) engine.runFrame(dt);
  }
  std::vector<std::string> marks(std::initializer_list<int> list) {
    std::vector<std::string> out;
    for (int i : list) out.push_back("mark " + std::to_string(i));
    return out;
  }

  // The order of these members matters: config() reads dir and clock, so they precede engine, and
  // the three objects are created from engine, so they follow it.
  testing_support::TempDir dir;
  engine::ManualClock clock;
  engine::Engine engine;
  anim::PropertyRegistry properties;
  engine::GameObject& root = engine.createObject("ReplayRoot");
  engine::GameObject& body = engine.createObject("body", &root);
  engine::GameObject& arm = engine.createObject("arm", &body);
  anim::Animation* player = nullptr;
  Recorder* recorder = nullptr;
  std::vector<std::string> events;
};

TEST_F(AnimationTest, BindsByPathAndSetsOnlyTheAnimatedComponents) {
  arm.transform().setLocalPosition({0, 7, 2});
  ASSERT_TRUE(player->addClip(makeClip(), "Replay"));
  ASSERT_TRUE(player->play("Replay"));
  // Halfway through the clip: x is 2 of 4 and the score 50 of 100.
  frames(4);  // 0.5 s
  EXPECT_FLOAT_EQ(arm.transform().localPosition().x, 2.0f);
  EXPECT_EQ(arm.transform().localPosition().y, 7.0f);  // not animated: kept
  EXPECT_EQ(arm.transform().localPosition().z, 2.0f);
  EXPECT_FLOAT_EQ(recorder->score, 50.0f);
  EXPECT_EQ(body.transform().localPosition().x, 0.0f);
}

TEST_F(AnimationTest, FiresEachEventOnceAndReportsTheEnd) {
  int finished = 0;
  player->onFinished = [&](anim::ClipState& s) {
    ++finished;
    EXPECT_EQ(s.name(), "Replay");
  };
  player->addClip(makeClip(), "Replay");
  player->play("Replay");
  frames(1);
  EXPECT_EQ(events, marks({0}));  // the event at the start time fires too
  // With the first, 13 frames or 1.625 s, well past the end at frame 8, so a repeated event or a
  // second end report would show up.
  frames(12);
  EXPECT_EQ(events, marks({0, 25, 50, 100}));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(player->isPlaying());
  anim::ClipState* st = player->state("Replay");
  EXPECT_EQ(st->time(), 0.0f);                                // rewound
  EXPECT_FLOAT_EQ(arm.transform().localPosition().x, 4.0f);   // resting on the last frame
}

TEST_F(AnimationTest, SpeedAndLongFramesFireEveryCrossedEventOnceInOrder) {
  struct Case {
    float speed;
    double dt;
    int framesToEnd;
  };
  // The frame counts are the first to reach 1 s of clip time. At speed 2 and 0.3 s a frame moves
  // 0.6 s: the first crosses the events at 0, 0.25 and 0.5 together and the second ends the clip.
  // At speed 1 it takes four, since three reach only 0.9.
  for (Case c : {Case{1, 0.125, 8}, Case{2, 0.125, 4}, Case{1, 0.3, 4}, Case{2, 0.3, 2}}) {
    events.clear();
    player->addClip(makeClip(), "Replay");  // a fresh state each time
    player->state("Replay")->setSpeed(c.speed);
    player->play("Replay");
    frames(c.framesToEnd - 1, c.dt);
    EXPECT_TRUE(player->isPlaying()) << c.speed << " " << c.dt;
    frames(1, c.dt);
    EXPECT_FALSE(player->isPlaying()) << c.speed << " " << c.dt;
    EXPECT_EQ(events, marks({0, 25, 50, 100})) << c.speed << " " << c.dt;
  }
}

TEST_F(AnimationTest, TheTimeScaleDrivesPlaybackAndSeeksShowWhilePaused) {
  player->addClip(makeClip(), "Replay");
  player->play("Replay");
  engine.time().timeScale = 0;
  frames(4);
  // Time stands still, yet the event at 0 still fires, as the list below shows.
  EXPECT_EQ(player->state("Replay")->time(), 0.0f);
  player->state("Replay")->setTime(0.75f);  // a jump fires nothing by itself
  frames(1);
  player->state("Replay")->setTime(0.75f);  // setting the time it has changes nothing
  frames(1);
  EXPECT_FLOAT_EQ(arm.transform().localPosition().x, 3.0f);
  EXPECT_EQ(events, marks({0}));
  engine.time().timeScale = 0.5f;
  // 4 x 0.125 x 0.5 = 0.25 s, which takes the clip from 0.75 to its end. The events at 0.25 and
  // 0.5 were jumped over and stay silent.
  frames(4);  // 0.25 s of game time: the clip ends, firing the event at 1 only
  EXPECT_EQ(events, marks({0, 100}));
}

TEST_F(AnimationTest, BackwardsPlayFiresEventsInReverse) {
  player->addClip(makeClip(), "Replay");
  anim::ClipState* st = player->state("Replay");
  // Set before play, which starts from this time and doesn't rewind.
  st->setTime(0.6f);
  st->setSpeed(-1);
  player->play("Replay");
  // 0.75 s backwards from 0.6 passes the start, so the clip ends there, with the event at 0
  // included.
  frames(6);
  EXPECT_EQ(events, marks({50, 25, 0}));
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(AnimationTest, RotationAndScaleCurvesOfTheTransform) {
  auto clip = std::make_shared<anim::Clip>();
  // 90 degrees at the end: z = sin 45, w = cos 45.
  clip->setCurve("body", "Transform", "localRotation.z", line(0, 0, 1, 0.70710677f));
  // The two components are interpolated apart: halfway z is about 0.35 and w about 0.85, a
  // quaternion of length 0.92 and not 1. The angle is checked only at the end, where the length is
  // 1.
  clip->setCurve("body", "Transform", "localRotation.w", line(0, 1, 1, 0.70710677f));
  clip->setCurve("body", "Transform", "localScale.y", line(0, 1, 1, 3));
  player->addClip(clip, "Turn");
  player->play("Turn");
  frames(8);
  EXPECT_NEAR(body.transform().localAngle(), 90.0f, 1e-3f);
  EXPECT_FLOAT_EQ(body.transform().localScale().y, 3.0f);
  EXPECT_EQ(body.transform().localScale().x, 1.0f);
}

TEST_F(AnimationTest, UnknownNamesAreSkippedWithOneLogLineEach) {
  engine::log::Capture log;
  auto clip = makeClip();
  clip->setCurve("nobody", "Transform", "localPosition.x", line(0, 0, 1, 1));
  clip->setCurve("body", "Transform", "localPosition.q", line(0, 0, 1, 1));
  clip->setCurve("body", "Secret", "anything", line(0, 0, 1, 1));
  clip->addEvent(0.3f, "NotRegistered");
  player->addClip(clip, "Replay");
  player->play("Replay");
  // Ten frames, so a warning given on every frame would break the count of four below: one each
  // for the object, the property, the component and the event.
  frames(10);
  EXPECT_FLOAT_EQ(arm.transform().localPosition().x, 4.0f);  // the known curves play on
  EXPECT_EQ(events, marks({0, 25, 50, 100}));
  EXPECT_TRUE(log.contains("\"nobody\" names no object"));
  EXPECT_TRUE(log.contains("\"localPosition.q\""));
  EXPECT_TRUE(log.contains("\"Secret\""));
  EXPECT_TRUE(log.contains("\"NotRegistered\""));
  EXPECT_EQ(log.count(engine::log::Level::Warn), 4);
}

TEST_F(AnimationTest, EventsCarryTextAndNoArgument) {
  auto clip = std::make_shared<anim::Clip>();
  // This curve ends at 0.5 s, so the four frames below play the clip through and pass both events.
  clip->setCurve("", "Recorder", "_score", line(0, 0, 0.5f, 1));
  clip->addEvent(0.1f, "Say", std::string("12_0;1;0"));
  clip->addEvent(0.2f, "Mark");  // no argument: the float method gets 0
  player->addClip(clip, "Replay");
  player->play();  // the first clip added is the default
  frames(4);
  EXPECT_EQ(events, (std::vector<std::string>{"say 12_0;1;0", "mark 0"}));
}

TEST_F(AnimationTest, AHandlerMayReplaceTheClipOrDestroyThePlayer) {
  struct Replacer : engine::Component {
    anim::Animation* player = nullptr;
    std::shared_ptr<anim::Clip> next;
    // Replaces the state that is playing while its events are still being handed out.
    void swap() { player->addClip(next, "Replay"); }
    // The component sits on the root, so this takes the player with it in the middle of its own
    // event.
    void destroySelf() { engine().destroy(&gameObject()); }
  };
  engine.calls().add<Replacer>("Swap", &Replacer::swap);
  engine.calls().add<Replacer>("Destroy", &Replacer::destroySelf);
  auto& r = root.addComponent<Replacer>();
  r.player = player;
  r.next = makeClip();
  auto clip = makeClip();
  // Added after the event at 1 s but fires in time order, between 0.25 and 0.5. The event at 0.5
  // then never comes, as the clip it belonged to is gone.
  clip->addEvent(0.3f, "Swap");
  player->addClip(clip, "Replay");
  player->play("Replay");
  frames(4);  // the swap happened mid-frame; the new clip's state is stopped at 0
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(events, marks({0, 25}));

  // The frame from 0.125 to 0.25 holds both this event and the mark at 0.25. Destroy comes first,
  // so the mark must be dropped even though it is due in the same frame.
  r.next->addEvent(0.2f, "Destroy");
  player->addClip(r.next, "Replay");
  player->play("Replay");
  // The handle turns false when the object dies; the fixture's root reference can't tell and must
  // not be used afterwards.
  engine::Handle<engine::GameObject> rootHandle(&root);
  frames(4);
  EXPECT_FALSE(rootHandle);
  EXPECT_EQ(events, marks({0, 25, 0}));  // nothing after the destroying event
}

TEST_F(AnimationTest, StopRewindsAndKeepsThePose) {
  player->addClip(makeClip(), "Replay");
  player->play("Replay");
  frames(4);
  player->stop();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->state("Replay")->time(), 0.0f);
  // Frames after the stop must not write the rewound time 0 into the pose: x stays at 2.
  frames(2);
  EXPECT_FLOAT_EQ(arm.transform().localPosition().x, 2.0f);
  player->play("Replay");  // from the start again, its event included
  frames(1);
  EXPECT_EQ(events, marks({0, 25, 50, 0}));
}

TEST_F(AnimationTest, ClipsAreManagedByName) {
  engine::log::Capture log;
  EXPECT_FALSE(player->addClip(nullptr, "x"));
  EXPECT_FALSE(player->addClip(makeClip(), ""));
  EXPECT_FALSE(player->play("missing"));
  player->addClip(makeClip(), "A");
  player->addClip(makeClip(), "B");
  EXPECT_EQ(player->defaultClip(), "A");
  EXPECT_TRUE(player->setDefaultClip("B"));
  // Taken while "A" exists, to show below that removing the clip also ends its state for whoever
  // still holds a handle.
  engine::Handle<anim::ClipState> a(player->state("A"));
  player->play("A");
  player->play("B");  // stops the other
  EXPECT_FALSE(player->isPlaying("A"));
  player->removeClip("A");
  EXPECT_FALSE(a);  // the handle reads dead
  EXPECT_EQ(player->clipCount(), 1);
  EXPECT_EQ(log.count(engine::log::Level::Error), 2);
}

}  // namespace
