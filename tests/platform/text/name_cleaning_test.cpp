/*
 * Runs text::cleanName over a table of names and compares the results exactly, with the case's
 * description shown on failure.
 */
#include <gtest/gtest.h>

#include "text/name_cleaning.h"

namespace {

TEST(NameCleaning, KeepsLettersDigitsAndSpacesOfAnyScript) {
  struct Case {
    const char* what;
    std::string in;
    std::string out;
  };
  // Only the plain space survives: the tab, U+00A0, U+2003 and U+3000 all go. In the invalid UTF-8
  // row the byte 28 is itself an opening bracket, so it goes too.
  const Case cases[] = {
      {"punctuation goes", "My #run!", "My run"},
      {"only the two marks go", "Jump 2#!", "Jump 2"},
      {"Cyrillic letters stay", "Прыжок 1", "Прыжок 1"},
      {"CJK letters stay", "跳跃 関門", "跳跃 関門"},
      {"Arabic-Indic digits stay", "مستوى ٣٤", "مستوى ٣٤"},
      {"tab and no-break space go", "a\tb\u00a0c", "abc"},
      {"other spaces go", "a\u2003b\u3000c", "abc"},
      {"path characters go", "../a/b\\c.d", "abcd"},
      {"symbols and emoji go", "€$+=<>★😀", ""},
      {"letter-like numbers go (not Nd)", "Ⅻ½²", ""},
      {"combining marks go (not L*)", "e\u0301", "e"},
      {"invalid UTF-8 goes", std::string("ok\xC3\x28\xFF!"), "ok"},
      {"empty stays empty", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(text::cleanName(c.in), c.out) << c.what;
}

}  // namespace
