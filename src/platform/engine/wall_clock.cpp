#include "engine/wall_clock.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

namespace engine {

namespace {

WallClock* installed = nullptr;

}  // namespace

LocalDateTime LocalDateTime::fromCivil(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  // Normalise month overflow first, then let the day count carry the rest.
  year_month ym = std::chrono::year{year} / std::chrono::month{1} + months{month - 1};
  sys_days d = sys_days{ym / 1} + days{day - 1};
  year_month_day ymd{d};
  LocalDateTime t;
  t.year = static_cast<int>(ymd.year());
  t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  t.weekday = static_cast<int>(std::chrono::weekday{d}.c_encoding());
  t.dayOfYear = static_cast<int>((d - sys_days{ymd.year() / std::chrono::month{1} / 1}).count()) + 1;
  return t;
}

LocalDateTime LocalDateTime::plusDays(int n) const { return fromCivil(year, month, day + n, hour, minute, second); }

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
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return LocalDateTime::fromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                  local.tm_sec);
}

WallClock& wallClock() {
  static SystemWallClock system;
  return installed ? *installed : system;
}

void setWallClock(WallClock* clock) { installed = clock; }

}  // namespace engine
