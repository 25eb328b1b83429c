#pragma once
// The local wall clock: calendar date, weekday and time of day where the player is. Game code
// reads it through wallClock(); tests install a ManualWallClock to set the date and time.
#include <string>

namespace engine {

struct LocalDateTime {
  int year = 1970, month = 1, day = 1;  // month 1-12, day 1-31
  int hour = 0, minute = 0, second = 0;
  int weekday = 4;    // 0 Sunday .. 6 Saturday
  int dayOfYear = 1;  // 1-366

  // The date and time with weekday and day of the year filled in; an invalid date (30 February)
  // rolls over into the next month, as a calendar count does.
  static LocalDateTime fromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // The same time of day `days` calendar days later (earlier when negative).
  LocalDateTime plusDays(int days) const;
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

 private:
  LocalDateTime t_;
};

// The clock in use: the system's unless one was installed.
WallClock& wallClock();
// Installs a clock (nullptr: back to the system's). The caller keeps it alive while installed.
void setWallClock(WallClock* clock);

}  // namespace engine
