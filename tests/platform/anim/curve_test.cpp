/*
 * Pins down how anim::Curve interpolates: exact at its keys, monotone between them, flat at
 * extrema and constant outside the key range. Curves are built through curveOf(), then sampled
 * densely with evaluate() or inspected with tangent(). kWavy is shared by several tests and holds
 * a peak, a valley and a plateau, so changing one of its keys also changes the indices and limits
 * those tests expect.
 */
#include "anim/curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/log.h"

namespace {

// The result of addKey() is ignored, so a refused key would vanish silently; pass finite keys with
// distinct times.
anim::Curve curveOf(const std::vector<anim::Key>& keys) {
  anim::Curve c;
  for (auto& k : keys) c.addKey(k.time, k.value);
  return c;
}

const std::vector<anim::Key> kWavy = {{0, 1}, {0.3f, 4}, {0.5f, -2}, {1.1f, -2.5f}, {1.2f, 7}, {2, 7}, {2.5f, 0}};

TEST(Curve, PassesExactlyThroughItsKeys) {
  auto c = curveOf(kWavy);
  for (auto& k : kWavy) EXPECT_EQ(c.evaluate(k.time), k.value) << "at " << k.time;
}

TEST(Curve, ReproducesLinearDataOnUnevenSpacing) {
  auto c = curveOf({{0, 1}, {0.1f, 1.3f}, {0.7f, 3.1f}, {0.75f, 3.25f}, {2, 7}});  // v = 1 + 3t
  for (int i = 0; i <= 200; ++i) {
    float t = i * 0.01f;
    EXPECT_NEAR(c.evaluate(t), 1 + 3 * t, 1e-5f) << "at " << t;
  }
}

TEST(Curve, NeverOvershootsMonotoneData) {
  // Steep and shallow steps mixed: a plain Catmull-Rom curve overshoots here.
  const std::vector<anim::Key> rising = {{0, 0}, {1, 0.1f}, {1.2f, 5}, {3, 5.2f}, {3.1f, 9}, {5, 9}};
  auto c = curveOf(rising);
  float last = c.evaluate(0);
  for (int i = 0; i <= 5000; ++i) {
    float t = i * 0.001f;
    float v = c.evaluate(t);
    EXPECT_GE(v, last - 1e-5f) << "falls at " << t;  // float rounding near 9 only
    last = v;
    // upper_bound finds the first key later than t, so the segment runs from the key before it up
    // to that key. For t = 1.1 these are the keys at 1 and 1.2, and v must lie between 0.1 and 5.
    // At t = 5 no later key exists and the check is skipped.
    auto next = std::upper_bound(rising.begin(), rising.end(), t, [](float x, const anim::Key& k) { return x < k.time; });
    if (next != rising.begin() && next != rising.end()) {
      EXPECT_GE(v, std::prev(next)->value - 1e-5f) << "below its segment at " << t;
      EXPECT_LE(v, next->value + 1e-5f) << "above its segment at " << t;
    }
  }
}

TEST(Curve, IsFlatAtExtremaAndStaysInsideThem) {
  auto c = curveOf(kWavy);
  EXPECT_EQ(c.tangent(1), 0.0f);  // peak 4
  EXPECT_EQ(c.tangent(3), 0.0f);  // valley -2.5
  EXPECT_EQ(c.tangent(5), 0.0f);  // plateau edge 7 -> 7 -> 0
  for (int i = 0; i <= 250; ++i) {
    float v = c.evaluate(i * 0.01f);
    EXPECT_LE(v, 7.0f + 1e-5f);
    EXPECT_GE(v, -2.5f - 1e-5f);
  }
  EXPECT_FLOAT_EQ(c.evaluate(1.6f), 7.0f);  // a flat pair of keys stays flat between them
}

TEST(Curve, HoldsTheEndValuesOutsideItsKeys) {
  auto c = curveOf(kWavy);
  EXPECT_EQ(c.evaluate(-5), 1.0f);
  EXPECT_EQ(c.evaluate(99), 0.0f);
  // NaN compares false with every key time, yet the result must be defined: the first key's value.
  EXPECT_EQ(c.evaluate(std::numeric_limits<float>::quiet_NaN()), 1.0f);
  EXPECT_EQ(curveOf({}).evaluate(1), 0.0f);
  EXPECT_EQ(curveOf({{2, 5}}).evaluate(0), 5.0f);
  EXPECT_EQ(curveOf({{2, 5}}).evaluate(3), 5.0f);
}

TEST(Curve, KeysSortByTimeAndASecondKeyAtATimeIsDropped) {
  engine::log::resetOnce();
  engine::log::Capture log;
  anim::Curve c;
  EXPECT_TRUE(c.addKey(1, 10));
  EXPECT_TRUE(c.addKey(0, 0));
  EXPECT_FALSE(c.addKey(1, 99));  // the first value stays
  EXPECT_TRUE(c.addKey(0.5f, 5));
  EXPECT_FALSE(c.addKey(std::numeric_limits<float>::quiet_NaN(), 1));
  EXPECT_FALSE(c.addKey(2, std::numeric_limits<float>::infinity()));
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c.keys()[0].time, 0.0f);
  EXPECT_EQ(c.keys()[2].value, 10.0f);
  EXPECT_EQ(c.evaluate(1), 10.0f);
  // Three keys were refused above, but only one warning may be logged.
  EXPECT_EQ(log.count(engine::log::Level::Warn), 1);
}

TEST(Curve, ChangingAValueReshapesTheCurve) {
  auto c = curveOf({{0, 0}, {1, 1}, {2, 2}});
  EXPECT_NEAR(c.evaluate(1.5f), 1.5f, 1e-6f);
  c.setValue(1, 3);  // now a peak: flat there
  EXPECT_EQ(c.tangent(1), 0.0f);
  EXPECT_EQ(c.evaluate(1), 3.0f);
}

}  // namespace
