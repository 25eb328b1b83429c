/*
 * Checks tween::evaluate, which turns a time from 0 to 1 into progress along a curve. A table pins
 * single points of the common curves, a sweep over the enum pins both ends and bad input, and the
 * last tests sample the back and flash curves, which take an extra parameter.
 */
#include "tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using tween::Ease;

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// Hand-computed values of the standard formulas (back overshoot 1.70158).
TEST(Ease, StandardCurvesAtFixedPoints) {
  // QuadInOut at 0.25 is 2 * 0.25 * 0.25 = 0.125. The back curves leave the range 0 to 1: BackIn
  // at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975.
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 0.25f},       {Ease::QuadIn, 0.25f, 0.0625f},
      {Ease::QuadOut, 0.25f, 0.4375f},    {Ease::QuadInOut, 0.25f, 0.125f},
      {Ease::QuadInOut, 0.75f, 0.875f},   {Ease::CubicIn, 0.5f, 0.125f},
      {Ease::CubicOut, 0.5f, 0.875f},     {Ease::CubicInOut, 0.25f, 0.0625f},
      {Ease::CubicInOut, 0.75f, 0.9375f}, {Ease::QuartIn, 0.5f, 0.0625f},
      {Ease::QuartOut, 0.5f, 0.9375f},    {Ease::QuartInOut, 0.25f, 0.03125f},
      {Ease::ExpoIn, 0.5f, 0.03125f},     {Ease::ExpoOut, 0.5f, 0.96875f},
      {Ease::ExpoInOut, 0.25f, 0.015625f}, {Ease::ExpoInOut, 0.75f, 0.984375f},
      {Ease::BackIn, 0.5f, -0.0876975f},  {Ease::BackOut, 0.5f, 1.0876975f},
      {Ease::BackInOut, 0.25f, -0.0996818f}, {Ease::BackInOut, 0.75f, 1.0996818f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(tween::evaluate(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, so it relies on values without gaps and on FlashInOut being the
  // last; a curve added after it would not be tested.
  for (int e = 0; e <= static_cast<int>(Ease::FlashInOut); ++e) {
    auto ease = static_cast<Ease>(e);
    EXPECT_EQ(tween::evaluate(ease, 0), 0.0f) << e;
    EXPECT_EQ(tween::evaluate(ease, 1), 1.0f) << e;
    EXPECT_EQ(tween::evaluate(ease, -3), 0.0f) << e;  // clamped
    EXPECT_EQ(tween::evaluate(ease, 7), 1.0f) << e;
    // NaN fails every ordered comparison, so clamping by comparison alone might let it through.
    EXPECT_EQ(tween::evaluate(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f) << e;
  }
}

TEST(Ease, BackOutOvershootsByAboutTenPercentAndParamScalesIt) {
  float peak = 0, peakStrong = 0;
  for (int i = 0; i <= 1000; ++i) {
    // The peak lies near t = 0.58; steps of 0.001 come close enough to it for the tolerance below.
    peak = std::max(peak, tween::evaluate(Ease::BackOut, i / 1000.0f));
    peakStrong = std::max(peakStrong, tween::evaluate(Ease::BackOut, i / 1000.0f, 3.0f));
  }
  EXPECT_NEAR(peak, 1.0998f, 1e-3f);
  EXPECT_GT(peakStrong, peak);
}

TEST(Ease, FlashBlinksAndSettlesOnTheEnd) {
  // Three blinks: up to 1 at 0.2, down to 0 at 0.4, up at 0.6, down at 0.8, up at 1.
  EXPECT_NEAR(tween::evaluate(Ease::Flash, 0.2f), 1.0f, 1e-5f);
  EXPECT_NEAR(tween::evaluate(Ease::Flash, 0.4f), 0.0f, 1e-5f);
  EXPECT_NEAR(tween::evaluate(Ease::Flash, 0.6f), 1.0f, 1e-5f);
  // "In" blinks grow, "out" blinks calm down: the dips fill in toward the end.
  EXPECT_NEAR(tween::evaluate(Ease::FlashIn, 0.2f), 0.2f, 1e-5f);
  // Plain Flash is 0 here; FlashOut fills the dip up to 0.8, just as FlashIn lowers the first peak
  // from 1 to 0.2.
  EXPECT_NEAR(tween::evaluate(Ease::FlashOut, 0.8f), 0.8f, 1e-5f);
  // The blink count is the parameter: one blink is a plain rise.
  EXPECT_NEAR(tween::evaluate(Ease::Flash, 0.3f, 1), 0.3f, 1e-5f);
  // Checks only the range of FlashInOut, not its shape.
  for (int i = 0; i <= 100; ++i) {
    float v = tween::evaluate(Ease::FlashInOut, i / 100.0f);
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
  }
}

}  // namespace
