#include <gtest/gtest.h>

#include <vector>

#include "render/frame_pacer.h"

namespace {

// A clock the test moves; sleeping moves it too.
struct FakeTime {
  double now = 100;
  std::vector<double> sleeps;
  render::FramePacer pacer(int fps) {
    return render::FramePacer(
        fps, [this] { return now; },
        [this](double s) {
          sleeps.push_back(s);
          now += s;
        });
  }
};

TEST(FramePacer, SleepsTheRestOfEachFrame) {
  FakeTime t;
  auto pacer = t.pacer(60);
  pacer.wait();  // the first frame starts the schedule
  EXPECT_TRUE(t.sleeps.empty());
  for (double work : {0.004, 0.010, 0.016}) {
    double start = t.now;
    t.now += work;
    pacer.wait();
    ASSERT_FALSE(t.sleeps.empty());
    EXPECT_NEAR(t.now - start, 1.0 / 60, 1e-9) << work;
  }
}

TEST(FramePacer, ALateFrameStartsANewScheduleInsteadOfRushing) {
  FakeTime t;
  auto pacer = t.pacer(60);
  pacer.wait();
  t.now += 0.2;  // a long hitch
  pacer.wait();
  size_t sleeps = t.sleeps.size();
  EXPECT_EQ(sleeps, 0u);
  double start = t.now;
  t.now += 0.001;
  pacer.wait();
  EXPECT_NEAR(t.now - start, 1.0 / 60, 1e-9);  // a full frame, not a short catch-up one
}

TEST(FramePacer, ZeroRateDoesNotPace) {
  FakeTime t;
  auto pacer = t.pacer(0);
  for (int i = 0; i < 3; ++i) pacer.wait();
  EXPECT_TRUE(t.sleeps.empty());
}

}  // namespace
