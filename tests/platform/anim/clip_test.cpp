#include "anim/clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/log.h"

namespace {

anim::Curve curveOf(std::initializer_list<anim::Key> keys) {
  anim::Curve c;
  for (auto& k : keys) c.addKey(k.time, k.value);
  return c;
}

TEST(Clip, LengthIsTheLatestKeyOfAnyCurve) {
  anim::Clip clip;
  EXPECT_EQ(clip.length(), 0.0f);
  clip.setCurve("a", "Transform", "localPosition.x", curveOf({{0, 0}, {1.5f, 1}}));
  clip.setCurve("b", "Transform", "localPosition.x", curveOf({{0.5f, 0}, {3, 1}}));
  clip.addEvent(10, "Late");  // events do not make a clip longer
  EXPECT_EQ(clip.length(), 3.0f);
  // The same binding again replaces its curve.
  clip.setCurve("b", "Transform", "localPosition.x", curveOf({{0, 0}, {2, 1}}));
  EXPECT_EQ(clip.curves().size(), 2u);
  EXPECT_EQ(clip.length(), 2.0f);
}

TEST(Clip, EventsKeepTimeOrderAndTheOrderAddedWithin) {
  anim::Clip clip;
  clip.addEvent(1, "b");
  clip.addEvent(0.5f, "a");
  clip.addEvent(1, "c", 2.5f);
  clip.addEvent(std::nanf(""), "bad");
  ASSERT_EQ(clip.events().size(), 3u);
  EXPECT_EQ(clip.events()[0].method, "a");
  EXPECT_EQ(clip.events()[1].method, "b");
  EXPECT_EQ(clip.events()[2].method, "c");
  EXPECT_EQ(std::get<float>(clip.events()[2].arg), 2.5f);
}

TEST(Clip, QuaternionKeysAreBroughtToOneSide) {
  // A rotation about z sampled at 170, -170 (= 190) and -150 (= 210) degrees: the recorder's
  // quaternions flip sign between the first two, and would interpolate through 0 degrees.
  auto q = [](float deg) { return std::pair{std::sin(deg * 0.00872665f), std::cos(deg * 0.00872665f)}; };
  anim::Clip clip;
  anim::Curve z, w, posX;
  float angles[] = {170, -170, -150};
  for (int i = 0; i < 3; ++i) {
    z.addKey(static_cast<float>(i), q(angles[i]).first);
    w.addKey(static_cast<float>(i), q(angles[i]).second);
    posX.addKey(static_cast<float>(i), -1);
  }
  clip.setCurve("arm", "Transform", "localRotation.z", z);
  clip.setCurve("arm", "Transform", "localRotation.w", w);
  clip.setCurve("arm", "Transform", "localPosition.x", posX);
  clip.repairQuaternionContinuity();
  const auto& rz = clip.curves()[0].curve.keys();
  const auto& rw = clip.curves()[1].curve.keys();
  for (int k = 1; k < 3; ++k) EXPECT_GT(rz[k].value * rz[k - 1].value + rw[k].value * rw[k - 1].value, 0) << k;
  EXPECT_FLOAT_EQ(rz[0].value, q(170).first);  // the first key is the reference
  EXPECT_EQ(clip.curves()[2].curve.keys()[1].value, -1.0f);  // other properties untouched
  // Halfway between the first two keys the angle is 180 degrees, not 0.
  float mz = clip.curves()[0].curve.evaluate(0.5f), mw = clip.curves()[1].curve.evaluate(0.5f);
  EXPECT_NEAR(std::fabs(2 * std::atan2(mz, mw) * 57.29578f), 180.0f, 0.5f);
}

TEST(Clip, RotationCurvesWithDifferentTimesAreLeftAsTheyAre) {
  engine::log::resetOnce();
  engine::log::Capture log;
  anim::Clip clip;
  clip.setCurve("a", "Transform", "localRotation.z", curveOf({{0, 0.7f}, {1, -0.7f}}));
  clip.setCurve("a", "Transform", "localRotation.w", curveOf({{0, 0.7f}, {2, 0.7f}}));
  clip.repairQuaternionContinuity();
  EXPECT_EQ(clip.curves()[0].curve.keys()[1].value, -0.7f);
  EXPECT_TRUE(log.contains("do not share their key times"));
}

}  // namespace
