/*
 * Draws cameras into off-screen targets and checks the pixels read back. A target is filled either
 * by a direct renderCamera call or by attaching it to a camera, which the engine's frame then
 * draws. The last tests cover odd sizes and a target that outlives its window.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "render/png.h"
#include "render/render_target.h"
#include "render/texture_cache.h"
#include "render_fixture.h"

namespace {

using namespace render_test;

class RenderTargetTest : public RenderFixture {};

TEST_F(RenderTargetTest, ARedBoxGivesRedPixelsWhereItIs) {
  // 480 x 360 like a level thumbnail: a camera of size 10 sees 26.7 x 20 units, 18 pixels a unit.
  Camera& cam = addCamera(10, {10, 7.5f});
  addBox("Red", {4, 12, 0}, {2, 2}, kRed);  // pixels x 114..150, y 81..117 of the target
  render::RenderTarget target(window_, 480, 360);
  ASSERT_TRUE(target.ok());
  ASSERT_TRUE(renderer_.renderCamera(cam, target));
  auto img = target.readPixels();
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, 480);
  EXPECT_EQ(img->height, 360);
  // One world unit is 18 pixels and y runs downward, so the box's top edge at y = 13 lands on 180
  // - 5.5 * 18 = 81. The red samples lie 2 pixels inside the edges, the background ones 3 pixels
  // outside.
  EXPECT_TRUE(near(img->color(132, 99), kRed));
  EXPECT_TRUE(near(img->color(116, 83), kRed));
  EXPECT_TRUE(near(img->color(148, 115), kRed));
  EXPECT_TRUE(near(img->color(111, 99), kBackground));
  EXPECT_TRUE(near(img->color(153, 99), kBackground));
  EXPECT_TRUE(near(img->color(132, 78), kBackground));
  EXPECT_TRUE(near(img->color(240, 180), kBackground));
  // The camera itself still draws to the window, whatever size that has.
  EXPECT_EQ(cam.targetTexture(), nullptr);
  EXPECT_EQ(cam.targetWidth(), 200);
}

TEST_F(RenderTargetTest, ACameraWithATargetDrawsThereEveryFrameAndNotOnScreen) {
  Camera& screen = addCamera(1, {0, 0}, kBlue);
  // At x = 50 this camera and its box are far outside the screen camera's view of -2 to 2.
  Camera& offscreen = addCamera(1, {50, 0}, kGreen);
  offscreen.setDepth(10);  // drawn after the screen camera: it must not cover the screen
  auto target = std::make_shared<render::RenderTarget>(window_, 64, 32);
  offscreen.setTargetTexture(target);
  addBox("Red", {50, 0, 0}, {0.5f, 0.5f}, kRed);
  auto img = frame();
  // If the second camera drew to the window, its red box would cover this pixel.
  EXPECT_TRUE(near(img.color(100, 50), kBlue));
  auto pix = target->readPixels();
  ASSERT_TRUE(pix);
  // The target has 16 pixels a unit, so the box covers x 28 to 36 and y 12 to 20.
  EXPECT_TRUE(near(pix->color(32, 16), kRed));
  EXPECT_TRUE(near(pix->color(2, 2), kGreen));
  EXPECT_EQ(offscreen.targetWidth(), 64);
  EXPECT_NEAR(offscreen.aspect(), 2.0f, 1e-6f);
  (void)screen;
}

TEST_F(RenderTargetTest, PngOfTheTargetDecodesToTheSamePicture) {
  Camera& cam = addCamera(1);
  addBox("Red", {0.5f, 0.2f, 0}, {0.6f, 0.3f}, kRed);
  render::RenderTarget target(window_, 120, 90);
  renderer_.renderCamera(cam, target);
  std::vector<uint8_t> bytes = target.encodePng();
  ASSERT_FALSE(bytes.empty());
  auto decoded = render::png::decode(bytes);
  auto pixels = target.readPixels(true);
  ASSERT_TRUE(decoded && pixels);
  // PNG is lossless, so the bytes are compared without a tolerance.
  EXPECT_EQ(decoded->rgba, pixels->rgba);
  // And the decoded picture becomes a texture of the same size.
  render::Texture tex = window_.textures().makeFromPng(bytes);
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex.width(), 120);
  EXPECT_EQ(tex.height(), 90);
}

TEST_F(RenderTargetTest, SizesAreClampedAndOutliveTheWindowSafely) {
  engine::log::Capture log;
  render::RenderTarget tiny(window_, 0, -5);
  EXPECT_TRUE(tiny.ok());
  EXPECT_EQ(tiny.width(), 1);
  EXPECT_EQ(tiny.height(), 1);
  EXPECT_TRUE(log.contains("clamped"));
}

// Uses no fixture, because the fixture's window lives as long as the test and this one has to go
// earlier.
TEST(RenderTargetLifetime, ATargetKeptPastItsWindowIsHarmless) {
  engine::ManualClock clock;
  engine::Engine engine(configWith(clock));
  // Declared outside the block so that it outlives the window, while the engine outlives both.
  std::shared_ptr<render::RenderTarget> kept;
  {
    render::Window window(engine, render::WindowConfig{"test", 32, 32, true, false});
    kept = std::make_shared<render::RenderTarget>(window, 16, 16);
    ASSERT_TRUE(kept->ok());
  }
  EXPECT_FALSE(kept->ok());
  EXPECT_FALSE(kept->readPixels());
  kept.reset();  // must not touch the freed renderer
}

}  // namespace
