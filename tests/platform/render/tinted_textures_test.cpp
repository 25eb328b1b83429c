#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>

#include "render/painter.h"
#include "render/tinted_textures.h"
#include "render_fixture.h"

namespace {

using namespace render_test;

class TintedTest : public RenderFixture {
 protected:
  // A 4 x 2 picture: opaque white, opaque yellow, half-transparent cyan and clear pixels.
  render::Texture picture() {
    render::Image img(4, 2);
    const uint8_t px[8][4] = {{255, 255, 255, 255}, {255, 220, 0, 255}, {0, 200, 255, 128}, {0, 0, 0, 0},
                              {255, 220, 0, 255},   {255, 255, 255, 255}, {0, 0, 0, 0},     {0, 200, 255, 128}};
    for (int i = 0; i < 8; ++i)
      for (int k = 0; k < 4; ++k) img.rgba[static_cast<size_t>(i) * 4 + k] = px[i][k];
    return render::Texture::fromImage(window_.sdlRenderer(), img, window_.device());
  }

  // The pixels of a target texture (a tinted copy), read through the renderer.
  std::optional<render::Image> read(const render::Texture& t) {
    SDL_Renderer* r = window_.sdlRenderer();
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, t.sdl());
    render::Image img(t.width(), t.height());
    int rc = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), t.width() * 4);
    SDL_SetRenderTarget(r, previous);
    if (rc != 0) return std::nullopt;
    return img;
  }

  static int maxDifference(const render::Image& a, const render::Image& b) {
    int worst = 0;
    for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
      worst = std::max(worst, std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i])));
    return a.rgba.size() == b.rgba.size() ? worst : 256;
  }
};

TEST_F(TintedTest, ACopyComesOnTheSecondFrameOfATintHoldsThePictureTimesTheTintAndAgesOut) {
  ASSERT_TRUE(window_.ok());
  render::TintedTextures copies(window_.sdlRenderer(), window_.device());
  render::Texture source = picture();
  SDL_Color tint{128, 64, 255, 255};
  EXPECT_EQ(copies.get(source, tint), nullptr);  // first sight: drawn tinted as it is
  EXPECT_EQ(copies.get(source, tint), nullptr);  // still the same frame
  copies.nextFrame();
  const render::Texture* copy = copies.get(source, tint);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copies.get(source, tint), copy);
  EXPECT_EQ(copy->width(), 4);
  EXPECT_EQ(copies.pixels(), 8);
  auto img = read(*copy);
  ASSERT_TRUE(img);
  struct Case {
    int x, y;
    uint8_t r, g, b, a;
  } cases[] = {
      {0, 0, 128, 64, 255, 255},  // white takes the tint
      {1, 0, 128, 55, 0, 255},    // yellow times the tint
      {2, 0, 0, 50, 255, 128},    // alpha kept as it was
      {3, 0, 0, 0, 0, 0},         // clear stays clear
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pixel " << c.x << "," << c.y);
    const uint8_t* p = img->pixel(c.x, c.y);
    EXPECT_NEAR(p[0], c.r, 2);
    EXPECT_NEAR(p[1], c.g, 2);
    EXPECT_NEAR(p[2], c.b, 2);
    EXPECT_NEAR(p[3], c.a, 2);
  }
  // Another tint is another copy; the source is left untinted.
  copies.get(source, SDL_Color{255, 0, 0, 255});
  copies.nextFrame();
  ASSERT_NE(copies.get(source, SDL_Color{255, 0, 0, 255}), nullptr);
  EXPECT_EQ(copies.size(), 2u);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetTextureColorMod(source.sdl(), &r, &g, &b);
  SDL_GetTextureAlphaMod(source.sdl(), &a);
  EXPECT_EQ(r & g & b & a, 255);
  // Not asked for in a while: dropped.
  for (uint64_t i = 0; i <= render::tint_tuning::kMaxIdleFrames; ++i) copies.nextFrame();
  EXPECT_EQ(copies.size(), 0u);
  EXPECT_EQ(copies.pixels(), 0);
}

TEST_F(TintedTest, ANewTextureNeverGetsTheCopyOfAGoneOne) {
  // SDL may hand the freed texture's pointer to the next one; the copy must follow the picture.
  ASSERT_TRUE(window_.ok());
  render::TintedTextures copies(window_.sdlRenderer(), window_.device());
  SDL_Color tint{255, 255, 255, 200};
  auto solid = [&](uint8_t r, uint8_t g, uint8_t b) {
    render::Image img(2, 2);
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
      img.rgba[i] = r;
      img.rgba[i + 1] = g;
      img.rgba[i + 2] = b;
      img.rgba[i + 3] = 255;
    }
    return render::Texture::fromImage(window_.sdlRenderer(), img, window_.device());
  };
  {
    render::Texture red = solid(255, 0, 0);
    copies.get(red, tint);
    copies.nextFrame();
    ASSERT_NE(copies.get(red, tint), nullptr);
  }
  render::Texture blue = solid(0, 0, 255);
  copies.get(blue, tint);
  copies.nextFrame();
  const render::Texture* copy = copies.get(blue, tint);
  ASSERT_NE(copy, nullptr);
  auto img = read(*copy);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->pixel(0, 0)[0], 0);
  EXPECT_NEAR(img->pixel(0, 0)[2], 255, 1);
  EXPECT_NEAR(img->pixel(0, 0)[3], 200, 1);
}

TEST_F(TintedTest, ATintedPictureLooksTheSameEveryFrameAndStaysInsideItsClip) {
  // Frame 1 draws it tinted, frame 2 makes the copies (switching targets), later frames use them.
  ASSERT_TRUE(window_.ok());
  addCamera();
  render::Texture source = picture();
  struct Case {
    const char* name;
    Color tint;
  } cases[] = {
      {"white", Color::white()},
      {"grey", Color{0.4f, 0.4f, 0.4f, 1}},
      {"orange", Color{1, 0.5f, 0.1f, 1}},
      {"see-through", Color{0.2f, 0.9f, 0.6f, 0.5f}},
  };
  auto region = [](const render::Image& img, int x0, int x1) {
    render::Image out(x1 - x0, img.height);
    for (int y = 0; y < img.height; ++y)
      for (int x = x0; x < x1; ++x) std::copy_n(img.pixel(x, y), 4, out.pixel(x - x0, y));
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int id = renderer_.addOverlay([&](render::Painter& p) {
      // Clipped first, so the copies are made while a clip is set. Scaled: filtering too.
      p.setClip(render::Rect{120, 0, 60, 100});
      p.drawTexture(source, render::Rect{105, 10, 90, 80}, c.tint);
      p.setClip(std::nullopt);
      p.drawTexture(source, render::Rect{4, 10, 90, 80}, c.tint);
    });
    std::vector<render::Image> frames;
    for (int i = 0; i < 4; ++i) frames.push_back(frame());
    renderer_.removeOverlay(id);
    for (int i = 1; i < 4; ++i)
      EXPECT_LE(maxDifference(region(frames[0], 0, 100), region(frames[i], 0, 100)), 3) << "frame " << i + 1;
    for (const render::Image& f : frames) {
      EXPECT_TRUE(near(f.color(110, 50), kBackground)) << "left of the clip";
      EXPECT_TRUE(near(f.color(190, 50), kBackground)) << "right of the clip";
      EXPECT_FALSE(near(f.color(130, 20), kBackground)) << "inside the clip";
    }
  }
}

}  // namespace
