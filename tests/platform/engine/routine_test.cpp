/*
 * Checks when a coroutine started on a component resumes and what ends it early. Routines write to
 * a log passed by reference; a test starts one with startRoutine, advances the engine and reads
 * the log in between. The waits differ in what they count: scaled game time, real time, physics
 * steps, frames or a predicate. The later tests stop routines before their wait is over and look
 * for the missing "end".
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A component whose routines append what happened to a shared list.
struct Host : Component {};

// The coroutine keeps only a reference to log across its waits, so the vector must live until the
// routine has ended or been dropped.
Routine waitGame(std::vector<std::string>& log, float s) {
  log.push_back("begin");
  co_await wait::Seconds{s};
  log.push_back("end");
}
Routine waitReal(std::vector<std::string>& log, float s) {
  co_await wait::RealSeconds{s};
  log.push_back("end");
}
Routine waitSteps(std::vector<std::string>& log, int n) {
  for (int i = 0; i < n; ++i) co_await wait::FixedStep{};
  log.push_back("end");
}
Routine waitEndOfFrame(std::vector<std::string>& log, const Engine& e, std::vector<int64_t>& frames) {
  co_await wait::EndOfFrame{};
  frames.push_back(e.time().frameCount);
  co_await wait::EndOfFrame{};
  frames.push_back(e.time().frameCount);
  log.push_back("end");
}

struct RoutineTest : ::testing::Test {
  Engine engine{EngineConfig{.resourcesDir = "/nonexistent"}};
  Host* host = nullptr;
  std::vector<std::string> log;
  void SetUp() override { host = &engine.createObject("host").addComponent<Host>(); }
  // Runs frames until the routine logged "end"; returns the elapsed real time.
  double runUntilEnd(double limit) {
    double t = 0;
    // Time moves in whole frames, so the result can lie up to a frame past the true end. A routine
    // that never ends gives about limit, which then fails the caller's comparison.
    while (t < limit && (log.empty() || log.back() != "end")) {
      engine.runFrame(kFrame);
      t += kFrame;
    }
    return t;
  }
};

}  // namespace

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWait) {
  host->startRoutine(waitGame(log, 1.0f));
  ASSERT_EQ(log, std::vector<std::string>{"begin"});
}

TEST_F(RoutineTest, SecondsFollowGameTimeAndTheTimeScale) {
  struct Case {
    float scale;
    float wait;
    double expected;  // real seconds
  };
  for (Case c : {Case{1.0f, 1.0f, 1.0}, Case{0.5f, 1.0f, 2.0}, Case{2.0f, 1.0f, 0.5}, Case{0.2f, 0.5f, 2.5}}) {
    log.clear();
    engine.time().timeScale = c.scale;
    host->startRoutine(waitGame(log, c.wait));
    double t = runUntilEnd(10);
    EXPECT_NEAR(t, c.expected, 2 * kFrame) << "scale " << c.scale;
  }
}

TEST_F(RoutineTest, GameSecondsStandStillAtTimeScaleZeroWhileRealSecondsGoOn) {
  engine.time().timeScale = 0;
  std::vector<std::string> realLog;
  host->startRoutine(waitGame(log, 0.5f));
  host->startRoutine(waitReal(realLog, 0.5f));
  engine.runSeconds(2.0);
  EXPECT_EQ(log, std::vector<std::string>{"begin"});
  EXPECT_EQ(realLog, std::vector<std::string>{"end"});
  engine.time().timeScale = 1;
  engine.runSeconds(0.6);
  EXPECT_EQ(log.back(), "end");
}

TEST_F(RoutineTest, ZeroSecondsYieldsExactlyOneFrame) {
  host->startRoutine(waitGame(log, 0.0f));
  EXPECT_EQ(log.back(), "begin");
  engine.runFrame(kFrame);
  EXPECT_EQ(log.back(), "end");
}

TEST_F(RoutineTest, FixedStepWaitsCountPhysicsStepsAndNoneHappenAtScaleZero) {
  host->startRoutine(waitSteps(log, 5));
  engine.time().timeScale = 0;
  engine.runSeconds(1.0);
  EXPECT_TRUE(log.empty());
  engine.time().timeScale = 1;
  // 5 steps of 0.02 s = 0.1 s of game time.
  double t = runUntilEnd(2);
  EXPECT_NEAR(t, 0.1, 2 * kFrame);
  // t is a sum of rounded 1/60ths, so t / 0.02 can fall just below a whole number; adding 1e-6
  // keeps the cast from turning 4.9999999 into 4. Steps taken during the second at scale 0 would
  // break this equality.
  EXPECT_EQ(engine.time().stepCount, static_cast<int64_t>(t / 0.02 + 1e-6));
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameThenTheNext) {
  std::vector<int64_t> frames;
  engine.runFrame(kFrame);  // frame 1
  // Started between frames: the first wait ends at the end of the coming frame 2.
  host->startRoutine(waitEndOfFrame(log, engine, frames));
  // These are frames 2, 3 and 4: the wait begun at the end of frame 2 is not met until the end of
  // frame 3.
  engine.runFrames(3);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0], 2);
  EXPECT_EQ(frames[1], 3);
}

TEST_F(RoutineTest, UntilWaitsForThePredicate) {
  bool open = false;
  // What the coroutine uses comes in as parameters, since captures would live in the lambda object
  // and not in the coroutine's own state.
  auto r = [](std::vector<std::string>& l, bool& flag) -> Routine {
    co_await wait::Until{[&flag] { return flag; }};
    l.push_back("end");
  };
  host->startRoutine(r(log, open));
  engine.runFrames(10);
  EXPECT_TRUE(log.empty());
  open = true;
  engine.runFrame(kFrame);
  EXPECT_EQ(log.back(), "end");
}

TEST_F(RoutineTest, AwaitingAnotherRoutineWaitsForItsEnd) {
  auto outer = [](std::vector<std::string>& l) -> Routine {
    l.push_back("outer");
    co_await waitGame(l, 0.5f);
    l.push_back("after");
  };
  host->startRoutine(outer(log));
  // The awaited routine also starts at once, so its "begin" is there before the first frame.
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "begin"}));
  engine.runSeconds(0.3);
  EXPECT_EQ(log.size(), 2u);
  engine.runSeconds(0.3);
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "begin", "end", "after"}));
}

TEST_F(RoutineTest, StopByHandleAndStoppingItselfEndTheRoutine) {
  RoutineHandle h = host->startRoutine(waitGame(log, 0.5f));
  EXPECT_TRUE(engine.routines().running(h));
  host->stopRoutine(h);
  engine.runSeconds(1.0);
  EXPECT_EQ(log, std::vector<std::string>{"begin"});

  // The routine takes self by reference because startRoutine returns the handle only after the
  // body has reached its first wait; the NextFrame wait lets the assignment happen before me is
  // read.
  RoutineHandle self;
  auto stopper = [](Host& owner, RoutineHandle& me, std::vector<std::string>& l) -> Routine {
    co_await wait::NextFrame{};
    owner.stopRoutine(me);
    // Stopping itself does not cut the body off here: it runs on to the next co_await and is not
    // resumed from there.
    l.push_back("stopped");
    co_await wait::NextFrame{};
    l.push_back("never");
  };
  self = host->startRoutine(stopper(*host, self, log));
  engine.runFrames(5);
  EXPECT_EQ(log.back(), "stopped");
}

TEST_F(RoutineTest, DestroyedOwnerEndsItsRoutinesAndItsHandleReadsGone) {
  Handle<Host> handle(host);
  Handle<GameObject> object(&host->gameObject());
  host->startRoutine(waitGame(log, 0.5f));
  engine.destroy(&host->gameObject());
  EXPECT_FALSE(handle);
  EXPECT_FALSE(object);
  engine.runSeconds(1.0);
  EXPECT_EQ(log, std::vector<std::string>{"begin"});
  EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheOwnerStopsItsRoutines) {
  host->startRoutine(waitGame(log, 0.2f));
  host->gameObject().setActive(false);
  engine.runSeconds(0.5);
  // Reactivating does not bring the routine back: 0.5 s is longer than its 0.2 s wait, yet no
  // "end" is logged.
  host->gameObject().setActive(true);
  engine.runSeconds(0.5);
  EXPECT_EQ(log, std::vector<std::string>{"begin"});
  // An inactive owner cannot start one.
  host->gameObject().setActive(false);
  EXPECT_FALSE(host->startRoutine(waitGame(log, 0.1f)));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
  auto thrower = []() -> Routine {
    // Waiting first makes the throw happen inside a frame rather than inside startRoutine.
    co_await wait::NextFrame{};
    throw std::runtime_error("boom");
  };
  host->startRoutine(thrower());
  host->startRoutine(waitGame(log, 0.1f));
  engine.runSeconds(0.3);
  EXPECT_EQ(log.back(), "end");
}
