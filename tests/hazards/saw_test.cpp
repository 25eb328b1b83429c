// Saws: push and twist signs by spin and normal, damage per step with the goal counted once, a
// crate pushed but not hurt by a moving saw, sound pitch by spin, the active sound's least time,
// the moving saw's path and the rolling saw's push toward the doll.
#include "hazard_fixture.h"
#include "hazards/saw.h"
#include "hazards/saw_moving.h"
#include "hazards/saw_rolling.h"
#include "gameplay/time_scale_depended_audio.h"
#include "audio/audio_source.h"

namespace hazard_test {
namespace {

// Hands built contacts straight to the saws' collision callbacks, so that speed, point and normal
// are known numbers and no real collision is needed. Hits, goal progress and the computed push are
// read as soon as a callback returns, while the touched body's velocity and twist show after the
// next physics step. Timing tests instead advance the clock by 0.02 s steps and read positions or
// recorded sound events.
class SawTest : public HazardTest {};

// One row of the sign table. With t = (normal.y, -normal.x), a negative spin pushes along -t, and
// a zero or positive spin along +t. Zero is a case of its own, as it pushes like a positive spin
// but twists like a negative one.
struct PushCase {
  float spin;
  Vec2 normal;
  Vec2 push;     // _tempForce
  float torque;  // sign of the twist
};

class SawPushTest : public SawTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(SawPushTest, PushesAlongTheRimAndTwists) {
  const PushCase& c = GetParam();
  auto& saw = on<Saw>("saw", {0, 0}, false);
  saw.SetRotateSpeed(c.spin);
  DollPart& part = limb("spine1", {0, 1});
  steps(1);
  auto* body = part.gameObject().getComponent<physics::Body>();
  saw.onCollisionEnter(contact(part.gameObject(), {10, 0}, {0, 0.5f}, c.normal));
  EXPECT_NEAR(saw.TempForce().x, c.push.x, 1e-3);
  EXPECT_NEAR(saw.TempForce().y, c.push.y, 1e-3);
  steps(1);
  EXPECT_EQ(body->angularVelocity() > 0, c.torque > 0);
}

INSTANTIATE_TEST_SUITE_P(Signs, SawPushTest,
                         ::testing::Values(PushCase{-1200, {0, 1}, {-100, 0}, +1},  // t = (1, 0), along -t
                                           PushCase{1200, {0, 1}, {100, 0}, -1},
                                           PushCase{0, {0, 1}, {100, 0}, +1},
                                           PushCase{-1200, {1, 0}, {0, 100}, +1}),  // t = (0, -1)
                         [](const auto& p) {
                           std::string spin = p.param.spin < 0 ? "Clockwise" : p.param.spin > 0 ? "Anticlockwise" : "Still";
                           return spin + (p.param.normal.x != 0 ? "SideNormal" : "UpNormal");
                         });

TEST_F(SawTest, LimbTakesSpeedPlusLeastDamageEveryStepAndTheGoalCountsOnce) {
  startGame(GoalType::Saws);
  Doll& d = doll({0, 10});
  auto& saw = on<Saw>("saw", {0, 0}, false);
  steps(1);
  engine::GameObject& spine = *d.Dolls.front();
  auto touch = contact(spine, {10, 0}, {0, 0.5f});
  saw.onCollisionEnter(touch);
  saw.onCollisionStay(touch);
  saw.onCollisionStay(touch);
  EXPECT_EQ(damagesOf("spine1"), (std::vector<int>{30, 30, 30}));  // 10 x 1 + MinDamage 20
  EXPECT_EQ(goalProgress(), 1);
  EXPECT_FLOAT_EQ(hits.front().blood, 3);
}

TEST_F(SawTest, ContinuingContactWaitsWhileTheGameIsPaused) {
  auto& saw = on<Saw>("saw", {0, 0}, false);
  DollPart& part = limb("head", {0, 1});
  steps(1);
  engine().time().timeScale = 0;
  saw.onCollisionStay(contact(part.gameObject(), {10, 0}));
  EXPECT_TRUE(hits.empty());
  // Pausing drops the continued contact but not the entry; the stay goes first so that an empty
  // list proves it was dropped.
  saw.onCollisionEnter(contact(part.gameObject(), {10, 0}));
  EXPECT_EQ(hits.size(), 1u) << "the first step of a contact is not skipped";
}

TEST_F(SawTest, FixedSawLeavesACrateAloneAndAMovingSawPushesIt) {
  auto& saw = on<Saw>("saw", {0, 0}, false);
  auto& moving = on<SawMoving>("moving", {0, 0}, false);
  auto& crate = circleBody("crate", {0, 1});
  steps(1);
  auto* body = crate.getComponent<physics::Body>();
  // The fixed saw goes first, while the crate is at rest: after the moving saw's push the crate
  // would keep its speed and the zero checks could not hold.
  saw.onCollisionEnter(contact(crate, {10, 0}, {0, 0.5f}));
  steps(1);
  EXPECT_FLOAT_EQ(body->velocity().x, 0);
  EXPECT_FLOAT_EQ(body->angularVelocity(), 0);
  moving.onCollisionEnter(contact(crate, {10, 0}, {0, 0.5f}));
  steps(1);
  EXPECT_LT(body->velocity().x, 0) << "pushed along -t";
  EXPECT_GT(body->angularVelocity(), 0) << "twisted";
  EXPECT_TRUE(hits.empty()) << "a crate is never hurt";
}

TEST_F(SawTest, SoundPitchFollowsTheSpin) {
  auto& g = engine().createObject("saw");
  g.addComponent<audio::AudioSource>();
  auto& audio = g.addComponent<TimeScaleDependedAudio>();
  auto& saw = g.addComponent<Saw>();
  // The turning rows lie on 0.5 + |spin| / 2400, so 600 gives 0.75 and -1200 gives 1; a still saw
  // has pitch 0 instead of the 0.5 that line would give.
  for (auto [spin, pitch] : {std::pair{0.0f, 0.0f}, {600.0f, 0.75f}, {-1200.0f, 1.0f}, {2400.0f, 1.5f}}) {
    saw.SetRotateSpeed(spin);
    steps(1);
    EXPECT_FLOAT_EQ(audio.Pitch, pitch) << spin;
  }
}

TEST_F(SawTest, ActiveSoundPlaysAtLeastItsLeastTime) {
  startGame();
  auto& saw = on<Saw>("saw", {0, 0}, false);
  steps(40);  // the idle sound has started
  // Dropping the idle event of the start-up steps lets the count of 0 below speak for the calls
  // that follow.
  game().events.clear();
  saw.PlayActive();
  steps(2);
  saw.PlayActive();  // 0.04 s later: still within 0.1 s
  saw.PlayIdle();    // likewise
  EXPECT_EQ(game().count(SawBlade::kPlayActiveEvent), 1);
  EXPECT_EQ(game().count(SawBlade::kPlayIdleEvent), 0);
  steps(5);
  EXPECT_EQ(game().count(SawBlade::kPlayIdleEvent), 1) << "back to idle when the time runs out";
}

TEST_F(SawTest, MovingSawPingPongsBetweenItsEnds) {
  auto& saw = on<SawMoving>("moving", {0, 0}, false);
  saw.pos1 = {0, 0, 0};
  saw.pos2 = {4, 0, 0};
  // One way takes 0.5 s, so the saw covers 8 units a second, or 0.16 a step; the tolerance of 0.25
  // forgives one step of lag but not two.
  seconds(0.25);
  EXPECT_NEAR(saw.transform().position().x, 2, 0.25);
  seconds(0.25);
  EXPECT_NEAR(saw.transform().position().x, 4, 0.25);
  seconds(0.5);
  EXPECT_NEAR(saw.transform().position().x, 0, 0.25);
}

TEST_F(SawTest, RollingSawIsPushedTowardTheDollOnLayerEight) {
  startGame();
  doll({10, 5});
  auto& g = circleBody("rolling", {0, 0});
  auto& saw = g.addComponent<SawRolling>();
  saw._force = 500;
  auto& floor = engine().createObject("floor");
  floor.setLayer(8);
  floor.transform().setPosition(Vec3{0, -5, 0});
  floor.addComponent<physics::BoxCollider>();
  auto& wall = engine().createObject("wall");
  steps(1);
  // The doll stands at x = 10, to the right of the saw, so a push toward it gives a positive x.
  // The wall's contact comes first, while the saw is still at rest.
  saw.onCollisionEnter(contact(wall, {0, 0}));
  steps(1);
  EXPECT_FLOAT_EQ(g.getComponent<physics::Body>()->velocity().x, 0) << "not layer 8";
  saw.onCollisionEnter(contact(floor, {0, 0}));
  steps(1);
  EXPECT_TRUE(saw._isRight);
  EXPECT_GT(g.getComponent<physics::Body>()->velocity().x, 0);
  // The saw's object is destroyed during the wait, which would leave the reference g dangling; the
  // handle turns false instead.
  engine::Handle<engine::GameObject> handle(&g);
  seconds(10.1);
  EXPECT_FALSE(handle) << "gone within 10 s";
}

}  // namespace
}  // namespace hazard_test
