/*
 * Compares float-to-text conversion with exact strings: a table for the plain and exponent forms,
 * then the non-finite values and a locale with a decimal comma.
 */
#include "text/general_float.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

TEST(GeneralFloat, ShowsUpToSevenDigitsAndTheExponentFormOutsideItsRange) {
  struct Case {
    float value;
    const char* shown;
  } cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {30.0f, "30"},
      {100.0f, "100"},
      {12.5f, "12.5"},
      {0.02f, "0.02"},
      {-3.25f, "-3.25"},
      {1234567.0f, "1234567"},
      {9999999.0f, "9999999"},
      {12345678.0f, "1.234568E+07"},
      {1.2345678e7f, "1.234568E+07"},
      {1e7f, "1E+07"},
      {3.4e38f, "3.4E+38"},
      {1.0f / 3.0f, "0.3333333"},
      {123.456789f, "123.4568"},
      {1e-5f, "0.00001"},
      {1.5e-6f, "1.5E-06"},
      {9999999.5f, "1E+07"},  // rounding to 7 digits carries into the exponent
  };
  // 1234567 has seven digits and stays plain; 12345678 has eight, so it is rounded to
  // 1.234568E+07.
  for (const Case& c : cases) EXPECT_EQ(text::generalFloat(c.value), c.shown) << c.shown;
}

TEST(GeneralFloat, NotANumberAndInfinitiesHaveWordsAndTheLocaleDoesNotChangeThePoint) {
  EXPECT_EQ(text::generalFloat(std::numeric_limits<float>::quiet_NaN()), "NaN");
  EXPECT_EQ(text::generalFloat(std::numeric_limits<float>::infinity()), "Infinity");
  EXPECT_EQ(text::generalFloat(-std::numeric_limits<float>::infinity()), "-Infinity");
  // A later setlocale call may overwrite this string, so it is copied before the locale changes.
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  std::string kept = old ? old : "C";
  // Either locale may be absent from the machine; with neither, the comma check is skipped.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "ru_RU.UTF-8")) {
    EXPECT_EQ(text::generalFloat(2.5f), "2.5");
  }
  std::setlocale(LC_NUMERIC, kept.c_str());
}
