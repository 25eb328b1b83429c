/*
 * Checks how a selected level item is stretched, turned and dragged, first as plain arithmetic and
 * then through the editor's own handles. The table test calls EdgeRule without an editor. The
 * fixture tests open one, add an item, which becomes the selection, find a handle by its path and
 * drive the pointer over it, then read the item's transform. Drags are given in world units and
 * converted to pixels, so the expected numbers do not depend on the zoom.
 */
#include <cmath>

#include "editor/camera_scroll_and_zoom.h"
#include "editor/level_editor.h"
#include "editor/selected_item_panel.h"
#include "editor_fixture.h"
#include "ui/rect_transform.h"

namespace {

using editor_test::EditorTest;
using engine::Vec2;
using engine::Vec3;
using Stretch = SelectedItemPanel::Stretch;

// The drag counts along the pulled edge's axis; that side grows by the whole drag and the centre
// moves by half, so the opposite edge stays put. Width 4 pulled right by 2 becomes 6 with the
// centre at 1: the left edge remains at -2. With aspect on, the other side gains the same amount,
// not the same ratio: 3 by 2 becomes 5 by 4. A resulting side of 1 or less refuses the stretch,
// even if it is not the side being pulled.
TEST(EdgeRule, StretchesAlongTheItemsOwnAxesAndRefusesScalesOfOneOrLess) {
  struct Case {
    const char* what;
    ScalerDir dir;
    bool aspect;
    float angle;
    Vec3 scale;
    Vec2 drag;  // pointer travel, world units
    bool ok;
    Vec3 toScale;
    Vec2 toPos;
  };
  const Case cases[] = {
      {"right edge out", ScalerDir::Right, false, 0, {4, 2, 1}, {2, 0}, true, {6, 2, 1}, {1, 0}},
      {"left edge out", ScalerDir::Left, false, 0, {4, 2, 1}, {-2, 0}, true, {6, 2, 1}, {-1, 0}},
      {"up edge out", ScalerDir::Up, false, 0, {4, 2, 1}, {0, 2}, true, {4, 4, 1}, {0, 1}},
      {"down edge out", ScalerDir::Down, false, 0, {4, 2, 1}, {0, -2}, true, {4, 4, 1}, {0, -1}},
      {"aspect up edge", ScalerDir::Up, true, 0, {3, 2, 1}, {0, 2}, true, {5, 4, 1}, {0, 1}},
      {"aspect right edge", ScalerDir::Right, true, 0, {3, 2, 1}, {2, 0}, true, {5, 4, 1}, {1, 0}},
      {"rotated 90, right edge along world y", ScalerDir::Right, false, 90, {4, 2, 1}, {0, 2}, true, {6, 2, 1}, {0, 1}},
      {"rotated 90, up edge along world -x", ScalerDir::Up, false, 90, {4, 2, 1}, {-2, 0}, true, {4, 4, 1}, {-1, 0}},
      {"inward to 1", ScalerDir::Right, false, 0, {4, 2, 1}, {-3, 0}, false, {}, {}},
      {"inward below 1", ScalerDir::Up, false, 0, {4, 2, 1}, {0, -1.5f}, false, {}, {}},
      {"plain item of y scale 1 on a side edge", ScalerDir::Right, false, 0, {4, 1, 1}, {2, 0}, false, {}, {}},
      {"plain item of x scale 1 on the up edge", ScalerDir::Up, false, 0, {1, 3, 1}, {0, 2}, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stretch s;
    bool ok = SelectedItemPanel::EdgeRule(c.dir, c.aspect, c.angle, {0, 0, 0.5f}, c.scale, {3, 3, 0},
                                          {3 + c.drag.x, 3 + c.drag.y, 0}, s);
    ASSERT_EQ(ok, c.ok);
    if (!ok) continue;
    EXPECT_NEAR(s.scale.x, c.toScale.x, 1e-4);
    EXPECT_NEAR(s.scale.y, c.toScale.y, 1e-4);
    EXPECT_FLOAT_EQ(s.scale.z, c.scale.z);
    EXPECT_NEAR(s.position.x, c.toPos.x, 1e-4);
    EXPECT_NEAR(s.position.y, c.toPos.y, 1e-4);
    EXPECT_FLOAT_EQ(s.position.z, 0.5f);  // z never changes
  }
}

class Handles : public EditorTest {
 protected:
  Handles() : editor(openEditor()) {}
  // An empty handle name gives the frame itself.
  std::string path(const std::string& handle) const {
    return "LevelEditor/Canvas/SelectedItemPanel/Frame" + (handle.empty() ? "" : "/" + handle);
  }
  CameraScrollAndZoom& cam() { return *engine().findComponent<CameraScrollAndZoom>(); }
  // The new item must come out selected, because the selection is dereferenced here.
  LevelItem& add(const std::string& name) {
    editor.AddLevelItem(name);
    frames(2);
    return *editor.Selected();
  }
  // The screen point at `degrees` around the item's centre, `radius` world units away.
  Vec2 around(LevelItem& item, float degrees, float radius) {
    Vec3 c = item.transform().position();
    float a = degrees * 0.017453292f;
    return screenOf({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
  }
  // Undoes around(): from a screen point back to degrees about the item's centre, between -180 and
  // 180.
  float grabAngle(LevelItem& item, Vec2 px) {
    Vec2 w = render::Camera::main(engine())->screenToWorldPoint(px);
    Vec3 c = item.transform().position();
    return std::atan2(w.y - c.y, w.x - c.x) * 57.29578f;
  }
  LevelEditor& editor;
};

// Steps are 15 degrees and the remainder is dropped: 44 gives 30, where rounding to the nearest
// would give 45, and -44 gives -30, where rounding down would give -45.
TEST_F(Handles, SteppedRotationStepsTowardZero) {
  LevelItem& crate = add("Crate");
  struct Case {
    float turn, expected;
  };
  for (Case c : {Case{44, 30}, Case{-44, -30}, Case{22, 15}, Case{-7, 0}}) {
    SCOPED_TRACE(c.turn);
    // Each case starts again from angle 0, and the frame lets the panel follow before the handle's
    // position is read.
    crate.transform().setAngle(0);
    frames(1);
    auto grab = driver().centerOf(path("Rotators/SnapRotate"));
    ASSERT_TRUE(grab);
    // The handle sits at an angle of its own, so the turn is measured from where it was grabbed.
    float from = grabAngle(crate, *grab);
    driver().pressAt(*grab);
    driver().moveTo(around(crate, from + c.turn, 3), 4);
    EXPECT_NEAR(crate.transform().angle(), c.expected, 1e-3);
    driver().releaseAt(around(crate, from + c.turn, 3));
  }
}

TEST_F(Handles, FreeRotationFollowsThePointer) {
  LevelItem& crate = add("Crate");
  auto grab = driver().centerOf(path("Rotators/Rotate"));
  ASSERT_TRUE(grab);
  float from = grabAngle(crate, *grab);
  driver().pressAt(*grab);
  driver().moveTo(around(crate, from + 37, 3), 4);
  EXPECT_NEAR(crate.transform().angle(), 37, 0.5);
  driver().releaseAt(around(crate, from + 37, 3));
  EXPECT_NE(editor.Selected(), nullptr);  // a press on a handle does not deselect
}

TEST_F(Handles, TheRightEdgeStretchesAScalableItemAndTheFrameFollows) {
  LevelItem& platform = add("Platform");
  const Vec3 scale = platform.transform().localScale();
  const Vec3 at = platform.transform().position();
  auto edge = driver().centerOf(path("Scalers/Right"));
  ASSERT_TRUE(edge);
  // The difference of two screen points turns 2 world units into pixels whatever the camera's
  // position.
  Vec2 to = *edge + (screenOf({2, 0}) - screenOf({0, 0}));
  driver().pressAt(*edge);
  driver().moveTo(to, 4);
  driver().releaseAt(to);
  EXPECT_NEAR(platform.transform().localScale().x, scale.x + 2, 1e-3);
  EXPECT_NEAR(platform.transform().position().x, at.x + 1, 1e-3);
  // The frame is the item's size on the canvas.
  auto* frame = ui::rectOf(*driver().find(path("")));
  ASSERT_NE(frame, nullptr);
  // Canvas units per world unit: half of the 1080 high canvas covers orthographicSize world units,
  // so a size of 5 would give 540 / 5 = 108.
  float k = 1080.0f / 2 / cam().Camera()->orthographicSize();
  EXPECT_NEAR(frame->size().x, (scale.x + 2) * k, 0.5);
}

TEST_F(Handles, MovingTheFrameDragsTheItemAndTheScrollAreaHoldsIt) {
  LevelItem& crate = add("Crate");
  auto centre = driver().centerOf(path(""));
  ASSERT_TRUE(centre);
  Vec2 to = *centre + (screenOf({3, 1}) - screenOf({0, 0}));
  driver().dragFromTo(*centre, to, 8);
  Vec3 at = crate.transform().position();
  EXPECT_NEAR(at.x, -2 + 3, 1e-3);  // the new level's camera is at x -2: items come in there
  EXPECT_NEAR(at.y, -3 + 1, 1e-3);
  EXPECT_EQ(editor.Selected(), &crate);
  // Beyond the area's bottom edge it stops there; its depth stays.
  float z = at.z;
  // Placed directly, not dragged; the next frame pulls it back to the area's edge.
  crate.transform().setPosition(Vec3{at.x, -50, z});
  frames(1);
  EXPECT_FLOAT_EQ(crate.transform().position().y, cam().ScrollArea().y);
  EXPECT_FLOAT_EQ(crate.transform().position().z, z);
}

TEST_F(Handles, ANonScalableItemsFrameHasItsTemplateSize) {
  LevelItem& crate = add("Crate");
  // The scale of 3 must not show in the frame, which takes scaleX and scaleY instead.
  crate.transform().setLocalScale({3, 3, 1});
  frames(1);
  auto* frame = ui::rectOf(*driver().find(path("")));
  float k = 1080.0f / 2 / cam().Camera()->orthographicSize();
  EXPECT_NEAR(frame->size().x, crate.scaleX * k, 0.5);
  EXPECT_NEAR(frame->size().y, crate.scaleY * k, 0.5);
  EXPECT_FALSE(driver().find(path("Scalers"))->activeSelf());
  EXPECT_TRUE(driver().find(path("Rotators"))->activeSelf());
}

}  // namespace
