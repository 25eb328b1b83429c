/*
 * Checks that a DateTime survives packing into 64 bits and back, that tick counts out of range are
 * refused, and that the local clock stays within a time zone's reach of the system clock.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "io/date_time.h"

namespace {

using io::DateTime;
using io::DateTimeKind;

TEST(DateTime, BinaryFormHoldsTicksLowAndKindHigh) {
  struct Case {
    DateTime date;
    uint64_t bits;
  };
  const Case cases[] = {
      {{0, DateTimeKind::Unspecified}, 0},
      {{5, DateTimeKind::Utc}, (1ull << 62) | 5},
      {{DateTime::kMaxTicks, DateTimeKind::Local}, (2ull << 62) | DateTime::kMaxTicks},
  };
  for (const Case& c : cases) {
    // The kind takes the top two bits and the ticks the low 62, so 5 ticks of Utc, code 1, pack to
    // 2^62 + 5.
    EXPECT_EQ(c.date.toBinary(), c.bits);
    EXPECT_EQ(DateTime::fromBinary(c.bits), c.date);
  }
  // Kind code 3 (a local time in an ambiguous hour) is still local; ticks past the last day are refused.
  EXPECT_EQ(DateTime::fromBinary((3ull << 62) | 7), (DateTime{7, DateTimeKind::Local}));
  EXPECT_FALSE(DateTime::fromBinary(DateTime::kMaxTicks + 1).has_value());
}

TEST(DateTime, NowLocalIsTheWallClockWithinADayOfUtc) {
  DateTime now = DateTime::nowLocal();
  EXPECT_EQ(now.kind, DateTimeKind::Local);
  auto unixSeconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  int64_t utcTicks = DateTime::kUnixEpochTicks + unixSeconds * DateTime::kTicksPerSecond;
  // Local time may lie on either side of UTC, hence the absolute difference; 15 hours leaves room
  // above the largest zone offset, 14 hours.
  EXPECT_LT(std::llabs(now.ticks - utcTicks), 15 * 3600 * DateTime::kTicksPerSecond);
}

}  // namespace
