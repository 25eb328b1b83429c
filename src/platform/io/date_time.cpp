/*
 * Converts between the system clock, tick counts and the packed 64-bit form of a date.
 */
#include "io/date_time.h"

#include <chrono>
#include <ctime>

namespace io {

DateTime DateTime::nowLocal() {
  using namespace std::chrono;
  auto now = system_clock::now();
  // Microseconds times 10 give 100 ns ticks; a clock one hour ahead of UTC then adds 3600 *
  // 10,000,000 ticks.
  int64_t unixTicks = duration_cast<microseconds>(now.time_since_epoch()).count() * 10;
  std::time_t secs = system_clock::to_time_t(now);
  std::tm local{};
  int64_t offset = 0;
  if (localtime_r(&secs, &local)) offset = static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
  return {kUnixEpochTicks + unixTicks + offset, DateTimeKind::Local};
}

uint64_t DateTime::toBinary() const {
  uint64_t t = static_cast<uint64_t>(ticks) & ((uint64_t{1} << 62) - 1);
  return t | (static_cast<uint64_t>(kind) << 62);
}

std::optional<DateTime> DateTime::fromBinary(uint64_t bits) {
  int64_t t = static_cast<int64_t>(bits & ((uint64_t{1} << 62) - 1));
  // The mask leaves t non-negative, so only the upper end needs a test: 62 bits reach past
  // kMaxTicks.
  if (t > kMaxTicks) return std::nullopt;
  unsigned k = static_cast<unsigned>(bits >> 62);
  DateTimeKind kind = k == 1 ? DateTimeKind::Utc : (k == 0 ? DateTimeKind::Unspecified : DateTimeKind::Local);
  return DateTime{t, kind};
}

}  // namespace io
