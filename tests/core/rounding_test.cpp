/*
 * Checks how RoundToEven turns a double into an int: to the nearest value with exact halves going
 * to the even neighbour, and with defined results for input that no int can hold.
 */
#include "core/rounding.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/log.h"

namespace {

TEST(RoundToEvenTest, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    int rounded;
  };
  const Case cases[] = {
      {0.5, 0},   {1.5, 2},   {2.5, 2},   {3.5, 4},    {4.5, 4},    {5.5, 6},   {-0.5, 0},  {-1.5, -2},
      {-2.5, -2}, {2.49, 2},  {2.51, 3},  {-2.51, -3}, {7.0, 7},    {0.0, 0},   {1e-9, 0},  {4.5f, 4},
      {1234567.5, 1234568}, {1234566.5, 1234566},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundToEven(c.value), c.rounded) << c.value;
}

TEST(RoundToEvenTest, OutOfRangeSaturatesAndNotANumberGivesZero) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  EXPECT_EQ(RoundToEven(1e12), kMax);
  EXPECT_EQ(RoundToEven(-1e12), kMin);
  EXPECT_EQ(RoundToEven(std::numeric_limits<double>::infinity()), kMax);
  EXPECT_EQ(RoundToEven(-std::numeric_limits<double>::infinity()), kMin);
  // Clears the record of warnings already given, so that the single warning expected below can
  // appear.
  engine::log::resetOnce();
  engine::log::Capture log;
  EXPECT_EQ(RoundToEven(std::numeric_limits<double>::quiet_NaN()), 0);
  // The second call gives 0 again but must not log again.
  EXPECT_EQ(RoundToEven(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(log.count(engine::log::Level::Warn), 1);
}

}  // namespace
