#include <gtest/gtest.h>

#include "render/frame_stats.h"
#include "render/glyph_atlas.h"
#include "render/painter.h"
#include "render/text_renderer.h"
#include "render_fixture.h"

namespace {

using namespace render_test;

class TextTest : public RenderFixture {
 protected:
  TextTest() : RenderFixture(400, 100) {}
  render::TextRenderer& text() { return window_.text(); }

  // Pixels of the frame in a rectangle that are close to the colour.
  static int count(const render::Image& img, render::Rect r, Color c) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x)
        if (img.contains(x, y) && near(img.color(x, y), c, 0.1f)) ++n;
    return n;
  }
};

TEST_F(TextTest, MeasuresRunsBySizeWeightAndLength) {
  Vec2 word = text().measure("Stickfall", 32);
  EXPECT_GT(word.x, 100);
  EXPECT_GT(word.y, 30);
  EXPECT_FLOAT_EQ(word.y, text().lineHeight(32));
  EXPECT_GT(text().measure("Stickfall run", 32).x, word.x);
  EXPECT_GT(text().measure("Stickfall", 32, true).x, word.x);  // bold is wider
  EXPECT_NEAR(text().measure("Stickfall", 64).x / word.x, 2.0f, 0.15f);
  Vec2 empty = text().measure("", 32);
  EXPECT_EQ(empty.x, 0);
  EXPECT_FLOAT_EQ(empty.y, word.y);
  EXPECT_GT(text().ascent(32), 0);
  EXPECT_LT(text().ascent(32), word.y);
  // Sizes outside the usable range are clamped, not refused.
  EXPECT_GT(text().measure("x", 0).x, 0);
  EXPECT_GT(text().measure("x", 100000).y, 0);
}

TEST_F(TextTest, FitCountsWholeCharactersInBytes) {
  float abc = text().measure("abc", 24).x;
  EXPECT_EQ(text().fit("abcdef", 24, false, abc + 0.5f), 3u);
  EXPECT_EQ(text().fit("abcdef", 24, false, 1e6f), 6u);
  EXPECT_EQ(text().fit("abcdef", 24, false, 0), 0u);
  // Cyrillic letters take two bytes each; a cut never splits one.
  float two = text().measure("Пр", 24).x;
  EXPECT_EQ(text().fit("Привет", 24, false, two + 0.5f), 4u);
}

TEST_F(TextTest, DrawsLatinAndCyrillicInTheGivenColour) {
  addCamera();
  renderer_.addOverlay([&](render::Painter& p) {
    text().draw(p, "Stickfall", 40, true, kRed, {10, 10});
    text().draw(p, "Привет", 40, false, kGreen, {220, 10});
  });
  auto img = frame();
  Vec2 latin = text().measure("Stickfall", 40, true), cyr = text().measure("Привет", 40);
  EXPECT_GT(count(img, {10, 10, latin.x, latin.y}, kRed), 200);
  EXPECT_GT(count(img, {220, 10, cyr.x, cyr.y}, kGreen), 200);
  // Nothing outside the line boxes.
  EXPECT_EQ(count(img, {0, 60, 400, 40}, kRed) + count(img, {0, 60, 400, 40}, kGreen), 0);
  EXPECT_EQ(count(img, {220, 0, 180, 100}, kRed), 0);
}

TEST_F(TextTest, ScaledThroughAMatrixAndCached) {
  addCamera();
  // Twice the size through the matrix: the run covers twice the width.
  Vec2 m = text().measure("Go", 20);
  renderer_.addOverlay([&](render::Painter& p) { text().drawTransformed(p, "Go", 20, false, kRed, engine::Affine{2, 0, 0, 2, 5, 5}); });
  auto img = frame();
  EXPECT_GT(count(img, {5 + m.x * 1.2f, 5, m.x * 0.8f, m.y * 2}, kRed), 20);
  size_t runs = text().cachedRuns();
  frame();
  EXPECT_EQ(text().cachedRuns(), runs);  // the same run is not made again
  for (int i = 0; i < 600; ++i) text().run(std::to_string(i), 12);
  EXPECT_LE(text().cachedRuns(), render::text_tuning::kMaxCachedRuns);
}

// Where a colour's pixels lie in a frame: their bounding box and count.
struct Ink {
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1, pixels = 0;
};
Ink inkOf(const render::Image& img, Color c) {
  Ink ink;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (near(img.color(x, y), c, 0.25f)) {
        ink = {std::min(ink.x0, x), std::min(ink.y0, y), std::max(ink.x1, x), std::max(ink.y1, y), ink.pixels + 1};
      }
  return ink;
}

TEST_F(TextTest, TheGlyphAtlasDrawsTheLettersWhereWholeRunsPutThem) {
  addCamera();
  const char* line = "Stickfall: AVATAR, Привет 0123";
  renderer_.addOverlay([&](render::Painter& p) {
    text().drawTransformed(p, line, 22, true, kRed, engine::Affine{1, 0, 0, 1, 8, 20});
  });
  Ink runs = inkOf(frame(), kRed);
  text().useGlyphAtlas(true);
  Ink glyphs = inkOf(frame(), kRed);
  ASSERT_GT(runs.pixels, 500);
  // Same pen positions and kerning: the same box to a pixel or two, about the same ink.
  EXPECT_NEAR(glyphs.x0, runs.x0, 1);
  EXPECT_NEAR(glyphs.x1, runs.x1, 2);
  EXPECT_NEAR(glyphs.y0, runs.y0, 1);
  EXPECT_NEAR(glyphs.y1, runs.y1, 1);
  EXPECT_NEAR(glyphs.pixels, runs.pixels, runs.pixels * 0.1);
}

TEST_F(TextTest, FromTheGlyphAtlasACountingTextUploadsNothingAfterItsFirstFrame) {
  addCamera();
  text().useGlyphAtlas(true);
  std::string score = "0";  // a size's other digits come with its first letters
  renderer_.addOverlay([&](render::Painter& p) {
    text().draw(p, "SCORE: " + score, 30, true, kRed, {10, 10});
    text().draw(p, "BEST: 0123456789", 20, false, kGreen, {10, 50});
  });
  frame();
  EXPECT_GT(render::frame_stats::last().uploads, 0);  // the letters, once
  for (int n = 1; n < 400; n += 37) {
    score = std::to_string(n);
    auto img = frame();
    EXPECT_EQ(render::frame_stats::last().uploads, 0) << n;
    // Each line is one batch of quads from the page.
    EXPECT_LE(render::frame_stats::last().drawCalls, 4) << n;
    EXPECT_GT(count(img, {10, 10, 300, 40}, kRed), 100) << n;
  }
  EXPECT_EQ(text().cachedRuns(), 0u);  // no whole-run texture was made
}

TEST_F(TextTest, AGrowingTextFromTheGlyphAtlasMeetsAFewSizesNotOneAFrame) {
  addCamera();
  text().useGlyphAtlas(true);
  int size = 50;
  renderer_.addOverlay([&](render::Painter& p) { text().draw(p, "3", size, true, kRed, {10, 0}); });
  int64_t uploads = 0;
  for (; size <= 140; ++size) {
    auto img = frame();
    uploads += render::frame_stats::last().uploads;
    EXPECT_GT(count(img, {10, 0, 200, 100}, kRed), 30) << size;
  }
  // 91 sizes, one letter: a glyph on each step of the ladder (and the page once).
  EXPECT_LE(uploads, 17);
  EXPECT_EQ(render::atlasSize(24), 24);  // small letters stay at their own size
}

}  // namespace
