/*
 * Drives the editor camera with simulated pointer, wheel and touch input and checks where it ends
 * up and how large its view is. The fixture starts with an orthographic size of 10 and no scroll
 * zone, and one case adds a zone partly covered by a panel. Many checks compare the world point
 * under a screen position before and after a gesture, which ties movement and zoom together
 * without repeating the camera's own arithmetic.
 */
#include <cmath>

#include "editor/camera_scroll_and_zoom.h"
#include "editor/camera_scroll_zone_ui.h"
#include "editor_fixture.h"

namespace {

using editor_test::EditorTest;
using engine::Vec2;
using engine::Vec3;

class EditorCamera : public EditorTest {
 protected:
  EditorCamera() : cam(camera(10).gameObject().addComponent<CameraScrollAndZoom>()) { frames(1); }
  Vec2 pos() const { return cam.transform().position().xy(); }
  float size() { return cam.Camera()->orthographicSize(); }
  // A full-screen editing zone with a panel over its left quarter.
  void zoneWithPanel() {
    // Zone is invisible but still has an Image, marked as passing input to the world. Panel has no
    // such mark and covers it on the left, so a pointer there is not in the zone.
    engine().instantiateJson(nlohmann::json::parse(R"({"name": "Ui", "components": [{"type": "Canvas"}], "children": [
      {"name": "Zone", "components": [{"type": "RectTransform", "anchor": "stretch", "size": [0, 0]},
        {"type": "Image", "color": [0, 0, 0, 0], "passesToWorld": true}, {"type": "CameraScrollZoneUI"}]},
      {"name": "Panel", "components": [{"type": "RectTransform", "anchor": "left-stretch", "pivot": [0, 0.5], "size": [480, 0]},
        {"type": "Image", "color": "#2B3A55"}]}]})"));
    cam.SetScrollZoneUI(engine().find("Ui/Zone")->getComponent<CameraScrollZoneUI>());
    frames(1);
  }
  CameraScrollAndZoom& cam;
};

TEST_F(EditorCamera, ADragMovesOnlyPastTheDeadZoneThenFollowsExactly) {
  const Vec2 start{640, 360};
  struct Case {
    float px;
    bool moves;
  };
  // The limit itself does not count as a drag: 10 pixels leave the camera still and 11 move it.
  for (Case c : {Case{10, false}, Case{11, true}}) {
    SCOPED_TRACE(c.px);
    // Puts the camera back to x = 0, so that a nonzero x below can come only from this case's
    // drag.
    cam.transform().setPosition(Vec3{0, 0, -30});
    driver().pressAt(start);
    driver().moveTo(start + Vec2{c.px, 0});
    EXPECT_EQ(pos().x != 0, c.moves);
    if (c.moves) {
      // From then on the world point under the pointer stays under it.
      Vec2 world = cam.Camera()->screenToWorldPoint(start + Vec2{c.px, 0});
      driver().moveTo(start + Vec2{200, -80}, 5);
      EXPECT_NEAR(cam.Camera()->screenToWorldPoint(start + Vec2{200, -80}).x, world.x, 1e-3);
      EXPECT_NEAR(cam.Camera()->screenToWorldPoint(start + Vec2{200, -80}).y, world.y, 1e-3);
    }
    driver().releaseAt(start);
    driver().frames(1);
  }
}

TEST_F(EditorCamera, TheCameraStaysInTheScrollArea) {
  // The area is given as x, y, width and height, so the camera may go from -5 to 5 across and from
  // -2 to 2 up.
  cam.SetScrollArea({-5, -2, 10, 4});
  driver().dragFromTo({640, 360}, {1260, 60}, 20);
  EXPECT_FLOAT_EQ(pos().x, -5);
  EXPECT_FLOAT_EQ(pos().y, -2);
  // The camera moves against the pointer: dragging right again keeps it at the left edge, while
  // dragging down takes it to the top edge, -2 + 4 = 2.
  driver().dragFromTo({40, 40}, {1260, 700}, 20);
  EXPECT_FLOAT_EQ(pos().x, -5);
  EXPECT_FLOAT_EQ(pos().y, 2);
}

TEST_F(EditorCamera, DragsCountOnlyWhenTheyStartAndStayInTheZone) {
  zoneWithPanel();
  driver().dragFromTo({130, 360}, {800, 360}, 20);  // starts on the panel
  EXPECT_EQ(pos(), (Vec2{0, 0}));
  driver().pressAt({1000, 360});
  driver().moveTo({800, 360}, 5);
  Vec2 moved = pos();
  EXPECT_GT(moved.x, 0);
  driver().moveTo({100, 360}, 10);  // leaves the zone over the panel: stops there
  float atLeave = pos().x;
  EXPECT_GT(atLeave, moved.x);
  driver().moveTo({50, 360}, 5);
  EXPECT_FLOAT_EQ(pos().x, atLeave);
  driver().releaseAt({50, 360});
}

