#pragma once
// A calendar date and time as stored records keep it: 100 ns ticks since 0001-01-01 00:00 in the
// clock named by the kind (no time zone is stored; a Local time is the wall clock where it was
// taken). In a stream it is one 64-bit value: the ticks in the low 62 bits, the kind in the top 2.
#include <compare>
#include <cstdint>
#include <optional>

namespace io {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
  // 9999-12-31 23:59:59.9999999, the last tick a stored date can hold.
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
  // Ticks at 1970-01-01 00:00.
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  // The current local wall-clock time, kind Local.
  static DateTime nowLocal();

  // The stored 64-bit form, and back. A value whose ticks pass kMaxTicks is refused; the top
  // kind code 3 (a local time in an ambiguous daylight-saving hour) reads as Local.
  uint64_t toBinary() const;
  static std::optional<DateTime> fromBinary(uint64_t bits);

  bool operator==(const DateTime&) const = default;
  // Ordered by ticks alone (the order replay and level lists use).
  std::strong_ordering operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }
};

}  // namespace io
