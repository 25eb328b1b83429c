#pragma once
// The local wall clock: calendar date, weekday and time of day where the player is, to the
// millisecond. Game code reads it through wallClock(); the program may install another clock
// (GameOptions::wallClock) and tests install a ManualWallClock to set the date and time.
//
// Date arithmetic works on the calendar, not on elapsed seconds: a day later is the same time of
// day on the next date, also across a daylight-saving change (a 23- or 25-hour day).
#include <string>

namespace engine {

struct LocalDateTime {
  int year = 1970, month = 1, day = 1;  // month 1-12, day 1-31
  int hour = 0, minute = 0, second = 0;
  int millisecond = 0;  // 0-999
  int weekday = 4;      // 0 Sunday .. 6 Saturday
  int dayOfYear = 1;    // 1-366

  // The date and time with weekday and day of the year filled in. Fields out of their range
  // carry over as a calendar count does: 30 February rolls into March, second 60 into the next
  // minute, hour -1 into the day before.
  static LocalDateTime fromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                 int millisecond = 0);
  // The local time of the system's time zone at `ms` milliseconds since 1970-01-01 00:00 UTC.
  static LocalDateTime fromUnixMillis(long long ms);
  // The same time of day `days` calendar days later (earlier when negative).
  LocalDateTime plusDays(int days) const;
  // The wall-clock time `seconds` later (earlier when negative), counted on the calendar.
  LocalDateTime plusSeconds(long long seconds) const;
  // Seconds since 1970-01-01 00:00 of this local time, read as if it were UTC (for differences).
  long long secondsSinceEpoch() const;
  // "yyyyMMdd", e.g. "20260105".
  std::string yyyyMMdd() const;
};

// The weekday's English name, 0 "Sunday" .. 6 "Saturday"; "" outside the range.
const char* weekdayName(int weekday);

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual LocalDateTime now() = 0;
};

// The system's local time.
class SystemWallClock : public WallClock {
 public:
  LocalDateTime now() override;
};

// A wall clock that shows what it is told (tests).
class ManualWallClock : public WallClock {
 public:
  explicit ManualWallClock(LocalDateTime t = LocalDateTime::fromCivil(2026, 1, 5, 12)) : t_(t) {}
  LocalDateTime now() override { return t_; }
  void set(LocalDateTime t) { t_ = t; }
  void advanceDays(int days) { t_ = t_.plusDays(days); }
  void advanceSeconds(long long seconds) { t_ = t_.plusSeconds(seconds); }

 private:
  LocalDateTime t_;
};

// The clock in use: the system's unless one was installed.
WallClock& wallClock();
// Installs a clock (nullptr: back to the system's). The caller keeps it alive while installed.
void setWallClock(WallClock* clock);
// The installed clock; nullptr while the system's is in use.
WallClock* installedWallClock();

}  // namespace engine
