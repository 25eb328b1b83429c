/*
 * Converts between Unix milliseconds, calendar fields and second counts. fromCivil does the
 * carrying: plusDays and plusSeconds hand it sums that may be out of range, and it works out
 * weekday and day of year afresh. wallClock() chooses between the installed clock and the
 * system's.
 */
#include "engine/wall_clock.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

namespace engine {

namespace {

WallClock* installed = nullptr;

}  // namespace

LocalDateTime LocalDateTime::fromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  using namespace std::chrono;
  // The time of day in milliseconds; whole days beyond it carry into the date.
  constexpr long long kDayMs = 86'400'000;
  long long ms = ((static_cast<long long>(hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
  // Rounds down, where plain division would round toward zero. Hour -1 gives ms = -3,600,000 and
  // carry -1; the next line then leaves 82,800,000, which is 23:00 on the day before.
  long long carry = ms >= 0 ? ms / kDayMs : -((-ms + kDayMs - 1) / kDayMs);
  ms -= carry * kDayMs;
  // Normalise month overflow first, then let the day count carry the rest.
  year_month ym = std::chrono::year{year} / std::chrono::month{1} + months{month - 1};
  // Counting from the first of the month lets any day number carry: 30 February 2026 is 29 days
  // after the 1st, so 2 March.
  sys_days d = sys_days{ym / 1} + days{day - 1 + carry};
  year_month_day ymd{d};
  LocalDateTime t;
  t.year = static_cast<int>(ymd.year());
  t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  t.hour = static_cast<int>(ms / 3'600'000);
  t.minute = static_cast<int>(ms / 60'000 % 60);
  t.second = static_cast<int>(ms / 1000 % 60);
  t.millisecond = static_cast<int>(ms % 1000);
  t.weekday = static_cast<int>(std::chrono::weekday{d}.c_encoding());
  t.dayOfYear = static_cast<int>((d - sys_days{ymd.year() / std::chrono::month{1} / 1}).count()) + 1;
  return t;
}

LocalDateTime LocalDateTime::fromUnixMillis(long long ms) {
  // Rounds down too, so the remainder passed on as milliseconds stays 0-999: ms -1 gives secs -1
  // and 999.
  long long secs = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
  std::time_t t = static_cast<std::time_t>(secs);
  std::tm local{};
  localtime_r(&t, &local);
  return fromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                   static_cast<int>(ms - secs * 1000));
}

LocalDateTime LocalDateTime::plusDays(int n) const {
  return fromCivil(year, month, day + n, hour, minute, second, millisecond);
}

LocalDateTime LocalDateTime::plusSeconds(long long n) const {
  // Taking out whole days keeps the seconds small enough for int. For n = -90000, days is -1 and
  // -3600 seconds remain, which fromCivil borrows from the date.
  long long days = n / 86400;
  return fromCivil(year, month, day + static_cast<int>(days), hour, minute, second + static_cast<int>(n - days * 86400),
                   millisecond);
}

// Expects fields already in range, as fromCivil leaves them; milliseconds are dropped.
long long LocalDateTime::secondsSinceEpoch() const {
  using namespace std::chrono;
  sys_days d{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} / std::chrono::day{static_cast<unsigned>(day)}};
  return static_cast<long long>(d.time_since_epoch().count()) * 86400 + hour * 3600LL + minute * 60LL + second;
}

std::string LocalDateTime::yyyyMMdd() const { return fmt::format("{:04}{:02}{:02}", year, month, day); }

const char* weekdayName(int weekday) {
  static const char* const names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  return weekday >= 0 && weekday < 7 ? names[weekday] : "";
}

LocalDateTime SystemWallClock::now() {
  using namespace std::chrono;
  return LocalDateTime::fromUnixMillis(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

WallClock& wallClock() {
  static SystemWallClock system;
  return installed ? *installed : system;
}

void setWallClock(WallClock* clock) { installed = clock; }

WallClock* installedWallClock() { return installed; }

}  // namespace engine
