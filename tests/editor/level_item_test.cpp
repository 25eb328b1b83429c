/*
 * Tests single editor items without the editor scene: templates are placed in front of a plain
 * camera and checked for taps, overlap marking, speed and what their game content does while being
 * edited. World points go through that camera to become pointer positions, so the camera has to
 * exist before a press. Overlap and visibility settle over frames, so tests run a few after each
 * move or deletion. Tests that loop over cases destroy their items at the end of each round to
 * keep them out of the next.
 */
#include "editor/level_item.h"
#include "editor_fixture.h"
#include "hazards/angular_velocity.h"
#include "hazards/saw.h"
#include "physics/collider.h"
#include "ui/ui_system.h"

namespace {

using editor_test::EditorTest;
using engine::Vec2;

class LevelItems : public EditorTest {
 protected:
  // Every test gets the main camera here, because screenOf() dereferences it.
  LevelItems() { camera(10); }
  // Clicks counted per item.
  void count(LevelItem& item, int& clicks) {
    // The handler keeps a reference to the counter, so the counter must live for as long as the
    // item can still be clicked.
    item.OnLevelItemClicked.add([&clicks](LevelItem&) { ++clicks; });
  }
};

// The farthest point of the drag decides, not the point of release. A drag of 11 is let go at 5.5,
// well within the limit, yet gives no click; a drag of exactly 10 still counts as a tap.
TEST_F(LevelItems, ATapWithinTenPixelsClicksAndALongerDragDoesNot) {
  struct Case {
    float drag;
    int clicks;
  };
  for (Case c : {Case{0, 1}, Case{10, 1}, Case{11, 0}}) {
    SCOPED_TRACE(c.drag);
    LevelItem& crate = item("Crate");
    frames(1);
    int clicks = 0;
    count(crate, clicks);
    Vec2 at = screenOf({0, 0});
    driver().pressAt(at);
    driver().moveTo(at + Vec2{c.drag, 0});
    driver().moveTo(at + Vec2{c.drag / 2, 0});  // back over the item before the release
    driver().releaseAt(at + Vec2{c.drag / 2, 0});
    EXPECT_EQ(clicks, c.clicks);
    // The counter ends with this round, so the item that refers to it goes first; it would also
    // lie under the next round's crate.
    engine().destroy(&crate.gameObject());
    frames(1);
  }
}

TEST_F(LevelItems, APressGoesToTheTopmostItemOnlyAndNeverThroughAWidget) {
  LevelItem& first = item("Crate", {0, 0});
  LevelItem& second = item("Crate", {0.3f, 0});  // placed later, same depth
  LevelItem& far = item("Crate", {0.1f, 0});
  // With the camera at z = -30 this crate is 32 away and the others 30. Depth is weighed before
  // placing order, or the last placed would win.
  far.transform().setPosition(engine::Vec3{0.1f, 0, 2});  // placed last, but farther from the camera
  frames(1);
  int a = 0, b = 0, c = 0;
  count(first, a);
  count(second, b);
  count(far, c);
  // x = 0.15 lies between the centres of the first two crates, so both are under the pointer and
  // the later one must take the press alone.
  driver().clickAt(screenOf({0.15f, 0}));
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 0);

  // A panel over the item takes the press.
  engine().instantiateJson(nlohmann::json::parse(R"({"name": "Panel", "components": [{"type": "Canvas"}], "children": [
      {"name": "Box", "components": [{"type": "RectTransform", "anchor": "stretch", "size": [0, 0]},
                                     {"type": "Image", "color": "#00000080"}]}]})"));
  frames(1);
  driver().clickAt(screenOf({0.15f, 0}));
  // The total stays at the one click from before: the stretched box, though half transparent, let
  // nothing through.
  EXPECT_EQ(a + b + c, 1);
}

