/*
 * Round-trips generated pictures through encode and decode, then gives both functions input they
 * refuse. The refusals are checked twice: by the empty result and by the lines a log capture
 * counted.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "render/png.h"

namespace {

using render::Image;

Image gradient(int w, int h) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = img.pixel(x, y);
      // The max() keeps a picture one pixel wide from dividing by zero. With w = 7, x = 6 gives 6
      // * 255 / 6 = 255.
      p[0] = static_cast<uint8_t>(x * 255 / std::max(1, w - 1));
      p[1] = static_cast<uint8_t>(y * 255 / std::max(1, h - 1));
      p[2] = static_cast<uint8_t>((x + y) & 0xff);
      p[3] = static_cast<uint8_t>(x % 2 ? 255 : 128);  // alpha survives too
    }
  return img;
}

TEST(Png, EncodeThenDecodeGivesTheSamePixels) {
  for (auto [w, h] : {std::pair{1, 1}, {7, 3}, {480, 360}}) {
    Image in = gradient(w, h);
    std::vector<uint8_t> bytes = render::png::encode(in);
    ASSERT_GT(bytes.size(), 8u) << w << "x" << h;
    EXPECT_EQ(bytes[1], 'P');
    auto out = render::png::decode(bytes);
    ASSERT_TRUE(out) << w << "x" << h;
    EXPECT_EQ(out->width, w);
    EXPECT_EQ(out->height, h);
    EXPECT_EQ(out->rgba, in.rgba) << w << "x" << h;
  }
}

TEST(Png, UnusableInputIsRefusedWithALogLine) {
  Image img = gradient(4, 4);
  std::vector<uint8_t> good = render::png::encode(img);
  ASSERT_FALSE(good.empty());

  std::vector<uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
  std::vector<uint8_t> huge = good;  // IHDR claims 100000 x 4 pixels
  // A PNG stores the width big-endian at bytes 16 to 19, so 00 01 86 A0 reads as 100000 while the
  // height stays 4.
  huge[16] = 0, huge[17] = 0x01, huge[18] = 0x86, huge[19] = 0xA0;
  std::vector<uint8_t> notPng = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {{"empty", {}}, {"not a PNG", notPng}, {"truncated", truncated}, {"oversized", huge}};
  for (auto& c : cases) {
    // A fresh capture for each case, so one case's warning cannot count for the next.
    engine::log::Capture log;
    EXPECT_FALSE(render::png::decode(c.bytes)) << c.name;
    EXPECT_GE(log.count(engine::log::Level::Warn), 1) << c.name;
  }
}

TEST(Png, EmptyPictureEncodesToNothing) {
  engine::log::Capture log;
  EXPECT_TRUE(render::png::encode(Image{}).empty());
  Image bad(2, 2);
  // A 2 x 2 picture needs 16 bytes of rgba, so 3 contradict its size.
  bad.rgba.resize(3);
  EXPECT_TRUE(render::png::encode(bad).empty());
  EXPECT_EQ(log.count(engine::log::Level::Error), 2);
}

}  // namespace
