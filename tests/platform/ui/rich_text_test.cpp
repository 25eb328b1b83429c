/*
 * Checks the two steps from marked-up text to placed text: parsing tags into styled spans, then
 * breaking the spans into aligned lines of pieces. The layout tests pass in a measuring function
 * of fixed width, so the expected positions can be worked out by hand and need no font.
 */
#include <gtest/gtest.h>

#include "ui/rich_text.h"
#include "ui/text_layout.h"

namespace {

using ui::TextSpan;

TEST(RichText, ColourAndBoldTagsSplitSpans) {
  // The carriage return is dropped and the line feed kept. The named green is 128, not 255.
  auto spans = ui::parseRichText("Watch \r\n <color=green>2/3 </color> AD<b>!</b>");
  ASSERT_EQ(spans.size(), 4u);
  EXPECT_EQ(spans[0].text, "Watch \n ");
  EXPECT_FALSE(spans[0].color);
  EXPECT_EQ(spans[1].text, "2/3 ");
  ASSERT_TRUE(spans[1].color);
  EXPECT_EQ(*spans[1].color, engine::Color::rgb255(0, 128, 0));
  EXPECT_EQ(spans[2].text, " AD");
  EXPECT_TRUE(spans[3].bold);
}

TEST(RichText, HexNestedAndBrokenTags) {
  struct Case {
    const char* in;
    const char* plain;
  };
  const Case cases[] = {
      {"<color=#FF0000>red</color>", "red"},
      {"<color=#FF000080><color=yellow>a</color>b</color>", "ab"},
      {"<color=nope>x</color>", "<color=nope>x"},  // unknown colour: shown as written
      {"a < b > c", "a < b > c"},
      {"</color>tail", "tail"},
      {"open <color=red", "open <color=red"},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::stripRichText(c.in), c.plain) << c.in;
  auto nested = ui::parseRichText("<color=#FF000080><color=yellow>a</color>b</color>");
  ASSERT_EQ(nested.size(), 2u);
  // Closing the inner colour brings back the outer one with its alpha, hex 80 = 128.
  EXPECT_NEAR(nested[1].color->a, 128 / 255.0f, 1e-3f);
}

// Every character is 10 pixels wide.
float fixedWidth(std::string_view s, bool) { return 10.0f * static_cast<float>(s.size()); }

TEST(TextLayout, WrapsAtSpacesBreaksLongWordsAndAligns) {
  ui::TextLayoutOptions o;
  o.boxWidth = 100;
  o.boxHeight = 100;
  o.lineHeight = 20;
  o.halign = ui::HAlign::Center;
  o.valign = ui::VAlign::Middle;
  // Ten characters fit on a line. "one two three" needs 130, so it breaks at a space, which is
  // dropped; the 14-letter word is cut after ten.
  auto block = ui::layoutText({{"one two three abcdefghijklmn", std::nullopt, false}}, o, fixedWidth);
  std::vector<std::string> lines;
  for (auto& l : block.lines) {
    std::string s;
    for (auto& p : l.pieces) s += p.text;
    lines.push_back(s);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"one two", "three", "abcdefghij", "klmn"}));
  EXPECT_FLOAT_EQ(block.lines[0].pieces[0].x, (100 - 70) / 2.0f);
  EXPECT_FLOAT_EQ(block.height, 80);
  // Four lines of 20 make 80, and half of the remaining 20 lies above them.
  EXPECT_FLOAT_EQ(block.lines[0].y, 10);
}

TEST(TextLayout, StylesStayOnTheirPiecesAcrossLines) {
  ui::TextLayoutOptions o;
  o.boxWidth = 1000;
  o.lineHeight = 20;
  auto spans = ui::parseRichText("a <color=red>bc</color>\nd");
  auto block = ui::layoutText(spans, o, fixedWidth);
  ASSERT_EQ(block.lines.size(), 2u);
  ASSERT_EQ(block.lines[0].pieces.size(), 2u);
  EXPECT_EQ(block.lines[0].pieces[1].text, "bc");
  // "a " with its space takes two characters, 20 pixels.
  EXPECT_FLOAT_EQ(block.lines[0].pieces[1].x, 20);
  EXPECT_TRUE(block.lines[0].pieces[1].color);
  EXPECT_EQ(block.lines[1].pieces[0].text, "d");
}

}  // namespace
