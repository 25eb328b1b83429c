#include <gtest/gtest.h>

#include "ui/button.h"
#include "ui/rect_transform.h"
#include "ui/scroll_rect.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::Vec2;

// A 400 x 600 viewport over a 1500-unit list of ten 150-unit rows, each a button.
class ScrollTest : public UiFixture {
 protected:
  void build(const std::string& movement) {
    std::string rows;
    for (int i = 0; i < 10; ++i)
      rows += std::string(i ? "," : "") + R"({"name": "Row)" + std::to_string(i) +
              R"(", "components": [{"type": "RectTransform", "size": [400, 150]}, {"type": "Image"}, {"type": "Button"}]})";
    make(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "View", "components": [{"type": "RectTransform", "size": [400, 600]}, {"type": "Image"}, {"type": "RectMask"},
         {"type": "ScrollRect", "content": "Content", "horizontal": false, "movement": ")" + movement + R"("}],
       "children": [{"name": "Content", "components": [
         {"type": "RectTransform", "anchor": "top-stretch", "pivot": [0.5, 1], "size": [0, 0]},
         {"type": "VerticalLayoutGroup", "controlChildWidth": true}, {"type": "ContentSizeFitter", "verticalFit": "preferred"}],
         "children": [)" + rows + "]}]}]}");
    scroll = comp<ui::ScrollRect>("Canvas/View");
    content = comp<ui::RectTransform>("Canvas/View/Content");
    for (int i = 0; i < 10; ++i)
      comp<ui::Button>("Canvas/View/Content/Row" + std::to_string(i))->onClick.add([this, i] { clicked.push_back(i); });
  }
  ui::ScrollRect* scroll = nullptr;
  ui::RectTransform* content = nullptr;
  std::vector<int> clicked;
};

TEST_F(ScrollTest, ElasticEdgesGiveWayAndSpringBackThenStop) {
  build("elastic");
  EXPECT_FLOAT_EQ(content->size().y, 1500);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  // Pulling down at the top moves the list only part of the way, and less the further it goes.
  driver->drag("Canvas/View", {0, 300}, 10, false);
  float pulled = -content->anchoredPosition.y;
  EXPECT_GT(pulled, 10);
  EXPECT_LT(pulled, 300 * 0.5f);
  driver->releaseAt(engine::Vec2{960, 540 + 300});
  driver->seconds(1.0);
  EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f);
  EXPECT_EQ(scroll->velocity(), Vec2{});
  EXPECT_TRUE(clicked.empty());  // a drag over the rows clicks none of them
}

TEST_F(ScrollTest, AFlickCoastsToAStopInsideTheLimits) {
  build("elastic");
  Vec2 c = *driver->centerOf("Canvas/View");
  driver->dragFromTo(c, c - Vec2{0, 400}, 4);  // a fast upward flick
  EXPECT_GT(scroll->velocity().y, 100);
  float atRelease = content->anchoredPosition.y;
  driver->seconds(0.2);
  EXPECT_GT(content->anchoredPosition.y, atRelease);  // still moving
  driver->seconds(5);
  EXPECT_EQ(scroll->velocity(), Vec2{});
  EXPECT_EQ(scroll->overshoot(), Vec2{});
  float y = content->anchoredPosition.y;
  EXPECT_GE(y, 0);
  EXPECT_LE(y, 900 + 0.5f);
}

TEST_F(ScrollTest, ClampedListsNeverLeaveTheirLimits) {
  build("clamped");
  driver->drag("Canvas/View", {0, 300});
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
  driver->drag("Canvas/View", {0, -5000}, 3);
  driver->seconds(3);
  EXPECT_NEAR(content->anchoredPosition.y, 900, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
  driver->scrollAt(*driver->centerOf("Canvas/View"), -100);  // the wheel is clamped too
  EXPECT_NEAR(content->anchoredPosition.y, 900, 1e-3f);
}

TEST_F(ScrollTest, NormalizedPositionAndTapsOnRows) {
  build("elastic");
  scroll->setVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->anchoredPosition.y, 450, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);
  driver->frames(1);
  // 20 units below the view's centre lies 450 + 300 + 20 = 770 down the list: row 5.
  driver->clickAt(*driver->centerOf("Canvas/View") + Vec2{0, 20});
  EXPECT_EQ(clicked, (std::vector<int>{5}));
  // A row scrolled out of the viewport is clipped: a tap there hits nothing.
  clicked.clear();
  Vec2 below = *driver->centerOf("Canvas/View") + Vec2{0, 400};
  driver->clickAt(below);
  EXPECT_TRUE(clicked.empty());
}

TEST(ScrollMath, RubberBandAndSpringStayBounded) {
  EXPECT_FLOAT_EQ(ui::rubberBand(0, 600), 0);
  EXPECT_LT(ui::rubberBand(100, 600), 100);
  EXPECT_LT(ui::rubberBand(100000, 600), 600);
  EXPECT_FLOAT_EQ(ui::rubberBand(-100, 600), -ui::rubberBand(100, 600));
  EXPECT_FLOAT_EQ(ui::rubberBand(50, 0), 0);
  float v = 0, x = 100;
  for (int i = 0; i < 200; ++i) {
    x = ui::smoothDamp(x, 0, v, 0.1f, 1 / 60.0f);
    ASSERT_GE(x, 0);  // never passes the target
  }
  EXPECT_NEAR(x, 0, 1e-3f);
  v = 0;
  EXPECT_FLOAT_EQ(ui::smoothDamp(5, 0, v, 0.1f, 0), 5);
}

}  // namespace
}  // namespace ui_test
