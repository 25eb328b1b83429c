/*
 * Checks the camera's conversions between world, viewport and pixel coordinates, its pixel
 * rectangle, its JSON fields and the choice of the main camera. The fixture registers the render
 * components with a bare engine before a test can add or instantiate one, and a helper places new
 * cameras at z = -10. Pixel y grows downwards while world and viewport y grow upwards, and several
 * expected values depend on that flip.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/log.h"
#include "render/camera.h"
#include "render/components.h"
#include "render/render_target.h"
#include "render_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using render::Camera;
using render_test::configWith;

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() : engine_(configWith(clock_)) { render::registerComponents(engine_.components()); }

  Camera& camera(float size, Vec2 at) {
    auto& go = engine_.createObject("Camera");
    go.transform().setPosition(Vec3{at, -10});
    auto& cam = go.addComponent<Camera>();
    cam.setOrthographicSize(size);
    return cam;
  }

  // Declared before engine_, whose config is built from it, since members are initialised in
  // declaration order whatever the initialiser list says.
  engine::ManualClock clock_;
  engine::Engine engine_;
};

TEST_F(CameraTest, WorldToScreenAndBackRoundTripsAtEverySizeAndAspect) {
  struct Case {
    int w, h;
    float size;
    Vec2 at;
  } cases[] = {{1280, 720, 5, {0, 0}},   {1280, 720, 37.5f, {140, 12}}, {480, 360, 10, {10, 7.5f}},
               {720, 1280, 0.5f, {-3, 2}}, {2560, 1080, 12, {1e3f, -40}}, {100, 400, 2, {0.25f, 0}}};
  for (auto& c : cases) {
    engine_.setScreenSize(c.w, c.h);
    Camera& cam = camera(c.size, c.at);
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " size " << c.size);
    EXPECT_NEAR(cam.aspect(), static_cast<float>(c.w) / c.h, 1e-5f);
    // The camera's position is the centre of the screen; the top edge is size units above it.
    Vec2 mid = cam.worldToScreenPoint(c.at);
    EXPECT_NEAR(mid.x, c.w / 2.0f, 1e-2f);
    EXPECT_NEAR(mid.y, c.h / 2.0f, 1e-2f);
    Vec2 top = cam.worldToScreenPoint(c.at + Vec2{0, c.size});
    EXPECT_NEAR(top.y, 0.0f, 1e-2f);
    // Half the visible width is size times aspect: at 1280x720 and size 5 that is 8.89 units,
    // which must land on x = 1280.
    Vec2 right = cam.worldToScreenPoint(c.at + Vec2{c.size * cam.aspect(), 0});
    EXPECT_NEAR(right.x, static_cast<float>(c.w), 1e-2f);
    // The second point lies below the bottom of the 360 and 400 pixel high screens, so the
    // conversions must not clamp to the screen.
    for (Vec2 screen : {Vec2{0, 0}, Vec2{13.5f, 700}, Vec2{static_cast<float>(c.w), static_cast<float>(c.h)}}) {
      Vec2 world = cam.screenToWorldPoint(screen);
      Vec2 back = cam.worldToScreenPoint(world);
      EXPECT_NEAR(back.x, screen.x, 2e-2f);
      EXPECT_NEAR(back.y, screen.y, 2e-2f);
    }
    engine_.destroy(&cam.gameObject());
    engine_.runFrame(0);
  }
}

TEST_F(CameraTest, ScreenDepthIsTheDistanceInFrontOfTheCamera) {
  Camera& cam = camera(5, {2, 3});
  Vec3 world = cam.screenToWorldPointAtDepth(Vec3{640, 360, 10});
  EXPECT_NEAR(world.x, 2, 1e-4f);
  EXPECT_NEAR(world.y, 3, 1e-4f);
  EXPECT_NEAR(world.z, 0, 1e-4f);  // the camera sits at z = -10
  // Depth is measured from the camera, not from the world origin: 5 - (-10) = 15.
  Vec3 screen = cam.worldToScreenPointWithDepth(Vec3{2, 3, 5});
  EXPECT_NEAR(screen.z, 15, 1e-4f);
}

TEST_F(CameraTest, ViewportSelectsAPartOfTheTargetFromTheBottomLeft) {
  engine_.setScreenSize(1000, 500);
  Camera& cam = camera(1, {0, 0});
  cam.setViewport({0.5f, 0, 0.5f, 0.5f});  // bottom right quarter
  render::Rect r = cam.pixelRect();
  // The viewport's y counts from the bottom but pixel rows count from the top, so the rectangle
  // starts at 500 * (1 - 0 - 0.5) = 250.
  EXPECT_EQ(r, (render::Rect{500, 250, 500, 250}));
  EXPECT_NEAR(cam.aspect(), 2.0f, 1e-6f);
  Vec2 centre = cam.worldToScreenPoint({0, 0});
  EXPECT_NEAR(centre.x, 750, 1e-3f);
  EXPECT_NEAR(centre.y, 375, 1e-3f);
  // Size 1 puts the top edge at world y = 1, which is 1 in viewport space, not 0 as in pixels.
  Vec2 vp = cam.worldToViewportPoint({0, 1});
  EXPECT_NEAR(vp.x, 0.5f, 1e-5f);
  EXPECT_NEAR(vp.y, 1.0f, 1e-5f);
}

TEST_F(CameraTest, TemplateFieldsAndTheirFallbacks) {
  nlohmann::json tree = {{"name", "Cam"},
                         {"components",
                          {{{"type", "Camera"},
                            {"orthographicSize", 7.5},
                            {"background", "#102030"},
                            {"depth", 2},
                            {"main", true},
                            {"viewport", {0, 0, 0.5, 1}},
                            {"cullingMask", {0, 5}}}}}};
  auto* go = engine_.instantiateJson(tree);
  ASSERT_NE(go, nullptr);
  auto* cam = go->getComponent<Camera>();
  ASSERT_NE(cam, nullptr);
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 7.5f);
  EXPECT_EQ(cam->backgroundColor(), engine::Color::rgb255(0x10, 0x20, 0x30));
  EXPECT_FLOAT_EQ(cam->depth(), 2);
  EXPECT_TRUE(cam->isMain());
  EXPECT_EQ(cam->viewport(), (render::Rect{0, 0, 0.5f, 1}));
  EXPECT_EQ(cam->cullingMask(), (1u << 0) | (1u << 5));
  EXPECT_TRUE(cam->seesLayer(5));
  EXPECT_FALSE(cam->seesLayer(1));

  engine::log::Capture log;
  // The three fields fail in different ways: a string for a number, two numbers for a rectangle's
  // four, and layer 40 in a 32-bit mask. The defaults stay in place and three warnings are logged.
  nlohmann::json bad = {{"components",
                         {{{"type", "Camera"}, {"orthographicSize", "big"}, {"viewport", {1, 2}}, {"cullingMask", {40}}}}}};
  auto* go2 = engine_.instantiateJson(bad);
  auto* cam2 = go2->getComponent<Camera>();
  EXPECT_FLOAT_EQ(cam2->orthographicSize(), 5.0f);
  EXPECT_EQ(cam2->viewport(), (render::Rect{0, 0, 1, 1}));
  EXPECT_EQ(cam2->cullingMask(), 0xFFFFFFFFu);
  EXPECT_EQ(log.count(engine::log::Level::Warn), 3);
}

TEST_F(CameraTest, MainCameraIsTheMarkedOneElseTheLowestDepth) {
  EXPECT_EQ(Camera::main(engine_), nullptr);
  Camera& a = camera(1, {});
  Camera& b = camera(1, {});
  a.setDepth(3);
  b.setDepth(-1);
  EXPECT_EQ(Camera::main(engine_), &b);
  a.setMain(true);
  EXPECT_EQ(Camera::main(engine_), &a);
  // The mark on a stays set, but an inactive camera is passed over, so the choice falls back to
  // depth.
  a.gameObject().setActive(false);
  EXPECT_EQ(Camera::main(engine_), &b);
}

}  // namespace