TEST_F(LevelItems, ItemsThatMayNotOverlapTurnRedWhileTouched) {
  struct Case {
    const char* what;
    const char* first;
    const char* second;
    bool firstRed, secondRed;
  };
  // Marking is decided per item: the crate turns red over the fan, while the fan, which may
  // overlap, stays clear in the same contact.
  const Case cases[] = {
      {"two crates", "Crate", "Crate", true, true},
      {"a fan (may overlap) on a crate", "Crate", "Fan", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelItem& a = item(c.first, {0, 0});
    LevelItem& b = item(c.second, {0.4f, 0});
    frames(3);
    EXPECT_EQ(a.IsIntersected(), c.firstRed);
    EXPECT_EQ(b.IsIntersected(), c.secondRed);
    engine::GameObject* marker = a.gameObject().find("Intersected");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->activeSelf(), c.firstRed);

    b.transform().setPosition(engine::Vec3{8, 0, 0});  // apart: both clear
    frames(3);
    EXPECT_FALSE(a.IsIntersected());
    EXPECT_FALSE(b.IsIntersected());
    EXPECT_FALSE(marker->activeSelf());

    // Brought back into contact so that the deletion starts from a marked item; otherwise the
    // cleared marker would prove nothing.
    b.transform().setPosition(engine::Vec3{0.4f, 0, 0});
    frames(3);
    EXPECT_EQ(a.IsIntersected(), c.firstRed);
    engine().destroy(&b.gameObject());  // deleting the other clears the marker by the next frame
    frames(2);
    EXPECT_FALSE(a.IsIntersected());
    EXPECT_FALSE(marker->activeSelf());
    engine().destroy(&a.gameObject());
    frames(1);
  }
}

TEST_F(LevelItems, SpeedIsClampedAndDrivesTheSpinningPart) {
  LevelItem& saw = item("Saw");
  EXPECT_EQ(saw.CurrentSpeed(), 20);  // its default
  saw.SetCurrentSpeed(-50);
  EXPECT_EQ(saw.CurrentSpeed(), -20);
  // The sign turns and the factor is the saw's own: -20 * -60 = 1200. The spinner uses -0.5, so 3
  // becomes -1.5.
  EXPECT_FLOAT_EQ(saw.gameObject().getComponentInChildren<Saw>()->RotateSpeed(), -20 * -60.0f);
  LevelItem& spinner = item("Spinner", {10, 0});
  spinner.SetCurrentSpeed(3);
  EXPECT_FLOAT_EQ(spinner.gameObject().getComponentInChildren<AngularVelocity>()->Velocity(), 3 * -0.5f);
  LevelItem& crate = item("Crate", {20, 0});
  crate.SetCurrentSpeed(7);
  EXPECT_EQ(crate.CurrentSpeed(), 0);  // no speed control
}

TEST_F(LevelItems, WhileEditingTheContentNeitherFallsNorCollides) {
  LevelItem& crate = item("Crate", {0, 5});
  // Half a simulated second, long enough for a falling crate to drop far more than the tolerance.
  frames(30);
  EXPECT_NEAR(crate.Content()->transform().position().y, 5, 1e-4);
  // The true argument takes in inactive children too, so a collider on a hidden part cannot be
  // missed.
  for (physics::Collider* c : crate.Content()->getComponentsInChildren<physics::Collider>(true))
    EXPECT_FALSE(c->enabled());
  EXPECT_FALSE(crate.EditingColliders().empty());
  EXPECT_TRUE(crate.Collider()->enabled());  // the editing shape is the root's own
}

TEST_F(LevelItems, ParticlesShowForTheFirstFrameOnlyUnlessAllowed) {
  LevelItem& fan = item("Fan");
  LevelItem& poison = item("PoisonPool", {10, 0});
  engine::GameObject* gust = fan.gameObject().findDeep("Gust");
  engine::GameObject* bubbles = poison.gameObject().findDeep("Bubbles");
  ASSERT_TRUE(gust && bubbles);
  // Checked before any frame has run: both effects start out active, and the fan's is switched off
  // only afterwards.
  EXPECT_TRUE(gust->activeSelf());
  frames(2);
  EXPECT_FALSE(gust->activeSelf());
  EXPECT_TRUE(bubbles->activeSelf());
}

}  // namespace
