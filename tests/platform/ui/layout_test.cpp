/*
 * Checks how canvas scale, anchors, pivots and sizes turn into rectangles. The scale formula is
 * tested alone as a plain function; the other tests build a canvas from JSON and compare
 * rectangles in canvas units, whose origin is bottom-left with y upwards. Changes to a screen
 * size, transform or anchored position are followed by a layout pass before the results are read.
 */
#include <gtest/gtest.h>

#include "ui/canvas.h"
#include "ui/rect_transform.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::Vec2;

// The factor equals widthRatio^(1 - match) * heightRatio^match. For 3840x1080 at 0.5 the ratios
// are 2 and 1, giving the square root of 2, where a plain average would give 1.5. A zero width has
// no logarithm, and the expected factor is then 1.
TEST(CanvasScale, BlendsWidthAndHeightRatiosLogarithmically) {
  struct Case {
    Vec2 screen;
    float match;
    float factor;
  };
  const Case cases[] = {
      {{1920, 1080}, 0, 1},      {{1920, 1080}, 1, 1},        {{960, 540}, 0.5f, 0.5f},
      {{2340, 1080}, 1, 1},      {{2340, 1080}, 0, 1.21875f}, {{1440, 1080}, 0, 0.75f},
      {{1440, 1080}, 1, 1},      {{3840, 1080}, 0.5f, 1.41421f}, {{0, 1080}, 0.5f, 1},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ui::canvasScaleFactor(c.screen, {1920, 1080}, c.match), c.factor, 1e-4f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

class LayoutTest : public UiFixture {};

// On a stretched axis the size is added to the parent's: Stretch is 1920 - 100 = 1820 wide and,
// being centred, runs from 50 to 1870. Inner hangs on the corner of Stretch, not of the canvas. On
// a fixed axis the pivot is the point placed at anchor plus pos, so the top of TopLeft is 1080 -
// 30 = 1050.
TEST_F(LayoutTest, AnchorsPivotAndSizePlaceRectanglesOnTheCanvas) {
  make(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "TopLeft", "components": [{"type": "RectTransform", "anchor": "top-left", "pivot": [0, 1],
                                        "pos": [20, -30], "size": [200, 100]}]},
    {"name": "Stretch", "components": [{"type": "RectTransform", "anchor": "stretch", "size": [-100, -50]}],
     "children": [{"name": "Inner", "components": [{"type": "RectTransform", "anchor": "bottom-right",
                                                     "pivot": [1, 0], "size": [50, 40]}]}]},
    {"name": "Bar", "components": [{"type": "RectTransform", "anchor": "top-stretch", "pivot": [0.5, 1],
                                    "size": [0, 120]}]}
  ]})");
  struct Case {
    const char* path;
    Vec2 min;  // canvas units, bottom-left
    Vec2 max;
  };
  const Case cases[] = {
      {"Canvas/TopLeft", {20, 1080 - 30 - 100}, {220, 1050}},
      {"Canvas/Stretch", {50, 25}, {1870, 1055}},
      {"Canvas/Stretch/Inner", {1870 - 50, 25}, {1870, 65}},
      {"Canvas/Bar", {0, 960}, {1920, 1080}},
  };
  for (const Case& c : cases) {
    auto* rt = comp<ui::RectTransform>(c.path);
    ASSERT_NE(rt, nullptr) << c.path;
    render::Rect r = rt->rect();
    // The rectangle is in the object's own space, so both corners have to be converted before they
    // can be compared with canvas units.
    Vec2 lo = rt->localToCanvas({r.x, r.y}), hi = rt->localToCanvas({r.x + r.w, r.y + r.h});
    EXPECT_NEAR(lo.x, c.min.x, 1e-3f) << c.path;
    EXPECT_NEAR(lo.y, c.min.y, 1e-3f) << c.path;
    EXPECT_NEAR(hi.x, c.max.x, 1e-3f) << c.path;
    EXPECT_NEAR(hi.y, c.max.y, 1e-3f) << c.path;
  }
}

TEST_F(LayoutTest, StretchedRectanglesFollowTheScreenShape) {
  make(R"({"name": "Canvas", "components": [{"type": "Canvas", "match": 1}], "children": [
    {"name": "Full", "components": [{"type": "RectTransform", "anchor": "stretch", "size": [0, 0]}]}]})");
  // Matching the width instead would give a factor of 1.21875 and a canvas of 1920 by about 886
  // units.
  eng->setScreenSize(2340, 1080);
  system->layout();
  auto* full = comp<ui::RectTransform>("Canvas/Full");
  EXPECT_NEAR(full->size().x, 2340, 1e-3f);  // matching the height keeps one unit a pixel here
  EXPECT_NEAR(full->size().y, 1080, 1e-3f);
  // Screen y runs downwards, so the top edge, y + h in local space, must come out at 0.
  Vec2 topLeft = full->localToScreen({full->rect().x, full->rect().y + full->rect().h});
  EXPECT_NEAR(topLeft.x, 0, 1e-3f);
  EXPECT_NEAR(topLeft.y, 0, 1e-3f);
}

TEST_F(LayoutTest, MovingThroughTheTransformIsKeptByTheNextLayout) {
  make(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Box", "components": [{"type": "RectTransform", "size": [100, 100]}]}]})");
  auto* box = comp<ui::RectTransform>("Canvas/Box");
  EXPECT_NEAR(box->transform().position().x, 960, 1e-3f);
  // Only the transform is written here; the pass must turn it into an offset from the centre
  // anchor, (960, 540), rather than put the box back.
  box->transform().setPosition(engine::Vec2{400, 300});
  system->layout();
  EXPECT_NEAR(box->anchoredPosition.x, 400 - 960, 1e-3f);
  EXPECT_NEAR(box->anchoredPosition.y, 300 - 540, 1e-3f);
  EXPECT_NEAR(box->canvasPosition().x, 400, 1e-3f);
  box->anchoredPosition = {0, 100};
  system->layout();
  EXPECT_NEAR(box->transform().position().y, 640, 1e-3f);
  // Both moved before the next pass: the explicit anchored place wins.
  box->transform().setPosition(engine::Vec2{10, 10});
  box->anchoredPosition = {0, -100};
  system->layout();
  EXPECT_NEAR(box->transform().position().y, 440, 1e-3f);
}

TEST_F(LayoutTest, ScaleAndRotationApplyAboutThePivot) {
  make(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Box", "scale": 2, "angle": 90, "components": [{"type": "RectTransform", "size": [100, 50]}]}]})");
  auto* box = comp<ui::RectTransform>("Canvas/Box");
  // Scaling gives (100, 50), a quarter turn counter-clockwise makes it (-50, 100), and the pivot
  // at the canvas centre is added last.
  Vec2 corner = box->localToCanvas({50, 25});  // the top-right corner before rotation
  EXPECT_NEAR(corner.x, 960 - 50, 1e-3f);
  EXPECT_NEAR(corner.y, 540 + 100, 1e-3f);
}

}  // namespace
}  // namespace ui_test
