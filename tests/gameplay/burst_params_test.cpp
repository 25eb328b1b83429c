// The burst texts of replay events: written the same in every locale, read tolerantly.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "engine/log.h"
#include "gameplay/burst_params.h"

using engine::Vec3;

TEST(BurstParamsTest, WrittenWithADotWhateverTheLocale) {
  std::string before = std::setlocale(LC_ALL, nullptr);
  // A locale with a decimal comma, where the machine has one.
  bool comma = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
  std::vector<Vec3> points = {{1.5f, -2.25f, 0}, {3, 4, 0.5f}};
  EXPECT_EQ(burst_params::Format(0.125f, points), "0.125_1.5;-2.25;0_3;4;0.5");
  std::setlocale(LC_ALL, before.c_str());
  if (!comma) GTEST_LOG_(INFO) << "no decimal-comma locale here; checked in the current one";
}

TEST(BurstParamsTest, ReadBackExactly) {
  std::vector<Vec3> points = {{0.1f, 1e-7f, -123456.7f}};
  auto burst = burst_params::Parse(burst_params::Format(3.3333333f, points));
  ASSERT_TRUE(burst);
  EXPECT_EQ(burst->strength, 3.3333333f);
  EXPECT_EQ(burst->points, points);
}

TEST(BurstParamsTest, TolerantReading) {
  struct Case {
    const char* text;
    bool usable;
    float strength;
    size_t points;
  } cases[] = {
      {"2_1;2;3", true, 2, 1},
      {" 2 _ 1 ; 2 ; 3 ", true, 2, 1},       // blanks
      {"1,5_1,5;2;3", true, 1.5f, 1},        // decimal commas from another locale
      {"+2_1;2;3_4;5;6", true, 2, 2},
      {"2_1;2", true, 2, 0},                 // a short point is left out
      {"2_1;2;3;4", true, 2, 1},             // extra coordinates are ignored
      {"2__1;2;3", true, 2, 1},              // an empty piece is left out
      {"2_nan;1;1_inf;1;1_1;x;1", true, 2, 0},
      {"2_1e999;0;0", true, 2, 0},           // overflows to infinity
      {"", false, 0, 0},
      {"   ", false, 0, 0},
      {"nan_1;2;3", false, 0, 0},
      {"abc", false, 0, 0},
      {"_1;2;3", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto burst = burst_params::Parse(c.text);
    ASSERT_EQ(burst.has_value(), c.usable);
    if (!burst) continue;
    EXPECT_FLOAT_EQ(burst->strength, c.strength);
    EXPECT_EQ(burst->points.size(), c.points);
  }
}

TEST(BurstParamsTest, ABrokenTextIsLoggedOnce) {
  engine::log::resetOnce();
  engine::log::Capture log;
  burst_params::Parse("x_1;2;3");
  burst_params::Parse("y_1;2;3");
  EXPECT_EQ(log.countContaining("burst text"), 1);
}
