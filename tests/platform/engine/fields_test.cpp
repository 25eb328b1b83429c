// Template fields that no number type can hold keep the default (found by the template fuzzer:
// a float of 1e41 read as an int was undefined behaviour).
#include "engine/fields.h"

#include <gtest/gtest.h>

namespace {

TEST(Fields, NumbersOutsideTheTypesRangeKeepTheDefault) {
  const char* const outOfInt[] = {"1e41", "-1e41", "2147483648", "-2147483649", "18446744073709551615", "2.5"};
  for (const char* text : outOfInt) {
    SCOPED_TRACE(text);
    int i = 7;
    EXPECT_FALSE(engine::readValue(nlohmann::json::parse(text), i));
    EXPECT_EQ(i, 7);
  }
  const char* const outOfFloat[] = {"1e39", "-1e300"};
  for (const char* text : outOfFloat) {
    SCOPED_TRACE(text);
    float f = 0.5f;
    EXPECT_FALSE(engine::readValue(nlohmann::json::parse(text), f));
    EXPECT_EQ(f, 0.5f);
  }
  int i = 0;
  EXPECT_TRUE(engine::readValue(nlohmann::json::parse("-2147483648"), i));
  EXPECT_EQ(i, -2147483648);
  EXPECT_TRUE(engine::readValue(nlohmann::json::parse("3.0"), i));
  EXPECT_EQ(i, 3);
  bool b = false;
  EXPECT_TRUE(engine::readValue(nlohmann::json::parse("4294967296"), b));
  EXPECT_TRUE(b) << "a large integer is not zero";
}

}  // namespace
