#include "anim/smooth_damp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(SmoothDamp, ConvergesWithoutOvershootAtAnyFrameRate) {
  for (float dt : {1 / 120.0f, 1 / 60.0f, 1 / 15.0f, 0.25f}) {
    float x = 0, v = 0;
    float prev = x;
    for (float t = 0; t < 5; t += dt) {
      x = anim::smoothDamp(x, 10, v, 1, anim::kNoSpeedLimit, dt);
      EXPECT_LE(x, 10.0f) << "dt " << dt;
      EXPECT_GE(x, prev) << "dt " << dt;
      prev = x;
    }
    EXPECT_NEAR(x, 10.0f, 0.01f) << "dt " << dt;
  }
}

TEST(SmoothDamp, TheSmoothTimeSetsThePace) {
  // A critically damped spring with w = 2 / T covers 1 - 3 e^-2 (about 59 %) in T seconds.
  float x = 0, v = 0;
  for (int i = 0; i < 60; ++i) x = anim::smoothDamp(x, 1, v, 1, anim::kNoSpeedLimit, 1 / 60.0f);
  EXPECT_NEAR(x, 1 - 3 * std::exp(-2.0f), 0.01f);
}

TEST(SmoothDamp, MaxSpeedCapsTheSpeed) {
  float x = 0, v = 0;
  for (int i = 0; i < 30; ++i) {
    float before = x;
    x = anim::smoothDamp(x, 100, v, 0.5f, 2, 1 / 60.0f);
    EXPECT_LE((x - before) * 60, 2.0f + 1e-3f);
  }
}

TEST(SmoothDamp, ZeroDeltaTimeChangesNothing) {
  float v = 3;
  EXPECT_EQ(anim::smoothDamp(5, 10, v, 1, anim::kNoSpeedLimit, 0), 5.0f);
  EXPECT_EQ(v, 3.0f);
  // Also at the target, where the overshoot guard would divide by the delta time.
  v = 0;
  float at = anim::smoothDamp(10, 10, v, 1, anim::kNoSpeedLimit, 0);
  EXPECT_EQ(at, 10.0f);
  EXPECT_EQ(v, 0.0f);
  engine::Vec3 vel{1, 2, 3};
  engine::Vec3 p = anim::smoothDamp(engine::Vec3{1, 1, 1}, engine::Vec3{1, 1, 1}, vel, 1, anim::kNoSpeedLimit, 0);
  EXPECT_EQ(p, (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(vel, (engine::Vec3{1, 2, 3}));
}

TEST(SmoothDamp, NumbersThatAreNotNumbersAreSkipped) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  float v = 0;
  EXPECT_EQ(anim::smoothDamp(1, nan, v, 1, 5, 0.1f), 1.0f);
  EXPECT_EQ(anim::smoothDamp(1, 2, v, nan, 5, 0.1f), 1.0f);
  EXPECT_EQ(v, 0.0f);
  float x = anim::smoothDamp(1, 2, v, 0, 5, 0.1f);  // zero smooth time: as fast as allowed, still finite
  EXPECT_TRUE(std::isfinite(x));
}

TEST(SmoothDamp, VectorsGlideAlongTheLineToTheTarget) {
  engine::Vec2 p{0, 0}, v{};
  engine::Vec2 target{3, 4};
  for (int i = 0; i < 600; ++i) {
    p = anim::smoothDamp(p, target, v, 0.5f, anim::kNoSpeedLimit, 1 / 60.0f);
    EXPECT_NEAR(p.x * 4, p.y * 3, 1e-3f);  // on the line
    EXPECT_LE(p.length(), 5.0f + 1e-4f);   // never past the target
  }
  EXPECT_NEAR(distance(p, target), 0.0f, 1e-3f);
  // The speed cap applies to the vector's length.
  engine::Vec3 q{}, w{};
  engine::Vec3 before = q;
  q = anim::smoothDamp(q, engine::Vec3{0, 100, 0}, w, 0.1f, 6, 0.1f);
  EXPECT_LE((q - before).length(), 0.6f + 1e-4f);
}

}  // namespace
