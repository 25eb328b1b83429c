/*
 * Checks what the renderer puts on the window: the order of sprites, cameras and overlays, and
 * what is left out of a frame. Each test builds a small scene, runs whole frames through the
 * fixture and samples pixels at points where only the expected result gives the expected colour.
 * Where pixels cannot tell, the draw count or the captured log does.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log.h"
#include "render/painter.h"
#include "render_fixture.h"

namespace {

using namespace render_test;

class RendererTest : public RenderFixture {};

TEST_F(RendererTest, SortingOrderThenZDecideWhatIsOnTop) {
  // Two overlapping boxes; the pixel in the overlap shows which one was drawn last.
  struct Case {
    int redOrder;
    float redZ;
    int blueOrder;
    float blueZ;
    Color onTop;
  } cases[] = {
      {0, 0, 1, 0, kBlue},   // higher sorting order on top
      {1, 0, 0, 0, kRed},
      {0, 5, 0, 1, kBlue},   // same order: the nearer (smaller z) on top
      {0, -1, 0, 2, kRed},
      {2, 9, 1, -9, kRed},   // the order wins over z
      {-1, -9, 0, 9, kBlue},
  };
  Camera& cam = addCamera();
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "red " << c.redOrder << "/" << c.redZ << " blue " << c.blueOrder << "/" << c.blueZ);
    // Red covers x -0.75 to 0.25 and blue -0.25 to 0.75. So x = 0 lies in the overlap, while -0.6
    // and 0.6 each lie in one box only and show that both were drawn.
    auto& red = addBox("Red", {-0.25f, 0, c.redZ}, {1, 1}, kRed, c.redOrder);
    auto& blue = addBox("Blue", {0.25f, 0, c.blueZ}, {1, 1}, kBlue, c.blueOrder);
    auto img = frame();
    EXPECT_TRUE(near(at(img, cam, {0, 0}), c.onTop));
    EXPECT_TRUE(near(at(img, cam, {-0.6f, 0}), kRed));
    EXPECT_TRUE(near(at(img, cam, {0.6f, 0}), kBlue));
    EXPECT_TRUE(near(at(img, cam, {0, 0.8f}), kBackground));
    // Without this the boxes would stay in the scene and cover those of the next case.
    engine_.destroy(&red.gameObject());
    engine_.destroy(&blue.gameObject());
  }
}

TEST_F(RendererTest, EqualKeysKeepSceneOrder) {
  Camera& cam = addCamera();
  addBox("First", {0, 0, 0}, {1, 1}, kRed);
  addBox("Second", {0, 0, 0}, {1, 1}, kBlue);
  // With order and z equal, the box created later is drawn later. A sort that did not keep the
  // order of equal items could swap them.
  EXPECT_TRUE(near(at(frame(), cam, {0, 0}), kBlue));
}

TEST_F(RendererTest, HiddenObjectsAndCulledLayersAreNotDrawn) {
  Camera& cam = addCamera();
  auto& inactive = addBox("Inactive", {-1, 0, 0}, {0.5f, 0.5f}, kRed);
  inactive.gameObject().setActive(false);
  auto& disabled = addBox("Disabled", {0, 0, 0}, {0.5f, 0.5f}, kRed);
  disabled.setEnabled(false);
  auto& culled = addBox("Culled", {1, 0, 0}, {0.5f, 0.5f}, kRed);
  culled.gameObject().setLayer(5);
  // Clears bit 5 alone, so layer 5 is skipped and the other layers stay visible.
  cam.setCullingMask(~(1u << 5));
  // Covers y 0.5 to 0.9, clear of the culled box below it, which ends at 0.25.
  auto& shown = addBox("Shown", {1, 0.7f, 0}, {0.4f, 0.4f}, kGreen);
  auto img = frame();
  for (Vec2 p : {Vec2{-1, 0}, Vec2{0, 0}, Vec2{1, 0}}) EXPECT_TRUE(near(at(img, cam, p), kBackground)) << p.x;
  EXPECT_TRUE(near(at(img, cam, {1, 0.7f}), kGreen));
  EXPECT_EQ(renderer_.lastDrawCount(), 1);
  (void)shown;
}

TEST_F(RendererTest, ShapesReachingIntoTheViewAreDrawnWhateverTheirCentre) {
  Camera& cam = addCamera();  // sees x -2..2, y -1..1
  // Spans x 1.75 to 4.25, so a strip 0.25 wide is in view. Culling by the centre would lose it.
  addBox("Edge", {3, 0, 0}, {2.5f, 0.5f}, kRed);        // centre off screen, left end inside
  // The larger z puts it behind the edge box, which would otherwise be hidden.
  addBox("Around", {0, 0, 1}, {100, 100}, kBlue);       // every corner off screen
  addBox("Gone", {0, 5, 0}, {1, 1}, kGreen);
  auto img = frame();
  EXPECT_TRUE(near(at(img, cam, {1.9f, 0}), kRed));
  EXPECT_TRUE(near(at(img, cam, {-1.5f, 0.5f}), kBlue));
  EXPECT_EQ(renderer_.lastDrawCount(), 3);  // counted as drawn, skipped before any triangles
}

TEST_F(RendererTest, CamerasDrawByDepthIntoTheirViewports) {
  // The cameras are created out of drawing order: depth -5 goes first and the left one, with depth
  // 1, goes over it. If the full-screen camera were drawn last, its green would cover both halves.
  Camera& left = addCamera(1, {0, 0}, kRed);
  left.setViewport({0, 0, 0.5f, 1});
  left.setDepth(1);
  Camera& right = addCamera(1, {100, 0}, kBlue);
  right.setViewport({0.5f, 0, 0.5f, 1});
  Camera& under = addCamera(1, {0, 0}, kGreen);  // the whole screen, drawn first
  under.setDepth(-5);
  addBox("SeenByRight", {100, 0, 0}, {0.2f, 0.2f}, kGreen);
  auto img = frame();
  EXPECT_TRUE(near(img.color(10, 50), kRed));
  EXPECT_TRUE(near(img.color(190, 10), kBlue));
  // The right viewport covers x 100 to 200, so its centre is pixel 150.
  EXPECT_TRUE(near(img.color(150, 50), kGreen));  // the box at the right camera's centre
  (void)right;
}

TEST_F(RendererTest, DrawingPoseComesFromTheTransformsDrawMatrix) {
  Camera& cam = addCamera();
  auto& box = addBox("Body", {-1, 0, 0}, {0.4f, 0.4f}, kRed);
  // Physics gives an interpolated pose for the coming frame; the logical position stays put.
  int next = static_cast<int>(engine_.time().frameCount) + 1;
  // The pose is tagged with the number of the coming frame, so it applies to the first frame()
  // below and has expired by the second.
  box.transform().setDrawPose({1, 0}, 0, next);
  auto img = frame();
  EXPECT_TRUE(near(at(img, cam, {1, 0}), kRed));
  EXPECT_TRUE(near(at(img, cam, {-1, 0}), kBackground));
  // The next frame has no pose set: back at the transform's position.
  img = frame();
  EXPECT_TRUE(near(at(img, cam, {-1, 0}), kRed));
}

TEST_F(RendererTest, OverlaysDrawOverTheWorldInOrderWithTheDebugOneLast) {
  addCamera();
  addBox("World", {0, 0, 0}, {4, 2}, kRed);
  std::vector<int> calls;
  // The debug overlay is registered first on purpose: the calls coming out as 1, 2 show that the
  // order value decides, not the registration.
  renderer_.addOverlay(
      [&](render::Painter& p) {
        calls.push_back(2);
        p.fillRect({0, 0, 100, 100}, kGreen);
      },
      render::overlay_order::kDebug);
  int ui = renderer_.addOverlay([&](render::Painter& p) {
    calls.push_back(1);
    p.fillRect({0, 0, 200, 100}, kBlue);
  });
  auto img = frame();
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  // Green covers only the left 100 pixels, so x = 50 shows the debug overlay on top and x = 150
  // the blue one below it.
  EXPECT_TRUE(near(img.color(50, 50), kGreen));
  EXPECT_TRUE(near(img.color(150, 50), kBlue));
  renderer_.removeOverlay(ui);
  img = frame();
  // With the blue overlay gone, the world box, which fills the whole view, shows here again.
  EXPECT_TRUE(near(img.color(150, 50), kRed));
}

TEST_F(RendererTest, AnUnusableCameraSizeDrawsNothingAndLogsOnce) {
  // Forgets which once-only messages were already logged, so an earlier test cannot silence the
  // one counted here.
  engine::log::resetOnce();
  Camera& cam = addCamera();
  addBox("Box", {0, 0, 0}, {1, 1}, kRed);
  cam.setOrthographicSize(std::numeric_limits<float>::quiet_NaN());
  engine::log::Capture log;
  auto img = frame();
  frame();
  EXPECT_EQ(log.countContaining("unusable size"), 1);
  // Black and not kBackground: the camera's own background is not painted either.
  EXPECT_TRUE(near(img.color(100, 50), Color::black()));
}

}  // namespace
