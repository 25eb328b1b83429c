/*
 * Checks how a SpriteRenderer turns its settings into pixels: shapes, pivot, outline, template
 * fields, and pictures with tint and tiling. Sprites are drawn at 50 pixels a unit and sampled
 * just inside and just outside their expected edges. Bad values are checked to fall back to
 * defaults or to draw nothing. The picture tests write their own image files before the engine
 * starts, because the engine is given that folder as its resources.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "io/atomic_file.h"
#include "render/png.h"
#include "render_fixture.h"
#include "support/temp_dir.h"

namespace {

using namespace render_test;
using render::SpriteShape;

class SpriteTest : public RenderFixture {
 protected:
  // Gives a red sprite at the origin without an outline, so the probe points of a test are both
  // local and world positions. An empty point list leaves the component's own points alone.
  render::SpriteRenderer& add(SpriteShape shape, Vec2 size, std::vector<Vec2> points = {}) {
    auto& s = addBox("Sprite", {0, 0, 0}, size, kRed);
    s.setShape(shape);
    if (!points.empty()) s.setPoints(std::move(points));
    return s;
  }
};

TEST_F(SpriteTest, EachShapeCoversItsAreaAndNothingElse) {
  struct Case {
    const char* name;
    SpriteShape shape;
    Vec2 size;
    std::vector<Vec2> points;
    // World points that must show the sprite's red, and points that must still show the
    // background.
    std::vector<Vec2> inside, outside;
  } cases[] = {
      {"box", SpriteShape::Box, {2, 1}, {}, {{0, 0}, {-0.95f, 0.45f}, {0.95f, -0.45f}}, {{1.05f, 0}, {0, 0.55f}}},
      // A circle fills the middle of its box but not the corners.
      {"circle", SpriteShape::Circle, {1.5f, 1.5f}, {}, {{0, 0}, {0.7f, 0}, {0, -0.7f}}, {{0.65f, 0.65f}, {0.8f, 0}}},
      // A tall capsule: round ends of radius 0.3 at y = +-0.5.
      {"capsule", SpriteShape::Capsule, {0.6f, 1.6f}, {}, {{0, 0}, {0.25f, 0.4f}, {0, 0.75f}}, {{0.28f, 0.75f}, {0.35f, 0}}},
      // A concave L: the notch at the top right stays empty.
      {"polygon",
       SpriteShape::Polygon,
       {1, 1},
       {{-1, -0.8f}, {1, -0.8f}, {1, 0}, {0, 0}, {0, 0.8f}, {-1, 0.8f}},
       {{-0.5f, 0.5f}, {0.5f, -0.4f}, {-0.5f, -0.4f}},
       {{0.5f, 0.4f}, {1.2f, -0.4f}}},
      // A line of width 0.2 along an elbow.
      {"line",
       SpriteShape::Line,
       {1, 1},
       {{-1.5f, -0.5f}, {0, -0.5f}, {0, 0.5f}},
       {{-1, -0.5f}, {-0.75f, -0.44f}, {0, 0}, {0.05f, 0.45f}},
       {{-1, -0.3f}, {-0.5f, 0}, {0.2f, 0}}},
  };
  Camera& cam = addCamera();
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& s = add(c.shape, c.size, c.points);
    // The line reaches 0.1 to either side of its path. The point (-0.75, -0.44) is 0.06 away and
    // is covered; (-1, -0.3) is 0.2 away and is not.
    s.setLineWidth(0.2f);
    auto img = frame();
    for (Vec2 p : c.inside) EXPECT_TRUE(near(at(img, cam, p), kRed)) << "inside " << p.x << ", " << p.y;
    for (Vec2 p : c.outside) EXPECT_TRUE(near(at(img, cam, p), kBackground)) << "outside " << p.x << ", " << p.y;
    // A shape left behind would show through at the next one's outside points.
    engine_.destroy(&s.gameObject());
  }
}

TEST_F(SpriteTest, PivotRotationAndMirrorPlaceTheShape) {
  Camera& cam = addCamera();
  auto& s = add(SpriteShape::Box, {1, 0.2f});
  // With this pivot the box spans x 0 to 1 and y -0.1 to 0.1 before it is turned. The 90 degrees
  // then carry x 0 to 1 onto y 0 to 1.
  s.setPivot({0, 0.5f});  // the box grows to the right of the object
  s.transform().setLocalAngle(90);  // ... and now upward
  auto img = frame();
  EXPECT_TRUE(near(at(img, cam, {0, 0.8f}), kRed));
  EXPECT_TRUE(near(at(img, cam, {0, -0.5f}), kBackground));
  // A mirror through a negative scale flips it downward; the fill must survive the flipped winding.
  s.transform().setLocalScale({-1, 1, 1});
  // The scale acts before the rotation: x 0 to 1 becomes -1 to 0, which the turn carries to y -1
  // to 0.
  img = frame();
  EXPECT_TRUE(near(at(img, cam, {0, -0.8f}), kRed));
  EXPECT_TRUE(near(at(img, cam, {0, 0.5f}), kBackground));
}

TEST_F(SpriteTest, OutlineIsDarkerThanTheFillAndKeepsItsWorldWidth) {
  Camera& cam = addCamera();
  auto& s = add(SpriteShape::Box, {1, 1});
  s.setOutline(true);
  s.setOutlineWidth(0.1f);  // 5 pixels
  // With no outline colour set, it is derived from the fill: 0.6 of each colour channel, at full
  // alpha.
  Color darker{kRed.r * 0.6f, kRed.g * 0.6f, kRed.b * 0.6f, 1};
  EXPECT_EQ(s.outlineColor(), darker);
  auto img = frame();
  // The outline lies outside the box's edge, from 0.5 to 0.6. The three probes fall in the
  // outline, in the fill and beyond both.
  EXPECT_TRUE(near(at(img, cam, {0.55f, 0}), darker));
  EXPECT_TRUE(near(at(img, cam, {0.45f, 0}), kRed));
  EXPECT_TRUE(near(at(img, cam, {0.65f, 0}), kBackground));
  // Doubling the object's scale doubles the box, not the outline.
  s.transform().setLocalScale({2, 2, 1});
  img = frame();
  // The edge is now at 1.0 and the outline ends at 1.1. Had it been scaled too, it would reach 1.2
  // and cover the probe at 1.15.
  EXPECT_TRUE(near(at(img, cam, {1.05f, 0}), darker));
  EXPECT_TRUE(near(at(img, cam, {1.15f, 0}), kBackground));
  // A colour of its own, or none.
  s.setOutlineColor(kGreen);
  img = frame();
  EXPECT_TRUE(near(at(img, cam, {1.05f, 0}), kGreen));
  s.setOutline(false);
  img = frame();
  EXPECT_TRUE(near(at(img, cam, {1.05f, 0}), kBackground));
}

TEST_F(SpriteTest, TemplateFieldsAndBadValues) {
  nlohmann::json tree = {{"components",
                          {{{"type", "SpriteRenderer"},
                            {"shape", "polygon"},
                            {"points", {{0, 0}, {1, 0}, {0, 1}}},
                            {"color", "#FF000080"},
                            {"outlineWidth", 0.02},
                            {"pivot", {0, 1}},
                            {"flipX", true},
                            {"sortingOrder", 7}}}}};
  auto* go = engine_.instantiateJson(tree);
  auto* s = go->getComponent<render::SpriteRenderer>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->shape(), SpriteShape::Polygon);
  EXPECT_EQ(s->points().size(), 3u);
  // The last two hex digits are the alpha: 80 is 128.
  EXPECT_EQ(s->color(), Color::rgb255(255, 0, 0, 128));
  EXPECT_FLOAT_EQ(s->outlineWidth(), 0.02f);
  EXPECT_EQ(s->pivot(), (Vec2{0, 1}));
  EXPECT_TRUE(s->flipX());
  EXPECT_EQ(s->sortingOrder(), 7);

  engine::log::Capture log;
  nlohmann::json bad = {{"components", {{{"type", "SpriteRenderer"}, {"shape", "hexagon"}, {"size", "large"}}}}};
  auto* s2 = engine_.instantiateJson(bad)->getComponent<render::SpriteRenderer>();
  // An unknown shape name and a size of the wrong type leave the defaults in place, with one
  // warning for each.
  EXPECT_EQ(s2->shape(), SpriteShape::Box);
  EXPECT_EQ(s2->size(), (Vec2{1, 1}));
  EXPECT_EQ(log.count(engine::log::Level::Warn), 2);
}

TEST_F(SpriteTest, AShapeThatCannotBeDrawnLogsOnceAndDrawsNothing) {
  // The once-only messages are remembered across frames, so they are cleared before being counted.
  engine::log::resetOnce();
  Camera& cam = addCamera();
  // Two points enclose no area. The probe at (0.2, 0) lies on the segment between them, so even a
  // thin sliver would be noticed.
  auto& s = add(SpriteShape::Polygon, {1, 1}, {{0, 0}, {1, 0}});
  engine::log::Capture log;
  auto img = frame();
  frame();
  EXPECT_EQ(log.countContaining("at least 3 points"), 1);
  EXPECT_TRUE(near(at(img, cam, {0.2f, 0}), kBackground));
  // A pose that is not a number skips the sprite too.
  s.setShape(SpriteShape::Box);
  s.transform().setLocalPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
  frame();
  frame();
  EXPECT_EQ(log.countContaining("not a number"), 1);
}

// Pictures come from a resources folder of the test's own.
struct PictureFolder {
  testing_support::TempDir dir{"render-pictures"};
  PictureFolder() {
    render::Image img(40, 20);  // left half red, right half blue
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 40; ++x) {
        uint8_t* p = img.pixel(x, y);
        Color c = x < 20 ? kRed : kBlue;
        // Adding 0.5 rounds to the nearest byte. A channel stored as 230 / 255 may come back
        // slightly under 230, and the plain cast would cut it to 229.
        p[0] = static_cast<uint8_t>(c.r * 255 + 0.5f), p[1] = static_cast<uint8_t>(c.g * 255 + 0.5f);
        p[2] = static_cast<uint8_t>(c.b * 255 + 0.5f), p[3] = 255;
      }
    io::writeFileAtomic(dir / "Pics/Flag.png", render::png::encode(img));
    // The file exists under a picture's name but holds text, so it is found and then fails to
    // decode, unlike a name that is missing altogether.
    testing_support::writeText(dir / "Pics/Broken.png", "not a picture");
  }
};

// The order of the bases matters. PictureFolder is built first, so the files exist and dir is
// usable when RenderFixture receives the path. Destruction runs the other way, so the engine and
// window are gone before the folder is.
class ImageSpriteTest : public PictureFolder, public RenderFixture {
 protected:
  ImageSpriteTest() : RenderFixture(200, 100, dir.path().string()) {}
};

TEST_F(ImageSpriteTest, APictureIsDrawnAtItsNativeSizeFlippedAndTinted) {
  Camera& cam = addCamera();
  // Names are found whatever their case.
  auto* go = engine_.instantiateJson({{"components", {{{"type", "SpriteRenderer"}, {"sprite", "pics/FLAG"}}}}});
  auto& s = *go->getComponent<render::SpriteRenderer>();
  // The template names no shape; giving a sprite is enough to select Image.
  EXPECT_EQ(s.shape(), SpriteShape::Image);
  // 40 x 20 pixels at 100 a unit: 0.4 x 0.2 units around the centre.
  auto img = frame();
  // The picture covers x -0.2 to 0.2 and y -0.1 to 0.1, with its colours meeting at 0.
  EXPECT_TRUE(near(at(img, cam, {-0.15f, 0}), kRed));
  EXPECT_TRUE(near(at(img, cam, {0.15f, 0.05f}), kBlue));
  EXPECT_TRUE(near(at(img, cam, {0.25f, 0}), kBackground));
  EXPECT_TRUE(near(at(img, cam, {0, 0.15f}), kBackground));
  s.setFlipX(true);
  img = frame();
  EXPECT_TRUE(near(at(img, cam, {-0.15f, 0}), kBlue));
  EXPECT_TRUE(near(at(img, cam, {0.15f, 0}), kRed));
  // An explicit size stretches it; the colour tints it.
  s.setFlipX(false);
  s.setSize({2, 1});
  // The tint multiplies each channel, so green drops to 0 while red and blue stay as they are.
  s.setColor({1, 0, 1, 1});
  img = frame();
  EXPECT_TRUE(near(at(img, cam, {-0.9f, 0.4f}), Color{kRed.r, 0, kRed.b, 1}));
  EXPECT_TRUE(near(at(img, cam, {0.9f, -0.4f}), Color{kBlue.r, 0, kBlue.b, 1}));
}

TEST_F(ImageSpriteTest, ATiledPictureRepeatsAndACutLastTileShowsItsFirstPart) {
  Camera& cam = addCamera();
  // White leaves the picture's colours unchanged.
  auto& s = addBox("Grid", {0, 0, 0}, {2, 1}, Color::white());
  s.setSprite("Pics/Flag");
  s.setTiling({2, 1});  // two flags side by side, each 1 x 1
  auto img = frame();
  // The tiles cover -1 to 0 and 0 to 1, and each changes colour at its middle, so the four probes
  // sit in the centres of the four halves.
  EXPECT_TRUE(near(at(img, cam, {-0.75f, 0}), kRed));
  EXPECT_TRUE(near(at(img, cam, {-0.25f, 0}), kBlue));
  EXPECT_TRUE(near(at(img, cam, {0.25f, 0}), kRed));
  EXPECT_TRUE(near(at(img, cam, {0.75f, 0}), kBlue));
  // 1.5 flags over 1.5 units: the second is cut after its red half.
  s.setSize({1.5f, 1});
  s.setTiling({1.5f, 1});
  img = frame();
  // The area is now -0.75 to 0.75. The first flag ends at 0.25 with blue from -0.25 on, and the
  // remaining half unit holds only the red half of the second.
  EXPECT_TRUE(near(at(img, cam, {-0.5f, 0}), kRed));
  EXPECT_TRUE(near(at(img, cam, {0.0f, 0}), kBlue));
  EXPECT_TRUE(near(at(img, cam, {0.5f, 0}), kRed));
  EXPECT_TRUE(near(at(img, cam, {0.9f, 0}), kBackground));
}

TEST_F(ImageSpriteTest, MissingOrDamagedPicturesLogOnceAndDrawNothing) {
  Camera& cam = addCamera();
  auto& missing = addBox("Missing", {-1, 0, 0}, {1, 1}, Color::white());
  missing.setSprite("Pics/Nowhere");
  auto& broken = addBox("Broken", {1, 0, 0}, {1, 1}, Color::white());
  broken.setSprite("Pics/Broken");
  // Capturing starts after both setSprite calls, so the lines counted are those written while
  // drawing.
  engine::log::Capture log;
  auto img = frame();
  // The second frame meets the same two pictures again and must not repeat the messages.
  frame();
  EXPECT_EQ(log.countContaining("\"Pics/Nowhere\" is not among the resources"), 1);
  EXPECT_EQ(log.countContaining("\"Pics/Broken\" is damaged"), 1);
  EXPECT_TRUE(near(at(img, cam, {-1, 0}), kBackground));
  EXPECT_TRUE(near(at(img, cam, {1, 0}), kBackground));
}

}  // namespace
