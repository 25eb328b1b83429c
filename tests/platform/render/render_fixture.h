#pragma once
// A headless engine, window and renderer for drawing tests, with helpers to place sprites and
// read pixels back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "render/camera.h"
#include "render/components.h"
#include "render/renderer.h"
#include "render/sprite_renderer.h"
#include "render/window.h"

namespace render_test {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using render::Camera;

inline engine::EngineConfig configWith(engine::ManualClock& clock, std::string resources = STICKFALL_RESOURCES) {
  engine::EngineConfig c;
  c.clock = &clock;
  c.resourcesDir = std::move(resources);
  return c;
}

// Colours far apart in every channel, so a pixel tells which one it is.
constexpr Color kRed = Color::rgb255(230, 30, 30);
constexpr Color kBlue = Color::rgb255(30, 60, 230);
constexpr Color kGreen = Color::rgb255(40, 200, 60);
constexpr Color kBackground = Color::rgb255(20, 20, 20);

inline bool near(Color a, Color b, float tolerance = 0.03f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

class RenderFixture : public ::testing::Test {
 protected:
  // 200 x 100 pixels; the camera sees 4 x 2 world units (50 pixels a unit) around the origin.
  explicit RenderFixture(int width = 200, int height = 100, std::string resources = STICKFALL_RESOURCES)
      : engine_(configWith(clock_, std::move(resources))),
        window_(engine_, render::WindowConfig{"test", width, height, true, false}),
        renderer_(engine_, window_) {
    render::registerComponents(engine_.components());
  }

  Camera& addCamera(float size = 1.0f, Vec2 at = {}, Color background = kBackground) {
    auto& go = engine_.createObject("Camera");
    go.transform().setPosition(Vec3{at, -10});
    auto& cam = go.addComponent<Camera>();
    cam.setOrthographicSize(size);
    cam.setBackgroundColor(background);
    return cam;
  }

  render::SpriteRenderer& addBox(const std::string& name, Vec3 at, Vec2 size, Color color, int order = 0) {
    auto& go = engine_.createObject(name);
    go.transform().setPosition(at);
    auto& s = go.addComponent<render::SpriteRenderer>();
    s.setShape(render::SpriteShape::Box);
    s.setSize(size);
    s.setColor(color);
    s.setOutline(false);
    s.setSortingOrder(order);
    return s;
  }

  // One frame drawn, then the window's pixels.
  render::Image frame() {
    engine_.runFrame(1.0 / 60.0);
    auto img = window_.readFrame();
    EXPECT_TRUE(img);
    return img ? *img : render::Image{};
  }

  // The pixel under a world point for the camera.
  static Color at(const render::Image& img, const Camera& cam, Vec2 world) {
    Vec2 p = cam.worldToScreenPoint(world);
    int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    if (!img.contains(x, y)) return Color::clear();
    return img.color(x, y);
  }

  engine::ManualClock clock_;
  engine::Engine engine_;
  render::Window window_;
  render::Renderer renderer_;
};

}  // namespace render_test
