#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "render/painter.h"
#include "render/shape_mesh.h"
#include "render_fixture.h"

namespace {

using namespace render_test;
using render::Mesh;

class PainterTest : public RenderFixture {};

TEST_F(PainterTest, OpaqueAndSeeThroughPartsOfOneMeshKeepTheirOrder) {
  // On the software renderer opaque triangles are drawn apart from blended ones; the layers
  // must still stack in the order they were added.
  ASSERT_TRUE(window_.ok());
  addCamera();
  const Color halfBlue{kBlue.r, kBlue.g, kBlue.b, 0.5f};
  Mesh mesh;
  auto square = [&](float x, float y, float s, Color c) {
    std::vector<Vec2> q = render::boxContour({x, y}, {x + s, y + s});
    mesh.addShape(q, render::triangulate(q, true), c, 0.0f, false);
  };
  square(20, 20, 60, halfBlue);  // see-through first
  square(40, 30, 60, kRed);      // opaque over it
  square(70, 30, 60, halfBlue);  // see-through over the red
  square(110, 40, 20, kGreen);   // opaque on top
  int id = renderer_.addOverlay([&](render::Painter& p) { p.draw(mesh); });
  auto img = frame();
  renderer_.removeOverlay(id);
  auto mix = [](Color top, Color under) {
    return Color{top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a),
                 top.b * top.a + under.b * (1 - top.a), 1};
  };
  struct Case {
    int x, y;
    Color expected;
  } cases[] = {
      {25, 25, mix(halfBlue, kBackground)},  // first square alone
      {50, 50, kRed},                        // red hides the square under it
      {85, 50, mix(halfBlue, kRed)},         // blue over red
      {120, 50, kGreen},                     // green on top of everything
      {125, 85, mix(halfBlue, kBackground)},  // last blue alone
      {5, 5, kBackground},
  };
  for (const Case& c : cases) {
    Color got = img.color(c.x, c.y);
    EXPECT_TRUE(near(got, c.expected, 0.04f)) << c.x << "," << c.y << " is " << got.r << " " << got.g << " " << got.b;
  }
}

TEST_F(PainterTest, AShapeDrawnFromItsBakeLooksAsDrawnAndFollowsItsColourAndPlace) {
  // Frame 1 draws triangles, frame 2 bakes, later frames copy the bake: all must look alike, and
  // a new colour or place must show at once.
  ASSERT_TRUE(window_.ok());
  addCamera();
  Color fill{0.9f, 0.5f, 0.2f, 0.7f};  // see-through, over an opaque outline
  Vec2 at{40.25f, 40.5f};  // inside the frame: SDL cuts triangles at its edge its own way
  std::vector<Vec2> contour = render::circleContour({0, 0}, 25, 40);
  int id = renderer_.addOverlay([&](render::Painter& p) {
    std::vector<Vec2> px(contour);
    for (Vec2& v : px) v = v + at;
    p.drawShape(px, true, fill, kBlue, 3.0f);
  });
  auto maxDifference = [](const render::Image& a, const render::Image& b) {
    int worst = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) worst = std::max(worst, std::abs(a.rgba[i] - b.rgba[i]));
    return worst;
  };
  render::Image first = frame();
  for (int i = 0; i < 3; ++i) EXPECT_LE(maxDifference(first, frame()), 4) << "frame " << i + 2;
  EXPECT_FALSE(near(first.color(40, 40), kBackground));

  fill = kGreen;
  EXPECT_TRUE(near(frame().color(40, 40), kGreen));
  EXPECT_TRUE(near(frame().color(40, 40), kGreen));
  at = {130.5f, 60};  // a new place, half a pixel off the grid
  for (int i = 0; i < 3; ++i) {
    render::Image img = frame();
    EXPECT_TRUE(near(img.color(130, 60), kGreen)) << "frame " << i + 1 << " at the new place";
    EXPECT_TRUE(near(img.color(40, 40), kBackground)) << "frame " << i + 1 << " at the old place";
  }
  renderer_.removeOverlay(id);
}

}  // namespace
