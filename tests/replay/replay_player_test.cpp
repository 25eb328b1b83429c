// The player: the clip built from a replay, play, pause, seek and the park at the end, events by
// name, and what a damaged or foreign replay cannot reach.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log.h"
#include "replay_fixture.h"

namespace {

using replay_test::Probe;
using replay_test::ReplayTest;

// Keys are {time, value} pairs. The strings and the list are taken by value and moved on, so a
// caller can pass braced literals.
std::shared_ptr<ReplayCurve> curve(std::string path, std::string type, std::string property,
                                   std::vector<ReplayKey> keys) {
  auto c = std::make_shared<ReplayCurve>(std::move(path), std::move(type), std::move(property), nullptr);
  c->Keys = std::move(keys);
  return c;
}

// A replay of "Thing" moving x from 0 to 10 over 2 s, with pings at 0.5 s and 1.5 s.
std::shared_ptr<Replay> sliding() {
  auto r = std::make_shared<Replay>();
  // Linear at 5 units per second, so x read up to 2 s gives the clip time back: x = 5 at 1 s. The
  // two pings below carry different parameters so that a test can tell which one fired.
  r->Curves.push_back(curve("Thing", "Transform", "localPosition.x", {{0, 0}, {1, 5}, {2, 10}}));
  r->Events.push_back(std::make_shared<ReplayEvent>(0.5f, "Thing", "Ping", 1.0f));
  r->Events.push_back(std::make_shared<ReplayEvent>(1.5f, "Thing", "Ping", 2.0f));
  return r;
}

class Player : public ReplayTest {
 protected:
  void SetUp() override {
    manager = &makeRoot();
    thing = &child(manager->gameObject(), "Thing");
    probe = &thing->addComponent<Probe>();
    frames(1);
  }
  float x() const { return thing->transform().localPosition().x; }
  // Values in the order of the calls. Comparing the whole vector therefore checks number and order
  // at once: an event fired twice would show as a repeated value.
  std::vector<float> pinged() const {
    std::vector<float> out;
    for (auto& c : probe->calls) out.push_back(c.value);
    return out;
  }
  ReplaySystem::ReplayManager* manager = nullptr;
  engine::GameObject* thing = nullptr;
  Probe* probe = nullptr;
};

TEST_F(Player, AnEmptyReplayHasLengthZeroAndNothingPlaysWithoutOne) {
  engine::log::Capture log;
  EXPECT_FALSE(manager->CheckForReplayReady());
  EXPECT_TRUE(log.contains("Replay is not setted"));
  manager->Play(false);
  EXPECT_FALSE(manager->IsPlaying());
  EXPECT_EQ(manager->ReplayLength(), 0);

  manager->SetReplay(std::make_shared<Replay>());
  // Ready means that a replay is set, not that it has something to show: with no curves the length
  // is 0 and the time stays there while frames pass.
  EXPECT_TRUE(manager->CheckForReplayReady());
  EXPECT_EQ(manager->ReplayLength(), 0);
  manager->Play(false);
  frames(2);
  EXPECT_EQ(manager->ReplayTime(), 0);
}

TEST_F(Player, PlaysSeeksAndParksOnTheLastFrame) {
  manager->SetReplay(sliding());
  EXPECT_FLOAT_EQ(manager->ReplayLength(), 2);
  // Seeks are clamped to the clip, -1 to 0 and 7 to the length 2. The last seek puts the time back
  // to 0 for the playback below.
  manager->SetReplayTime(-1);
  EXPECT_EQ(manager->ReplayTime(), 0);
  manager->SetReplayTime(7);
  EXPECT_FLOAT_EQ(manager->ReplayTime(), 2);
  manager->SetReplayTime(0);

  manager->Play(false);
  seconds(1.0);
  EXPECT_NEAR(manager->ReplayTime(), 1.0, 0.02);
  // The tolerance follows from the slope: 0.02 s of clip time is 0.1 in x.
  EXPECT_NEAR(x(), 5, 0.15);
  EXPECT_EQ(pinged(), (std::vector<float>{1}));

  // A pause by the time scale, then resume where it stood.
  engine().time().timeScale = 0;
  seconds(0.5);
  const float paused = manager->ReplayTime();
  EXPECT_NEAR(paused, 1.0, 0.02);
  engine().time().timeScale = 1;
  // On a clip stopped midway Play(false) goes on from the current time; a restart would read one
  // frame here instead of about 1.02 s.
  manager->Play(false);
  frames(1);
  EXPECT_NEAR(manager->ReplayTime(), paused + replay_test::kFrame, 1e-3);

  // To the end: parked on the last frame, at the clip's length.
  seconds(1.5);
  EXPECT_FALSE(manager->IsPlaying());
  EXPECT_FLOAT_EQ(manager->ReplayTime(), 2);
  EXPECT_FLOAT_EQ(x(), 10);
  EXPECT_EQ(pinged(), (std::vector<float>{1, 2}));

  // Play(false) after the end starts again from 0; Play(true) always does.
  manager->Play(false);
  frames(1);
  EXPECT_NEAR(manager->ReplayTime(), replay_test::kFrame, 1e-3);
  seconds(1.0);
  manager->Play(true);
  frames(1);
  EXPECT_NEAR(manager->ReplayTime(), replay_test::kFrame, 1e-3);
}

TEST_F(Player, EventsWaitWhileDisabledAndFireAgainOnceEnabled) {
  manager->SetReplay(sliding());
  manager->IsEventsEnabled = false;
  manager->Play(false);
  seconds(1.0);
  manager->SetReplayTime(0.1f);  // scrubbing back over the first event
  seconds(0.6);
  EXPECT_TRUE(probe->calls.empty());
  manager->IsEventsEnabled = true;
  // A third pass over the ping at 0.5 s, from 0.2 to about 0.7 s. Just one call comes out, so
  // those passed while events were off are dropped, not saved up.
  manager->SetReplayTime(0.2f);
  seconds(0.5);
  EXPECT_EQ(pinged(), (std::vector<float>{1}));
}

TEST_F(Player, WhileRecordingNothingPlays) {
  manager->SetReplay(sliding());
  manager->StartRecord(nullptr, 15, 0);
  engine::log::Capture log;
  EXPECT_FALSE(manager->CheckForReplayReady());
  EXPECT_TRUE(log.contains("Can't play record during recording"));
  manager->PlayEvent(0);
  EXPECT_TRUE(log.contains("Can't play event during recording"));
  EXPECT_TRUE(probe->calls.empty());
  manager->StopRecord();
}

TEST_F(Player, ADuplicateKeyTimeKeepsTheFirstValue) {
  auto r = std::make_shared<Replay>();
  r->Curves.push_back(curve("Thing", "Transform", "localPosition.x", {{0, 0}, {1, 4}, {1, 99}, {2, 4}}));
  manager->SetReplay(r);
  // Seek, play, then stop the clock: the single frame applies the pose at exactly 1 s, where both
  // keys lie. Were the later key kept, x would be 99.
  manager->SetReplayTime(1);
  manager->Play(false);
  engine().time().timeScale = 0;
  frames(1);
  EXPECT_FLOAT_EQ(x(), 4);
}

TEST_F(Player, ASignFlippedRotationKeyTurnsTheShortWay) {
  // 170 degrees, then 190 degrees stored as the negated quaternion (as a recorder may see it).
  auto q170 = engine::Quat::fromAngle(170), q190 = engine::Quat::fromAngle(190);
  auto r = std::make_shared<Replay>();
  // z is about 0.996 at both angles, while w is 0.087 and -0.087. Stored negated, the second key
  // reads z -0.996, w 0.087, so blending the raw numbers gives z 0 halfway, which is angle 0. The
  // signs of the two keys have to be matched before blending.
  r->Curves.push_back(curve("Thing", "Transform", "localRotation.z", {{0, q170.z}, {1, -q190.z}}));
  r->Curves.push_back(curve("Thing", "Transform", "localRotation.w", {{0, q170.w}, {1, -q190.w}}));
  manager->SetReplay(r);
  manager->SetReplayTime(0.5f);
  manager->Play(false);
  engine().time().timeScale = 0;
  frames(1);
  // A negative angle is folded into 0 to 360 first, so that -179 reads as 181 and both sides of
  // the half turn compare near 180.
  float a = std::fmod(thing->transform().localAngle() + 360.0f, 360.0f);
  EXPECT_NEAR(a, 180, 1.0) << "halfway between 170 and 190, not through 0";
}

TEST_F(Player, NamesThatNothingRegisteredAreSkippedAndTheRestPlays) {
  auto& other = child(manager->gameObject(), "Other");
  auto r = sliding();
  r->Curves.push_back(curve("Thing", "Transform", "m_LocalSomething.x", {{0, 1}, {2, 1}}));
  r->Curves.push_back(curve("Thing", "System.IO.File", "Delete", {{0, 1}, {2, 1}}));
  r->Curves.push_back(curve("Other", "Transform", "localPosition.y", {{0, 3}, {2, 3}}));
  r->Events.push_back(std::make_shared<ReplayEvent>(0.6f, "Thing", "Destroy", std::monostate{}));
  r->Events.push_back(std::make_shared<ReplayEvent>(0.7f, "Gone/Away", "Ping", 9.0f));
  // Opened before SetReplay, so that a message is caught whether it comes at installing or during
  // play.
  engine::log::Capture log;
  manager->SetReplay(r);
  manager->Play(false);
  seconds(2.2);
  EXPECT_EQ(pinged(), (std::vector<float>{1, 2}));
  EXPECT_FLOAT_EQ(x(), 10);
  EXPECT_FLOAT_EQ(other.transform().localPosition().y, 3);
  EXPECT_TRUE(log.contains("Replay curve \"m_LocalSomething.x\" of \"Transform\" is not a known property; skipped"));
  EXPECT_TRUE(log.contains("\"System.IO.File\""));
  EXPECT_TRUE(log.contains("Replay event \"Destroy\" is not a known method; skipped"));
  EXPECT_TRUE(log.contains("Can't play event Ping. Can't find Gone/Away"));
  EXPECT_TRUE(thing->alive());
}

TEST_F(Player, InstallingAnotherReplayReplacesTheClip) {
  manager->SetReplay(sliding());
  auto shorter = std::make_shared<Replay>();
  shorter->Curves.push_back(curve("Thing", "Transform", "localPosition.x", {{0, 1}, {0.5f, 2}}));
  manager->SetReplay(shorter);
  EXPECT_FLOAT_EQ(manager->ReplayLength(), 0.5f);
  auto* animation = manager->gameObject().getComponent<anim::Animation>();
  EXPECT_EQ(animation->clipCount(), 1);
  // A null replay takes the clip out and leaves the Animation component in place, so the pointer
  // above stays usable.
  manager->SetReplay(nullptr);
  EXPECT_EQ(animation->clipCount(), 0);
  EXPECT_EQ(manager->ReplayLength(), 0);
}

}  // namespace
