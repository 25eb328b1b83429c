// Value tweens: timing, loops, callbacks, update kinds, replacement and kills.
#include <cmath>
#include <limits>
#include <vector>

#include "tween/transform_tweens.h"
#include "tween_fixture.h"

namespace tween_test {
namespace {

using tween::Ease;
using tween::Target;
using tween::LoopKind;
using tween::UpdateKind;

TEST_F(TweenTest, RunsFromTheCurrentValueToTheEndAndCompletesOnce) {
  Value x{2};
  int completes = 0, updates = 0;
  auto t = tween::to<float>(&x, x.get(), x.set(), 10.0f, 1.0f)
               .setEase(Ease::Linear)
               .onUpdate([&] { ++updates; })
               .onComplete([&] { ++completes; });
  frames(4);  // 0.5 s
  // Half of the way from 2 to 10: 2 + 8 * 0.5 = 6.
  EXPECT_FLOAT_EQ(x.v, 6.0f);
  EXPECT_TRUE(t.isActive());
  frames(4);
  EXPECT_FLOAT_EQ(x.v, 10.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(updates, 8);
  EXPECT_FALSE(t.isActive());
  frames(4);
  EXPECT_EQ(completes, 1);
  // One write for each 0.125 s frame of the 1 s run, and none in the four frames after the end.
  EXPECT_EQ(x.writes, 8);
  EXPECT_EQ(tweens.count(), 0);
}

TEST_F(TweenTest, TheEaseShapesTheValue) {
  Value x;
  tween::to<float>(&x, x.get(), x.set(), 1.0f, 1.0f).setEase(Ease::QuadIn);
  frames(2);  // t = 0.25
  EXPECT_FLOAT_EQ(x.v, 0.0625f);
  Value y;
  tween::to<float>(&y, y.get(), y.set(), 1.0f, 1.0f);  // the default ease is quadratic out
  frames(2);
  // Quadratic out at t = 0.25: 1 - 0.75 * 0.75 = 0.4375.
  EXPECT_FLOAT_EQ(y.v, 0.4375f);
}

TEST_F(TweenTest, DelayThenStartCallbackThenValues) {
  Value x{1};
  int starts = 0;
  float valueAtStart = -1;
  tween::to<float>(&x, x.get(), x.set(), 3.0f, 0.5f)
      .setEase(Ease::Linear)
      .setDelay(0.5f)
      .onStart([&] {
        ++starts;
        // onStart comes before the first write, so this reads the value that the tween starts
        // from.
        valueAtStart = x.v;
      });
  frames(3);  // 0.375 s: still waiting, nothing written
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(x.writes, 0);
  x.v = 2;    // changed during the delay: the tween starts from here
  frames(1);  // 0.5 s: begins
  EXPECT_EQ(starts, 1);
  EXPECT_FLOAT_EQ(valueAtStart, 2.0f);
  // The run is 0 s old on this frame, so the value is still the start value.
  EXPECT_FLOAT_EQ(x.v, 2.0f);
  frames(2);
  EXPECT_FLOAT_EQ(x.v, 2.5f);
  frames(2);
  EXPECT_FLOAT_EQ(x.v, 3.0f);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, PingPongLoopsCountOneWayEach) {
  struct Case {
    int loops;
    float end;
    int turns;
  };
  // Each loop is one leg. An even count ends back at 0 and an odd one at 1, with one turn fewer
  // than there are legs.
  for (Case c : {Case{2, 0.0f, 1}, Case{3, 1.0f, 2}, Case{4, 0.0f, 3}}) {
    Value x;
    int completes = 0;
    tween::to<float>(&x, x.get(), x.set(), 1.0f, 0.5f)
        .setEase(Ease::Linear)
        .setLoops(c.loops, LoopKind::PingPong)
        .onComplete([&] { ++completes; });
    std::vector<float> seen;
    // A leg of 0.5 s takes four frames; the four extra ones show that the value rests after the
    // end.
    for (int i = 0; i < 4 * c.loops + 4; ++i) {
      engine.runFrame(0.125);
      seen.push_back(x.v);
    }
    int turns = 0;
    // A turn is a place where two neighbouring changes have opposite signs. The flat tail gives a
    // product of 0 and is not counted.
    for (size_t i = 2; i < seen.size(); ++i)
      if ((seen[i] - seen[i - 1]) * (seen[i - 1] - seen[i - 2]) < 0) ++turns;
    EXPECT_EQ(turns, c.turns) << c.loops << " loops";
    EXPECT_FLOAT_EQ(x.v, c.end) << c.loops << " loops";
    EXPECT_EQ(completes, 1) << c.loops << " loops";
  }
}

TEST_F(TweenTest, RestartLoopsJumpBackToTheStart) {
  Value x;
  int completes = 0;
  tween::to<float>(&x, x.get(), x.set(), 1.0f, 0.5f)
      .setEase(Ease::Linear)
      .setLoops(2)
      .onComplete([&] { ++completes; });
  frames(3);  // 0.375 s
  EXPECT_FLOAT_EQ(x.v, 0.75f);
  frames(2);  // 0.625 s: second loop, a quarter in
  EXPECT_FLOAT_EQ(x.v, 0.25f);
  frames(3);
  // At 1.0 s both loops are over, and the value stays on the end instead of jumping back to 0
  // again.
  EXPECT_FLOAT_EQ(x.v, 1.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
  Value x;
  int completes = 0;
  auto t = tween::to<float>(&x, x.get(), x.set(), 1.0f, 0.5f)
               .setEase(Ease::QuadIn)
               .setLoops(-1, LoopKind::PingPong)
               .onComplete([&] { ++completes; });
  // At 0.5 s a leg this is 50 legs, enough to show that -1 is not taken as a small count.
  frames(200);  // 25 s
  EXPECT_TRUE(t.isActive());
  EXPECT_GE(x.v, 0.0f);
  EXPECT_LE(x.v, 1.0f);
  t.kill();
  EXPECT_FALSE(t.isActive());
  // A plain kill stops the tween where it is and does not count as completing.
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, KillByTargetRunsNoCallbacks) {
  Value x, other;
  int calls = 0;
  tween::to<float>(&x, x.get(), x.set(), 1.0f, 1.0f)
      .onUpdate([&] { ++calls; })
      .onComplete([&] { ++calls; });
  // This one is still in its delay when the kill comes, so the count of 2 below shows that waiting
  // tweens are killed as well.
  tween::to<float>(Target(&x, "second"), x.get(), x.set(), 1.0f, 1.0f).setDelay(0.5f).onStart([&] { ++calls; });
  tween::to<float>(&other, other.get(), other.set(), 1.0f, 1.0f);
  frames(2);
  int callsBefore = calls, writesBefore = x.writes;
  float valueBefore = x.v;
  EXPECT_TRUE(tween::isTweening(&x));
  EXPECT_EQ(tween::kill(&x), 2);
  frames(10);
  EXPECT_EQ(calls, callsBefore);
  EXPECT_EQ(x.writes, writesBefore);
  EXPECT_FLOAT_EQ(x.v, valueBefore);
  EXPECT_FALSE(tween::isTweening(&x));
  EXPECT_FLOAT_EQ(other.v, 1.0f);  // another target is untouched
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  Value x;
  int starts = 0, completes = 0;
  tween::to<float>(&x, x.get(), x.set(), 5.0f, 1.0f)
      .setDelay(1.0f)
      .onStart([&] { ++starts; })
      .onComplete([&] { ++completes; });
  frames(1);
  // Killed at 0.125 s, well inside the 1 s delay. Completing skips the rest of the wait, yet
  // onStart and onComplete still run once each.
  EXPECT_EQ(tween::kill(&x, true), 1);
  EXPECT_FLOAT_EQ(x.v, 5.0f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(completes, 1);
  frames(20);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, KillByPropertyLeavesTheTargetsOtherTweens) {
  Value x, y;
  tween::to<float>(Target(&x, "x"), x.get(), x.set(), 1.0f, 1.0f);
  // Writes y but names x as its target, so the two tweens differ only in their property.
  tween::to<float>(Target(&x, "y"), y.get(), y.set(), 1.0f, 1.0f);
  EXPECT_TRUE(tween::isTweening(&x, "x"));
  EXPECT_EQ(tween::killProperty(&x, "x"), 1);
  EXPECT_FALSE(tween::isTweening(&x, "x"));
  EXPECT_TRUE(tween::isTweening(&x, "y"));
  frames(8);
  EXPECT_FLOAT_EQ(y.v, 1.0f);
}

TEST_F(TweenTest, IsTweeningWhileWaitingAndNotAfterTheEnd) {
  Value x;
  tween::to<float>(&x, x.get(), x.set(), 1.0f, 0.25f).setDelay(0.5f);
  EXPECT_TRUE(tween::isTweening(&x));
  frames(2);
  EXPECT_TRUE(tween::isTweening(&x));
  // 0.75 s in all, which is the delay of 0.5 s plus the run of 0.25 s.
  frames(4);
  EXPECT_FALSE(tween::isTweening(&x));
}

TEST_F(TweenTest, UpdateKindsFollowTheirClocks) {
  // With game time stopped, the three kinds can be told apart by which values move.
  engine.time().timeScale = 0;
  Value game, real, step;
  tween::to<float>(&game, game.get(), game.set(), 1.0f, 0.5f).setEase(Ease::Linear);
  tween::to<float>(&real, real.get(), real.set(), 1.0f, 0.5f).setEase(Ease::Linear).setUpdate(UpdateKind::RealTime);
  tween::to<float>(&step, step.get(), step.set(), 1.0f, 0.5f).setEase(Ease::Linear).setUpdate(UpdateKind::PhysicsStep);
  frames(2);  // paused: only real time moves
  EXPECT_FLOAT_EQ(real.v, 0.5f);
  EXPECT_EQ(game.writes, 0);
  EXPECT_EQ(step.writes, 0);
  frames(2);
  EXPECT_FLOAT_EQ(real.v, 1.0f);

  engine.time().timeScale = 0.5f;
  frames(2);  // 0.25 s real = 0.125 s game
  // 0.125 s of game time in a run of 0.5 s is a quarter.
  EXPECT_FLOAT_EQ(game.v, 0.25f);
  // Physics-step tweens move by whole steps of 0.02 s: 6 steps so far.
  EXPECT_EQ(engine.time().stepCount, 6);
  // Six whole steps make 0.12 s, so this tween is at 0.24 while the game-time one is at 0.25. The
  // remaining 0.005 s is not enough for another step.
  EXPECT_NEAR(step.v, 6 * 0.02f / 0.5f, 1e-5f);
  EXPECT_EQ(step.writes, 6);
}

TEST_F(TweenTest, ANewTweenOnTheSamePropertyReplacesTheOld) {
  Value x;
  int oldCompletes = 0;
  auto a = tween::to<float>(Target(&x, "v"), x.get(), x.set(), 10.0f, 1.0f).onComplete([&] { ++oldCompletes; });
  frames(2);
  auto b = tween::to<float>(Target(&x, "v"), x.get(), x.set(), -5.0f, 0.5f).setEase(Ease::Linear);
  frames(1);
  // The old tween ends when the new one begins, not when the new one is made.
  EXPECT_FALSE(a.isActive());
  EXPECT_TRUE(b.isActive());
  frames(3);
  EXPECT_FLOAT_EQ(x.v, -5.0f);
  // Being replaced is not completing, so the old callback stays silent.
  EXPECT_EQ(oldCompletes, 0);
}

TEST_F(TweenTest, ReplacementWaitsForTheNewTweenToBegin) {
  Value x;
  auto a = tween::to<float>(Target(&x, "v"), x.get(), x.set(), 1.0f, 1.0f).setEase(Ease::Linear);
  auto b = tween::to<float>(Target(&x, "v"), x.get(), x.set(), 0.0f, 0.25f).setDelay(0.5f);
  frames(3);
  EXPECT_TRUE(a.isActive());
  // The linear value of a after 0.375 s, untouched by b, which is still in its delay.
  EXPECT_FLOAT_EQ(x.v, 0.375f);
  frames(1);  // b begins at 0.5 s
  EXPECT_FALSE(a.isActive());
  frames(2);
  EXPECT_FLOAT_EQ(x.v, 0.0f);
}

TEST_F(TweenTest, OtherPropertiesOrNoPropertyOrReplacementOffKeepBoth) {
  Value x, y;
  auto a = tween::to<float>(Target(&x, "x"), x.get(), x.set(), 1.0f, 1.0f);
  auto b = tween::to<float>(Target(&x, "y"), y.get(), y.set(), 1.0f, 1.0f);
  auto c = tween::to<float>(&x, x.get(), x.set(), 1.0f, 1.0f);  // no property: replaces nothing
  frames(1);
  EXPECT_TRUE(a.isActive() && b.isActive() && c.isActive());

  // With replacement on, d would end a, since both name the same target and property.
  tweens.setReplaceSameProperty(false);
  auto d = tween::to<float>(Target(&x, "x"), x.get(), x.set(), 1.0f, 1.0f);
  frames(1);
  EXPECT_TRUE(a.isActive() && d.isActive());
}

TEST_F(TweenTest, FromJumpsToTheStartAndRunsBack) {
  Value x{4};
  // The 4 read from the getter becomes the end of the run, and the 0 passed in becomes its start.
  tween::from<float>(&x, x.get(), x.set(), 0.0f, 0.5f).setEase(Ease::Linear).setDelay(0.25f);
  EXPECT_FLOAT_EQ(x.v, 0.0f);  // at once, before the delay
  frames(4);                   // 0.25 s into the run
  EXPECT_FLOAT_EQ(x.v, 2.0f);
  frames(2);
  EXPECT_FLOAT_EQ(x.v, 4.0f);
}

TEST_F(TweenTest, FromToAndRelativeEnds) {
  Value a, b{3};
  // Takes no getter, as the start is given and nothing has to be read.
  tween::fromTo<float>(&a, a.set(), 2.0f, 4.0f, 0.5f).setEase(Ease::Linear);
  // Relative makes the 5 an offset from the start: the end is 3 + 5 = 8, and half way is 5.5.
  tween::to<float>(&b, b.get(), b.set(), 5.0f, 0.5f).setEase(Ease::Linear).setRelative();
  frames(2);
  EXPECT_FLOAT_EQ(a.v, 3.0f);
  EXPECT_FLOAT_EQ(b.v, 5.5f);
  frames(2);
  EXPECT_FLOAT_EQ(a.v, 4.0f);
  EXPECT_FLOAT_EQ(b.v, 8.0f);
}

TEST_F(TweenTest, VectorAndColourValues) {
  engine::Vec3 p{};
  engine::Color c = engine::Color::clear();
  tween::to<engine::Vec3>(&p, [&] { return p; }, [&](const engine::Vec3& v) { p = v; }, engine::Vec3{2, 4, 6}, 0.5f)
      .setEase(Ease::Linear);
  tween::to<engine::Color>(&c, [&] { return c; }, [&](const engine::Color& v) { c = v; }, engine::Color::white(), 0.5f)
      .setEase(Ease::Linear);
  frames(2);
  // Exact comparison works because one half and these products have exact binary forms.
  EXPECT_EQ(p, (engine::Vec3{1, 2, 3}));
  EXPECT_EQ(c, (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(TweenTest, ACallbackMayChainTheNextTween) {
  Value x;
  tween::to<float>(Target(&x, "v"), x.get(), x.set(), 1.0f, 0.25f).setEase(Ease::Linear).onComplete([&] {
    // Made while the manager is still updating the first tween, on the same target and property.
    // It must survive that tween's end and start from the 1 it left.
    tween::to<float>(Target(&x, "v"), x.get(), x.set(), 0.0f, 0.25f).setEase(Ease::Linear);
  });
  frames(2);
  EXPECT_FLOAT_EQ(x.v, 1.0f);
  // This is the chained tween already, as the first one ended on this frame.
  EXPECT_TRUE(tween::isTweening(&x));
  frames(2);
  EXPECT_FLOAT_EQ(x.v, 0.0f);
  EXPECT_FALSE(tween::isTweening(&x));
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTween) {
  Value x;
  int completes = 0;
  tween::Tween t;
  // The callback holds t by reference and runs only during a later frame, when the assignment is
  // done and t names this tween.
  t = tween::to<float>(&x, x.get(), x.set(), 1.0f, 1.0f).onStart([&] { t.kill(); }).onComplete([&] { ++completes; });
  frames(10);
  // The kill takes effect at once: the tween does not even write its start value.
  EXPECT_EQ(x.writes, 0);
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, NumbersThatAreNotNumbersMakeNoTween) {
  engine::log::Capture log;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Value x{1};
  // A NaN end or duration is refused here, at creation, so the handle is dead from the start.
  auto a = tween::to<float>(&x, x.get(), x.set(), nan, 1.0f);
  auto b = tween::to<float>(&x, x.get(), x.set(), 2.0f, nan);
  EXPECT_FALSE(a.isActive());
  EXPECT_FALSE(b.isActive());
  // A getter that reads NaN stops the tween when it begins.
  auto c = tween::to<float>(&x, [] { return std::numeric_limits<float>::quiet_NaN(); }, x.set(), 2.0f, 1.0f);
  auto d = tween::to<float>(&x, x.get(), x.set(), 2.0f, 1.0f).setDelay(nan);
  frames(10);
  EXPECT_FALSE(c.isActive());
  EXPECT_FLOAT_EQ(x.v, 2.0f);  // d ran without the bad delay
  EXPECT_EQ(log.count(engine::log::Level::Warn), 3);
}

TEST_F(TweenTest, ZeroDurationCompletesAtTheFirstUpdate) {
  Value x;
  int completes = 0;
  // Endless loops of no length would never finish, so a zero duration overrides the loop count and
  // the tween completes once.
  tween::to<float>(&x, x.get(), x.set(), 7.0f, 0.0f).setLoops(-1).onComplete([&] { ++completes; });
  frames(1);
  EXPECT_FLOAT_EQ(x.v, 7.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, WithoutAManagerTweensDoNothing) {
  engine::log::Capture log;
  Value x;
  {
    tween::Tweens second(engine);  // the newest manager is the current one
    EXPECT_EQ(tween::Tweens::current(), &second);
  }
  // The fixture's own manager still exists, but it does not become current again when the newer
  // one goes away.
  EXPECT_EQ(tween::Tweens::current(), nullptr);
  auto t = tween::to<float>(&x, x.get(), x.set(), 1.0f, 0.25f);
  EXPECT_FALSE(t.isActive());
  t.setEase(Ease::Linear).setDelay(1).kill();  // a dead handle ignores everything
  EXPECT_TRUE(log.contains("no tween manager"));
}

}  // namespace
}  // namespace tween_test

namespace tween_test {
namespace {

// A wheel spun by several whole turns: the angle runs straight to the absolute end, through
// every turn, instead of the short way round.
TEST_F(TweenTest, ARotationRunsPastWholeTurnsToItsAbsoluteAngle) {
  engine::GameObject& wheel = engine.createObject("Wheel");
  wheel.transform().setLocalAngle(-45);
  // The end is 1665, so the wheel turns through 1710 degrees. The short way from -45 would be only
  // 90 degrees back, as 1665 points the same way as -135.
  tween::rotateLocal(wheel.transform(), 5 * 360 - 90 - 45, 1.0f).setEase(tween::Ease::Linear);
  frames(4);
  // Half way is -45 + 1710 / 2 = 810, well beyond a full turn.
  EXPECT_FLOAT_EQ(wheel.transform().localAngle(), (-45 + 1665) / 2.0f);
  frames(4);
  // The angle reads back as 1665, not folded into one turn.
  EXPECT_FLOAT_EQ(wheel.transform().localAngle(), 1665);
}

}  // namespace
}  // namespace tween_test
