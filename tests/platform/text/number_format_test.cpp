// Whole numbers with a minimum count of digits, as countdowns show them.
#include <gtest/gtest.h>

#include <climits>

#include "text/number_format.h"

namespace {

TEST(NumberFormat, PadsToTheDigitsAndNeverCuts) {
  struct Case {
    long long value;
    int digits;
    const char* text;
  } cases[] = {{4, 2, "04"}, {0, 2, "00"}, {59, 2, "59"}, {123, 2, "123"}, {-5, 2, "-05"}, {7, 0, "7"},
               {LLONG_MIN, 2, "-9223372036854775808"}};
  for (const Case& c : cases) EXPECT_EQ(text::padded(c.value, c.digits), c.text) << c.value;
}

}  // namespace
