// The local wall clock's calendar: weekdays, days of the year, day steps over month and year
// ends, the stored date text, and the clock a test installs.
#include <gtest/gtest.h>

#include "engine/wall_clock.h"

namespace {

using engine::LocalDateTime;

TEST(WallClock, CalendarFieldsOfKnownDates) {
  struct Case {
    int y, m, d;
    int weekday, dayOfYear;
    const char* ymd;
  } cases[] = {
      {2026, 1, 5, 1, 5, "20260105"},      // a Monday
      {2024, 12, 31, 2, 366, "20241231"},  // leap year's last day, a Tuesday
      {2026, 2, 29, 0, 60, "20260301"},    // no 29 February: rolls into March, a Sunday
      {2000, 1, 1, 6, 1, "20000101"},      // a Saturday
  };
  for (const Case& c : cases) {
    LocalDateTime t = LocalDateTime::fromCivil(c.y, c.m, c.d, 14, 47, 54);
    EXPECT_EQ(t.weekday, c.weekday) << c.ymd;
    EXPECT_EQ(t.dayOfYear, c.dayOfYear) << c.ymd;
    EXPECT_EQ(t.yyyyMMdd(), c.ymd);
    EXPECT_EQ(t.hour * 10000 + t.minute * 100 + t.second, 144754);
  }
  EXPECT_STREQ(engine::weekdayName(1), "Monday");
  EXPECT_STREQ(engine::weekdayName(0), "Sunday");
  EXPECT_STREQ(engine::weekdayName(7), "");
}

TEST(WallClock, DaysStepOverMonthAndYearEndsBothWays) {
  LocalDateTime t = LocalDateTime::fromCivil(2025, 12, 30, 9);
  EXPECT_EQ(t.plusDays(3).yyyyMMdd(), "20260102");
  EXPECT_EQ(t.plusDays(3).dayOfYear, 2);
  EXPECT_EQ(t.plusDays(-30).yyyyMMdd(), "20251130");
  EXPECT_EQ(t.plusDays(1).secondsSinceEpoch() - t.secondsSinceEpoch(), 86400);
  EXPECT_EQ(LocalDateTime::fromCivil(1970, 1, 2).secondsSinceEpoch(), 86400);
}

TEST(WallClock, AnInstalledClockIsReadUntilRemoved) {
  engine::ManualWallClock manual(LocalDateTime::fromCivil(2030, 6, 1));
  engine::setWallClock(&manual);
  EXPECT_EQ(engine::wallClock().now().yyyyMMdd(), "20300601");
  manual.advanceDays(1);
  EXPECT_EQ(engine::wallClock().now().yyyyMMdd(), "20300602");
  engine::setWallClock(nullptr);
  EXPECT_GE(engine::wallClock().now().year, 2024);
}

}  // namespace
