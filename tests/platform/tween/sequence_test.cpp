// Sequences: layout of appended, joined and inserted tweens, callbacks, loops and jumps.
#include <string>
#include <vector>

#include "tween_fixture.h"

namespace tween_test {
namespace {

using tween::Ease;
using tween::LoopKind;
using tween::Target;

// Collects the callbacks of named steps in one list, so a test can check the order of a whole
// sequence with one comparison. The write counts of the Values tell a step that has not begun from
// one that wrote an unchanged number.
class SequenceTest : public TweenTest {
 protected:
  std::vector<std::string> events;
  Value a, b, c, d;

  // Two steps on the same Value share both target and property, which is what replacement goes by.
  // The callbacks keep name as a bare pointer, so pass string literals.
  tween::Tween step(Value& v, const char* name, float end, float duration) {
    return tween::to<float>(Target(&v, "v"), v.get(), v.set(), end, duration)
        .setEase(Ease::Linear)
        .onStart([this, name] { events.push_back(std::string(name) + " start"); })
        .onComplete([this, name] { events.push_back(std::string(name) + " end"); });
  }
  // a: 0 -> 1 over [0, 0.5]; d: 0 -> 1 over [0.25, 0.5]; "cb" at 0.75;
  // b: 1 -> 0 over [0.75, 1.25] (from a's value); c: 0 -> 2 over [0.75, 1.25].
  tween::Sequence build() {
    // join starts a step together with the one appended before it, so c runs beside b. insert
    // takes a time from the start and pushes nothing back: d ends at 0.5, within the span of a,
    // and the length stays 0.5 + 0.25 + 0.5 = 1.25.
    return tween::sequence()
        .append(step(a, "a", 1, 0.5f))
        .appendInterval(0.25f)
        .appendCallback([this] { events.push_back("cb"); })
        .append(step(b, "b", 0, 0.5f))
        .join(step(c, "c", 2, 0.5f))
        .insert(0.25f, step(d, "d", 1, 0.25f))
        .onComplete([this] { events.push_back("sequence end"); });
  }
  // Steps that end at the same moment report in the order they were added: a before d at 0.5, b
  // before c at 1.25.
  const std::vector<std::string> kOrder = {"a start", "d start", "a end", "d end", "cb",
                                           "b start", "c start", "b end", "c end", "sequence end"};
};

TEST_F(SequenceTest, PlaysItsStepsAtTheirTimes) {
  // b runs to 0, so it must start elsewhere for the half-way value of 0.5 to show.
  b.v = 1;
  auto seq = build();
  EXPECT_FLOAT_EQ(seq.span(), 1.25f);
  frames(4);  // 0.5 s
  EXPECT_FLOAT_EQ(a.v, 1.0f);
  EXPECT_FLOAT_EQ(d.v, 1.0f);
  EXPECT_EQ(b.writes, 0);  // not reached yet
  frames(4);  // 1.0 s
  EXPECT_FLOAT_EQ(b.v, 0.5f);
  EXPECT_FLOAT_EQ(c.v, 1.0f);
  frames(2);
  EXPECT_FLOAT_EQ(b.v, 0.0f);
  EXPECT_FLOAT_EQ(c.v, 2.0f);
  EXPECT_EQ(events, kOrder);
  EXPECT_FALSE(seq.isActive());
}

TEST_F(SequenceTest, OneLongFrameFiresEverythingOnceInOrder) {
  b.v = 1;
  build().setUpdate(tween::UpdateKind::RealTime);  // a game-time frame is capped at a third of a second
  engine.runFrame(3.0);
  // The same list as with small frames: starts and ends that the long frame jumps over are still
  // reported, in order of time.
  EXPECT_EQ(events, kOrder);
  EXPECT_FLOAT_EQ(a.v, 1.0f);
  EXPECT_FLOAT_EQ(b.v, 0.0f);
  EXPECT_FLOAT_EQ(c.v, 2.0f);
}

TEST_F(SequenceTest, PingPongRunsBackAndFiresCallbacksBothWays) {
  int marks = 0;
  tween::sequence()
      .append(step(a, "a", 1, 0.5f))
      .appendCallback([&] { ++marks; })
      .append(step(b, "b", 1, 0.5f))
      .setLoops(2, LoopKind::PingPong);
  frames(8);  // forward leg done
  EXPECT_FLOAT_EQ(a.v, 1.0f);
  EXPECT_FLOAT_EQ(b.v, 1.0f);
  EXPECT_EQ(marks, 1);
  frames(2);  // 0.25 s back
  // The way back begins with b, so a still holds 1 until b has returned to 0.
  EXPECT_FLOAT_EQ(b.v, 0.5f);
  EXPECT_FLOAT_EQ(a.v, 1.0f);
  frames(6);
  EXPECT_FLOAT_EQ(a.v, 0.0f);
  EXPECT_FLOAT_EQ(b.v, 0.0f);
  EXPECT_EQ(marks, 2);
}

TEST_F(SequenceTest, RestartLoopsReplayTheCallbacks) {
  int marks = 0, completes = 0;
  tween::sequence()
      .appendCallback([&] { ++marks; })
      .append(step(a, "a", 1, 0.25f))
      .setLoops(3)
      .onComplete([&] { ++completes; });
  frames(1);
  EXPECT_FLOAT_EQ(a.v, 0.5f);
  frames(2);  // 0.375 s: second loop, half way
  EXPECT_FLOAT_EQ(a.v, 0.5f);
  // The callback sits at time 0 of the loop, so it has fired once for each of the two loops begun.
  EXPECT_EQ(marks, 2);
  frames(10);
  EXPECT_EQ(marks, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_FLOAT_EQ(a.v, 1.0f);
}

TEST_F(SequenceTest, DelayAndUpdateKindApplyToTheWhole) {
  // Stops game time, so the child can move only if it follows the update kind of its sequence.
  engine.time().timeScale = 0;
  tween::sequence()
      .append(tween::to<float>(&a, a.get(), a.set(), 1.0f, 0.25f).setEase(Ease::Linear))
      .setDelay(0.25f)
      .setUpdate(tween::UpdateKind::RealTime);
  frames(2);
  // The first write is the start value, so a has been written once and is still 0.
  EXPECT_EQ(a.writes, 1);  // began at 0.25 s, at the child's start
  frames(2);
  EXPECT_FLOAT_EQ(a.v, 1.0f);
}

TEST_F(SequenceTest, KillByTargetReachesIntoSequences) {
  int marks = 0;
  auto seq = tween::sequence()
                 .append(tween::to<float>(&a, a.get(), a.set(), 1.0f, 0.5f))
                 .join(tween::to<float>(&b, b.get(), b.set(), 1.0f, 0.5f))
                 .appendCallback([&] { ++marks; });
  frames(1);
  EXPECT_TRUE(tween::isTweening(&a));
  // Counts the one matching child; the sequence has no target of its own and lives on.
  EXPECT_EQ(tween::kill(&a), 1);
  int writes = a.writes;
  frames(8);
  EXPECT_EQ(a.writes, writes);     // the killed child is skipped
  EXPECT_FLOAT_EQ(b.v, 1.0f);      // the rest plays on
  EXPECT_EQ(marks, 1);
  EXPECT_FALSE(seq.isActive());
}

TEST_F(SequenceTest, ASequenceTargetKillsTheWholeSequence) {
  // The address of key serves only as an identity; nothing animates it.
  int key = 0, marks = 0;
  tween::sequence(&key).append(step(a, "a", 1, 0.5f)).appendCallback([&] { ++marks; });
  frames(1);
  EXPECT_TRUE(tween::isTweening(&key));
  EXPECT_EQ(tween::kill(&key), 1);
  frames(8);
  EXPECT_EQ(marks, 0);
  // There is no "a end", since a kill does not complete the steps inside.
  EXPECT_EQ(events, (std::vector<std::string>{"a start"}));
}

TEST_F(SequenceTest, StepsOnTheSamePropertyDoNotReplaceEachOther) {
  // Slide in, hold, slide on: both steps animate the same property of one target.
  auto seq = tween::sequence()
                 .append(step(a, "in", 1, 0.25f))
                 .appendInterval(0.25f)
                 .append(step(a, "out", 3, 0.25f));
  frames(6);
  EXPECT_FLOAT_EQ(a.v, 3.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"in start", "in end", "out start", "out end"}));
  // A tween outside the sequence still replaces a step inside it.
  Value e;
  tween::sequence().append(step(e, "inner", 1, 1.0f));
  frames(1);
  tween::to<float>(Target(&e, "v"), e.get(), e.set(), -1.0f, 0.25f).setEase(Ease::Linear);
  // The new tween is done after two frames; two more would show the inner step writing again if it
  // were still alive.
  frames(4);
  EXPECT_FLOAT_EQ(e.v, -1.0f);
}

TEST_F(SequenceTest, BuildingIsRefusedOnceBegunAndForRunningTweens) {
  engine::log::Capture log;
  auto running = tween::to<float>(&a, a.get(), a.set(), 1.0f, 1.0f);
  frames(1);
  auto seq = tween::sequence().append(running);  // already running: refused
  EXPECT_FLOAT_EQ(seq.span(), 0.0f);
  seq.appendInterval(1.0f);
  frames(1);
  seq.appendInterval(1.0f);  // begun: refused
  // Only the interval added before the first frame counts, so the span is 1 and not 2.
  EXPECT_FLOAT_EQ(seq.span(), 1.0f);
  EXPECT_EQ(log.count(engine::log::Level::Warn), 2);
  EXPECT_TRUE(running.isActive());  // still a top-level tween
}

TEST_F(SequenceTest, PrependedIntervalMovesEverythingLater) {
  tween::sequence()
      .append(tween::to<float>(&a, a.get(), a.set(), 1.0f, 0.25f).setEase(Ease::Linear))
      .prependInterval(0.25f);
  frames(1);
  // At 0.125 s the step still waits behind the 0.25 s interval; without it there would be a write
  // by now.
  EXPECT_EQ(a.writes, 0);
  frames(3);
  EXPECT_FLOAT_EQ(a.v, 1.0f);
}

}  // namespace
}  // namespace tween_test
