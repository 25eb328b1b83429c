// A recorded run, saved, loaded and played on a rebuilt tree: every object sits at its key values
// at the key times, and every event fires at its recorded time.
#include <gtest/gtest.h>

#include <cmath>

#include "render/sprite_renderer.h"
#include "replay/replay_element.h"
#include "replay_fixture.h"

namespace {

using replay_test::Probe;
using replay_test::ReplayTest;

// The run's tree: a limb moving and turning below a doll, a sprite fading.
struct Tree {
  engine::GameObject* limb;
  engine::GameObject* sprite;
  Probe* probe;
};

class RoundTrip : public ReplayTest {
 protected:
  Tree build(ReplaySystem::ReplayManager& m) {
    auto& doll = child(m.gameObject(), "Doll");
    auto& limb = child(doll, "arm");
    limb.addComponent<ReplayElement2D>();
    auto& sprite = child(m.gameObject(), "glass");
    sprite.addComponent<render::SpriteRenderer>();
    sprite.addComponent<ReplayElement>();
    Tree t{&limb, &sprite, &limb.addComponent<Probe>()};
    frames(1);
    return t;
  }
};

TEST_F(RoundTrip, ASavedRecordingPlaysBackAtItsKeysAndItsEventTimes) {
  ReplaySystem::ReplayManager& recorder = makeRoot();
  Tree run = build(recorder);
  recorder.StartRecord(nullptr, 15, 0);
  std::vector<float> eventTimes;
  for (int f = 0; f < 90; ++f) {
    float t = static_cast<float>(f) / 60.0f;
    run.limb->transform().setLocalPosition({3 * t, std::sin(t * 4), 0});
    run.limb->transform().setLocalAngle(200 * t);  // crosses 180 degrees: the quaternion flips sign
    run.sprite->getComponent<render::SpriteRenderer>()->setColor({1, 1, 1, 1 - t / 2});
    if (f == 20 || f == 50) {
      recorder.AddEvent("Doll/arm", "Ping", recorder.RecordTime());
      eventTimes.push_back(recorder.RecordTime());
    }
    frames(1);
  }
  auto recorded = recorder.StopRecord();
  ASSERT_TRUE(recorded);
  ASSERT_TRUE(ReplaySystem::ReplayManager::SaveReplay("round trip", recorded.get(), nullptr));
  engine().destroy(&recorder.gameObject());
  frames(1);

  auto loaded = ReplaySystem::ReplayManager::LoadReplay("round trip");
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->Curves.size(), recorded->Curves.size());
  ReplaySystem::ReplayManager& player = makeRoot();
  Tree shown = build(player);
  player.SetReplay(loaded);
  player.Play(false);
  engine().time().timeScale = 0;  // seek and look, as the scene's slider does

  const auto& keys = loaded->Curves.front()->Keys;  // arm localPosition.x
  ASSERT_GT(keys.size(), 20u);
  for (size_t k = 0; k < keys.size(); k += 3) {
    player.SetReplayTime(keys[k].Time);
    frames(1);
    for (const auto& c : loaded->Curves) {
      engine::GameObject* g = player.gameObject().find(c->ObjectPath);
      ASSERT_TRUE(g);
      float expected = c->Keys[k].Value, actual = 0;
      const std::string& p = c->PropertyName;
      if (p == "localPosition.x") actual = g->transform().localPosition().x;
      else if (p == "localPosition.y") actual = g->transform().localPosition().y;
      else if (p == "localRotation.z") actual = g->transform().localRotation().z, expected = std::abs(expected);
      else if (p == "m_Color.a") actual = g->getComponent<render::SpriteRenderer>()->color().a;
      else continue;
      if (p == "localRotation.z") actual = std::abs(actual);
      EXPECT_NEAR(actual, expected, 1e-3) << c->ObjectPath << " " << p << " at key " << k;
    }
  }

  // Played through at speed 1, each event fires at its recorded time.
  engine().time().timeScale = 1;
  player.Play(true);
  const double started = engine().time().time;
  seconds(1.6);
  ASSERT_EQ(shown.probe->calls.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(shown.probe->calls[i].at - started, eventTimes[i], replay_test::kFrame + 1e-3) << i;
    EXPECT_FLOAT_EQ(shown.probe->calls[i].value, eventTimes[i]) << "the parameter is the record time";
  }
}

}  // namespace

#include "gameplay/replay_event_sink.h"
#include "hazards/bomb.h"
#include "support/stand_in_run.h"

namespace {

// A run controller whose replay events go to the manager on its object, as the game's does.
class RecordingRun : public testing_support::StandInRun, public ReplayEventSink {
 public:
  void awake() override {
    StandInRun::awake();
    ReplayEventSink::Install(this);
  }
  void onDestroy() override {
    StandInRun::onDestroy();
    if (ReplayEventSink::Current() == this) ReplayEventSink::Install(nullptr);
  }
  ReplaySystem::ReplayManager* manager() const { return gameObject().getComponent<ReplaySystem::ReplayManager>(); }
  bool IsRecording() const override { return manager() && manager()->IsRecording(); }
  float RecordTime() const override { return manager() ? manager()->RecordTime() : 0.0f; }
  void AddEvent(const std::string& path, const std::string& method, const engine::CallArg& parameter) override {
    if (ReplaySystem::ReplayManager* m = manager()) m->AddEvent(path, method, parameter);
  }
};

TEST_F(RoundTrip, AHazardEventCarriesTheRecordTimeAndPlaysAtIt) {
  ReplaySystem::ReplayManager& recorder = makeRoot();
  recorder.gameObject().addComponent<RecordingRun>();
  engine::GameObject* tnt = engine().instantiate("Hazards/TNT", &recorder.gameObject());
  ASSERT_TRUE(tnt);
  seconds(2.0);  // the engine's clock runs ahead of the recording's
  recorder.StartRecord(nullptr, 15, 0);
  seconds(1.0);
  tnt->getComponent<Bomb>()->Blow(0);
  auto replay = recorder.StopRecord();
  ASSERT_TRUE(replay);
  ASSERT_EQ(replay->Events.size(), 1u);
  const ReplayEvent& blow = *replay->Events.front();
  EXPECT_EQ(blow.MethodName, "Blow");
  EXPECT_NEAR(blow.Time, 1.0f, 0.02f);
  EXPECT_FLOAT_EQ(std::get<float>(blow.MethodParameter), blow.Time) << "record time, not engine time";
  engine().destroy(&recorder.gameObject());
  frames(1);

  // Played back (no game now): the copy at the same path blows when playback reaches the time.
  ReplaySystem::ReplayManager& player = makeRoot();
  engine::GameObject* copy = engine().instantiate("Hazards/TNT", &player.gameObject());
  frames(1);
  replay->Curves.push_back(std::make_shared<ReplayCurve>("Marker", "Transform", "localPosition.x", nullptr));
  replay->Curves.back()->Keys = {{0, 0}, {2, 0}};  // a clip long enough to pass the event
  player.SetReplay(replay);
  player.Play(false);
  seconds(blow.Time - 0.1);
  EXPECT_FALSE(copy->getComponent<Bomb>()->IsBlowed());
  seconds(0.2);
  EXPECT_TRUE(copy->getComponent<Bomb>()->IsBlowed());
}

}  // namespace
