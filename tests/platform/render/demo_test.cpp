#include <gtest/gtest.h>

#include "engine/log.h"
#include "io/atomic_file.h"
#include "render/particle_emitter.h"
#include "render/png.h"
#include "render_fixture.h"
#include "support/temp_dir.h"

namespace {

using namespace render_test;

// The demo scene drawn headless at the game's window size, written as a PNG like the program's
// --screenshot option does.
class DemoTest : public RenderFixture {
 protected:
  DemoTest() : RenderFixture(1280, 720) {}
};

TEST_F(DemoTest, RendersHeadlessToAPng) {
  engine::log::Capture log;
  engine::GameObject* demo = engine_.instantiate("Demo/RenderDemo");
  ASSERT_NE(demo, nullptr);
  engine_.runSeconds(0.25);  // let the particle bursts spread
  EXPECT_EQ(log.count(engine::log::Level::Warn) + log.count(engine::log::Level::Error), 0);
  for (auto* emitter : demo->getComponentsInChildren<render::ParticleEmitter>()) EXPECT_GT(emitter->particleCount(), 0);

  testing_support::TempDir dir("render-demo");
  auto path = dir / "demo.png";
  ASSERT_TRUE(window_.saveScreenshot(path));
  auto bytes = io::readFile(path);
  ASSERT_TRUE(bytes);
  auto img = render::png::decode(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, 1280);
  EXPECT_EQ(img->height, 720);

  Camera* cam = Camera::main(engine_);
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(near(at(*img, *cam, {-8.5f, 4.5f}), Color::rgb255(0x8E, 0xC9, 0xEC)));   // sky
  EXPECT_TRUE(near(at(*img, *cam, {0, -4.9f}), Color::rgb255(0x8B, 0x6B, 0x4A)));     // soil
  EXPECT_TRUE(near(at(*img, *cam, {-4.0f, -2.85f}), Color::rgb255(0x3A, 0x3D, 0x4A)));  // a wheel
  // The crate's outline, drawn just outside its top edge at y = -2.2, is darker than its fill.
  Color fill = at(*img, *cam, {3.65f, -2.25f});
  Color outline = at(*img, *cam, {3.65f, -2.18f});
  EXPECT_TRUE(near(fill, Color::rgb255(0xD3, 0x9A, 0x57)));
  EXPECT_LT(outline.r + outline.g + outline.b, 0.75f * (fill.r + fill.g + fill.b));
}

}  // namespace
