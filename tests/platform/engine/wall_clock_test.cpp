// The local wall clock's calendar: weekdays, days of the year, day steps over month and year
// ends, carries of the time of day, milliseconds, local time across daylight-saving changes, the
// stored date text, and the clock a test installs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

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

TEST(WallClock, TimeOfDayCarriesIntoTheDate) {
  struct Case {
    const char* what;
    LocalDateTime t;
    const char* ymd;
    int hms;  // hhmmss
    int ms;
  } cases[] = {
      {"second 60", LocalDateTime::fromCivil(2026, 12, 31, 23, 59, 60), "20270101", 0, 0},
      {"1000 ms", LocalDateTime::fromCivil(2026, 1, 5, 10, 0, 59, 1000), "20260105", 100100, 0},
      {"hour -1", LocalDateTime::fromCivil(2026, 3, 1, -1, 30), "20260228", 233000, 0},
      {"a day and a half later", LocalDateTime::fromCivil(2026, 1, 5, 14, 47, 54, 250).plusSeconds(129600), "20260107",
       24754, 250},
      {"a second earlier over new year", LocalDateTime::fromCivil(2026, 1, 1).plusSeconds(-1), "20251231", 235959, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.t.yyyyMMdd(), c.ymd) << c.what;
    EXPECT_EQ(c.t.hour * 10000 + c.t.minute * 100 + c.t.second, c.hms) << c.what;
    EXPECT_EQ(c.t.millisecond, c.ms) << c.what;
  }
  EXPECT_EQ(LocalDateTime::fromCivil(2026, 1, 1).plusSeconds(-1).weekday, 3);  // 31 December 2025, a Wednesday
}

// Local time in a zone with daylight saving (central Europe's rule, as a POSIX zone text, so no
// zone database is needed); the zone is put back afterwards.
struct DaylightSavingZone : ::testing::Test {
  std::optional<std::string> old;
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) old = tz;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }
  void TearDown() override {
    if (old) setenv("TZ", old->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
};

TEST_F(DaylightSavingZone, LocalTimeFollowsTheZoneAndDaysStayCalendarDays) {
  // 2026-03-29 00:30:00.125 UTC is 01:30 winter time; an hour later the clocks have jumped to 03:30.
  const long long before = 1774744200125LL;
  LocalDateTime a = LocalDateTime::fromUnixMillis(before);
  LocalDateTime b = LocalDateTime::fromUnixMillis(before + 3'600'000);
  EXPECT_EQ(a.yyyyMMdd(), "20260329");
  EXPECT_EQ(a.hour * 100 + a.minute, 130);
  EXPECT_EQ(a.millisecond, 125);
  EXPECT_EQ(a.weekday, 0);
  EXPECT_EQ(b.hour * 100 + b.minute, 330);
  // A day after 12:00 on the 28th is 12:00 on the 29th, though that day is 23 hours long.
  LocalDateTime noon = LocalDateTime::fromUnixMillis(before - 13 * 3'600'000LL - 30 * 60'000LL);
  EXPECT_EQ(noon.hour, 12);
  EXPECT_EQ(noon.plusDays(1).yyyyMMdd(), "20260329");
  EXPECT_EQ(noon.plusDays(1).hour, 12);
  // Autumn: 2026-10-25 00:30 UTC is 02:30 summer time, 01:30 UTC is 02:30 winter time.
  EXPECT_EQ(LocalDateTime::fromUnixMillis(1792888200000LL).hour, 2);
  EXPECT_EQ(LocalDateTime::fromUnixMillis(1792891800000LL).hour, 2);
  // Before 1970 too.
  LocalDateTime early = LocalDateTime::fromUnixMillis(-1);
  EXPECT_EQ(early.yyyyMMdd(), "19700101");
  EXPECT_EQ(early.hour * 10000 + early.minute * 100 + early.second, 5959);
  EXPECT_EQ(early.millisecond, 999);
}

TEST(WallClock, AnInstalledClockIsReadUntilRemoved) {
  engine::ManualWallClock manual(LocalDateTime::fromCivil(2030, 6, 1));
  engine::setWallClock(&manual);
  EXPECT_EQ(engine::wallClock().now().yyyyMMdd(), "20300601");
  manual.advanceDays(1);
  EXPECT_EQ(engine::wallClock().now().yyyyMMdd(), "20300602");
  EXPECT_EQ(engine::installedWallClock(), &manual);
  engine::setWallClock(nullptr);
  EXPECT_EQ(engine::installedWallClock(), nullptr);
  EXPECT_GE(engine::wallClock().now().year, 2024);
}

}  // namespace
