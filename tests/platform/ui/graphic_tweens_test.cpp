// A graphic's colour tween: linear from the colour at the start, replaced by a later one on the
// same graphic, and harmless once the graphic is gone.
#include <gtest/gtest.h>

#include "tween/tweens.h"
#include "ui/graphic_tweens.h"
#include "ui/image.h"
#include "ui/rect_transform.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class GraphicTweensTest : public UiFixture {
 protected:
  // An eighth of a second is exact in binary, so eight frames add up to one second without drift,
  // and the tests can compare at exact end points.
  void frames(int n) {
    for (int i = 0; i < n; ++i) eng->runFrame(0.125);
  }
  // The object has no canvas, as the tween needs only the colour. The reference is good for as
  // long as the engine keeps the object.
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

TEST_F(GraphicTweensTest, AnEndlessPingPongLoopFlickersBetweenTheTwoColours) {
  ui::Image& img = image({1, 1, 1, 1});
  tween::Tween t = ui::colorTo(img, {0, 0, 0, 1}, 0.25f).setLoops(-1, tween::LoopKind::PingPong);
  struct Sample {
    // Frames add up from sample to sample. One way takes two frames, a full cycle four; the last
    // sample is frame 21, five cycles and one frame, hence halfway down at 0.5.
    int frames;
    float r;
  } samples[] = {{2, 0}, {2, 1}, {1, 0.5f}, {1, 0}, {15, 0.5f}};
  for (const Sample& s : samples) {
    frames(s.frames);
    EXPECT_FLOAT_EQ(img.color.r, s.r) << "after " << s.frames;
  }
  EXPECT_TRUE(t.isActive());
  t.kill();
  frames(3);
  EXPECT_FLOAT_EQ(img.color.r, 0.5f) << "a killed flicker stays where it was";
}

TEST_F(GraphicTweensTest, ASpriteByPathTakesItsPixelSize) {
  engine::GameObject* g = make(R"({"name": "Icon", "components": [{"type": "RectTransform", "size": [10, 10]}, {"type": "Image"}]})");
  auto* img = g->getComponent<ui::Image>();
  // The engine's resources are the game's here: a picture found without regard to case.
  ASSERT_TRUE(img->setSpriteAtNativeSize("icons/VEHICLEICONSRUVO/drone"));
  EXPECT_EQ(img->sprite, "icons/VEHICLEICONSRUVO/drone");
  // The JSON size was 10, so a larger width can only have come from the picture.
  EXPECT_GT(img->spriteSize().x, 10);
  EXPECT_EQ(ui::rectOf(*g)->rect().w, img->spriteSize().x);
  // A failed lookup also drops the sprite set before; the old picture doesn't stay.
  EXPECT_FALSE(img->setSpriteAtNativeSize("Icons/VehicleIconsRuvo/NoSuchThing"));
  EXPECT_TRUE(img->sprite.empty());
}

TEST_F(GraphicTweensTest, ALaterTweenOnTheSameGraphicReplacesTheFirst) {
  ui::Image& img = image({0, 0, 0, 1});
  ui::colorTo(img, {1, 1, 1, 1}, 1.0f);
  frames(2);
  ui::colorTo(img, {0, 0, 0, 0}, 0.5f);
  // Ten frames in all, 1.25 s, go past the end of the first tween too; had it lived on, red would
  // have finished at 1.
  frames(8);
  EXPECT_FLOAT_EQ(img.color.r, 0.0f) << "the first tween still wrote";
  EXPECT_FLOAT_EQ(img.color.a, 0.0f);
}

TEST_F(GraphicTweensTest, AGraphicDestroyedMidwayIsLeftAlone) {
  ui::Image& img = image({0, 0, 0, 1});
  tween::Tween t = ui::colorTo(img, {1, 1, 1, 1}, 1.0f);
  frames(2);
  eng->destroy(&img.gameObject());
  // Runs past the tween's planned end. From here only the tween handle is asked, since the image
  // reference may no longer be valid.
  frames(8);
  EXPECT_FALSE(t.isActive());
}

}  // namespace
}  // namespace ui_test
