// A graphic's colour tween: linear from the colour at the start, replaced by a later one on the
// same graphic, and harmless once the graphic is gone.
#include <gtest/gtest.h>

#include "tween/tweens.h"
#include "ui/graphic_tweens.h"
#include "ui/image.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class GraphicTweensTest : public UiFixture {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) eng->runFrame(0.125);
  }
  ui::Image& image(engine::Color c) {
    auto& img = eng->createObject("img").addComponent<ui::Image>();
    img.color = c;
    return img;
  }
  tween::Tweens tweens{*eng};
};

TEST_F(GraphicTweensTest, RunsLinearlyFromTheStartColour) {
  ui::Image& img = image({0, 0, 0, 0});
  ui::colorTo(img, {1, 0.5f, 0, 1}, 1.0f);
  frames(4);
  EXPECT_FLOAT_EQ(img.color.r, 0.5f);
  EXPECT_FLOAT_EQ(img.color.g, 0.25f);
  EXPECT_FLOAT_EQ(img.color.a, 0.5f);
  frames(4);
  EXPECT_FLOAT_EQ(img.color.r, 1.0f);
  EXPECT_FLOAT_EQ(img.color.a, 1.0f);
}

TEST_F(GraphicTweensTest, ALaterTweenOnTheSameGraphicReplacesTheFirst) {
  ui::Image& img = image({0, 0, 0, 1});
  ui::colorTo(img, {1, 1, 1, 1}, 1.0f);
  frames(2);
  ui::colorTo(img, {0, 0, 0, 0}, 0.5f);
  frames(8);
  EXPECT_FLOAT_EQ(img.color.r, 0.0f) << "the first tween still wrote";
  EXPECT_FLOAT_EQ(img.color.a, 0.0f);
}

TEST_F(GraphicTweensTest, AGraphicDestroyedMidwayIsLeftAlone) {
  ui::Image& img = image({0, 0, 0, 1});
  tween::Tween t = ui::colorTo(img, {1, 1, 1, 1}, 1.0f);
  frames(2);
  eng->destroy(&img.gameObject());
  frames(8);
  EXPECT_FALSE(t.isActive());
}

}  // namespace
}  // namespace ui_test
