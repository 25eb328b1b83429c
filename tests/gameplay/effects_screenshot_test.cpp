// The effects together, drawn headless: the follow camera chasing a rider across a level with the
// parallax backdrop behind it, wheel dust and the vignette.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "effects_fixture.h"
#include "gameplay/camera_follow.h"
#include "gameplay/parallax.h"
#include "core/particle_element.h"
#include "core/particles_manager.h"
#include "io/atomic_file.h"
#include "render/png.h"
#include "render/renderer.h"
#include "render/window.h"

namespace effects_test {
namespace {

using engine::Color;

class EffectsScreenshotTest : public EffectsTest {
 protected:
  EffectsScreenshotTest() : window_(engine(), render::WindowConfig{"effects", 1280, 720, true, false}) {}

  // Drawing starts here: the frames before only move things (and run much faster undrawn).
  void startDrawing() { renderer_ = std::make_unique<render::Renderer>(engine(), window_); }

  // How far `c` is from being the colour `base` times one factor; and that factor.
  static float shadeOf(Color c, Color base, float& factor) {
    factor = (c.r + c.g + c.b) / (base.r + base.g + base.b);
    return std::max({std::fabs(c.r - base.r * factor), std::fabs(c.g - base.g * factor),
                     std::fabs(c.b - base.b * factor)});
  }

  render::Window window_;
  std::unique_ptr<render::Renderer> renderer_;
};

TEST_F(EffectsScreenshotTest, TheBackdropLiesBehindTheFollowedRun) {
  App::Init();  // the hub's own set-up, before the log is watched
  engine::log::Capture log;
  App::UserData().BackGroundColor().Set(2);
  App::UserData().GroundColor().Set(2);
  App::UserData().ParallaxElement().Set(0);
  engine::GameObject* demo = engine().instantiate("Demo/EffectsDemo");
  ASSERT_NE(demo, nullptr);
  auto* follow = demo->getComponentInChildren<CameraFollow>();
  engine::GameObject* rider = demo->find("Rider");
  ASSERT_TRUE(follow && rider);
  App::SetLevelColors(follow->Camera(), demo);
  follow->SetTarget(&rider->find("Spine")->transform());
  follow->SetIsFollowTarget(true);
  follow->SetPositionToTarget();
  ParticleElement* dust = ParticlesManager::Get("wheeldust");
  ASSERT_NE(dust, nullptr);

  // The rider runs right at 7 units a second, kicking up dust; the camera trails and zooms out.
  const float dt = 1.0f / 60.0f;
  for (int frame = 0; frame < 150; ++frame) {
    Vec3 p = rider->transform().position();
    rider->transform().setPosition(Vec3{p.x + 7 * dt, p.y, p.z});
    for (const char* wheel : {"WheelBack", "WheelFront"}) {
      engine::Transform& w = rider->find(wheel)->transform();
      w.setLocalAngle(w.localAngle() - 7 * dt / 0.42f * engine::kRadToDeg);
    }
    if (frame % 5 == 0) dust->Emit(rider->find("WheelBack")->transform().position().xy() - Vec2{0, 0.4f}, 30, 1.5f);
    frames(1);
  }
  EXPECT_GT(follow->OrthoSize(), follow->OriginOrtho()) << "the rider runs ahead, so the view widens";
  EXPECT_EQ(log.count(engine::log::Level::Warn) + log.count(engine::log::Level::Error), 0);
  // The vignette darkens toward the edges in the sky's own hue; without it the shades below
  // are the backdrop's alone.
  engine::GameObject* vignette = demo->find("FollowCamera/Vignette");
  ASSERT_NE(vignette, nullptr);
  vignette->setActive(false);
  startDrawing();
  frames(1);

  testing_support::TempDir out("effects-shot");
  ASSERT_TRUE(window_.saveScreenshot(out / "effects.png"));
  auto bytes = io::readFile(out / "effects.png");
  ASSERT_TRUE(bytes);
  auto img = render::png::decode(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
  ASSERT_TRUE(img);
  ASSERT_EQ(img->width, 1280);

  const Color sky = App::BackGroundColors()[2];
  const Color ground = App::GroundColors()[2];
  render::Camera& cam = *follow->Camera();
  auto at = [&](Vec2 world) {
    Vec2 s = cam.worldToScreenPoint(world);
    return img->color(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  // The floor, below the rider, in the ground colour.
  Color floor = at(Vec2{cam.transform().position().x, -5.5f});
  EXPECT_NEAR(floor.r, ground.r, 0.02);
  EXPECT_NEAR(floor.b, ground.b, 0.02);

  // Above the ground: open sky and backdrop silhouettes in darker shades of the sky colour.
  int skyPixels = 0, backdropPixels = 0, band = 0;
  const Vec2 top = cam.worldToScreenPoint(Vec2{0, cam.transform().position().y + cam.orthographicSize() * 0.5f});
  const Vec2 foot = cam.worldToScreenPoint(Vec2{0, -4.2f});
  for (int y = static_cast<int>(top.y); y < static_cast<int>(foot.y); ++y)
    for (int x = 320; x < 960; ++x) {
      ++band;
      float factor;
      float off = shadeOf(img->color(x, y), sky, factor);
      if (off > 0.03f) continue;
      if (factor > 0.985f) ++skyPixels;
      else if (factor > 0.45f) ++backdropPixels;
    }
  EXPECT_GT(skyPixels, band / 20);
  EXPECT_GT(backdropPixels, band / 5);
}

}  // namespace
}  // namespace effects_test