TEST_F(EditorCamera, WheelStepsGrowTowardTheMaximumAndStopAtTheBounds) {
  struct Case {
    float from, wheel, min, max, to;
  };
  // The step is 1 plus twice the share of the range reached by a change of 1. Zooming in from 50
  // tries 49, which is 48/99 of the way from 1 to 100, so the step is 1.9697 and the size 48.0303.
  // Zooming out tries 51, hence 50/99. In the last case the range is zero wide, and dividing by it
  // must not spoil the size.
  const Case cases[] = {
      {50, +1, 1, 100, 50 - (1 + 2 * 48 / 99.0f)},
      {50, -1, 1, 100, 50 + (1 + 2 * 50 / 99.0f)},
      {99.5f, -1, 1, 100, 100},
      {1.5f, +1, 1, 100, 1},
      {7, +1, 7, 7, 7},
  };
  cam.SetIsZoomToCursor(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    cam.SetMinZoom(c.min);
    cam.SetMaxZoom(c.max);
    cam.Camera()->setOrthographicSize(c.from);
    driver().scrollAt({640, 360}, c.wheel);
    EXPECT_NEAR(size(), c.to, 1e-4);
  }
  EXPECT_NEAR(48.0303f, 50 - (1 + 2 * 48 / 99.0f), 1e-3);
}

TEST_F(EditorCamera, ZoomingToTheCursorKeepsThePointUnderIt) {
  // The cursor is off centre on purpose: the world point at the centre stays put even if the
  // camera never shifts.
  Vec2 cursor{1000, 200};
  driver().moveTo(cursor);
  Vec2 world = cam.Camera()->screenToWorldPoint(cursor);
  driver().scrollAt(cursor, +1);
  driver().frames(1);
  EXPECT_LT(size(), 10);
  Vec2 after = cam.Camera()->screenToWorldPoint(cursor);
  EXPECT_NEAR(after.x, world.x, 1e-3);
  EXPECT_NEAR(after.y, world.y, 1e-3);
}

TEST_F(EditorCamera, ASecondFingerZoomsWithoutAJump) {
  driver().touch({{560, 360}});
  // The middle of the two fingers is at x = 640, 80 pixels from the first. Carrying on the drag
  // from there without a new starting point would make the camera jump.
  driver().touch({{560, 360}, {720, 360}});  // a finger added
  EXPECT_EQ(pos(), (Vec2{0, 0}));
  EXPECT_FLOAT_EQ(size(), 10);
  driver().pinch({640, 360}, 200, 600, 10);  // apart: zoom in
  EXPECT_LT(size(), 10);
}

TEST_F(EditorCamera, InertiaGlidesToRestAndAPressStopsIt) {
  cam.SetInertia(true);
  cam.SetInertiaRate(3);
  driver().dragFromTo({800, 360}, {400, 360}, 10);
  Vec2 released = pos();
  driver().frames(5);
  EXPECT_GT(pos().x, released.x);  // still going
  EXPECT_TRUE(cam.IsGliding());
  driver().seconds(6);
  EXPECT_FALSE(cam.IsGliding());
  Vec2 rest = pos();
  driver().frames(10);
  // Exact equality holds because a finished glide adds nothing more, not even a tiny remainder.
  EXPECT_EQ(pos(), rest);

  driver().dragFromTo({800, 360}, {400, 360}, 10);
  driver().frames(2);
  EXPECT_TRUE(cam.IsGliding());
  driver().pressAt({640, 360});
  // The press itself must end the glide, without waiting for a drag to begin.
  EXPECT_FALSE(cam.IsGliding());
  Vec2 held = pos();
  driver().frames(5);
  EXPECT_EQ(pos(), held);
  driver().releaseAt({640, 360});
}

TEST_F(EditorCamera, AFastDecayDoesNotMakeTheGlideGrow) {
  // A decay rate times frame time past 2 would flip and grow the glide each frame.
  cam.SetInertia(true);
  // At 60 frames a second, for example, 500 / 60 is about 8.3, and a plain factor of 1 - 8.3 would
  // turn the glide round and make it seven times larger each frame.
  cam.SetInertiaRate(500);
  // The area is made very wide so that its edges cannot hide a growing glide by stopping the
  // camera.
  cam.SetScrollArea({-1000, -1000, 2000, 2000});
  driver().dragFromTo({800, 360}, {400, 360}, 10);
  Vec2 released = pos();
  driver().frames(30);
  EXPECT_FALSE(cam.IsGliding());
  EXPECT_NEAR(pos().x, released.x, 1.0f);
}

}  // namespace
