/*
 * Checks the panel slides: a slide-in ends at the panel's home position, and a slide-out hides the
 * panel and then puts it back there. The fixture first runs a scene change, because that creates
 * the loading overlay whose fade time delays a slide-in. Time moves through frames(), at 60 frames
 * to the second.
 */
#include <gtest/gtest.h>

#include "core/loading.h"
#include "hub_fixture.h"

namespace hub_test {
namespace {

using engine::GameObject;
using engine::Vec3;

// Off zero on both axes, so a panel that ends at the origin is not mistaken for one that came
// home.
constexpr Vec3 kHome{40, -20, 0};

class SlideTest : public HubTest {
 protected:
  // Binding the reference runs makePanel(), which starts the engine, so a test body finds the
  // panel ready.
  SlideTest() : panel(makePanel()) {}

  // The loading overlay (whose fade time delays slide-ins) is made by the first scene change.
  GameObject& makePanel() {
    addTemplate("", "Loading", {{"name", "Loading"}, {"components", {{{"type", "Loading"}, {"fadeTime", 0.25}}}}});
    engine::Engine& e = startEngine();
    e.components().add<Loading>("Loading");
    e.registerScene("Empty", [](engine::Engine&) {});
    Loading::Load("Empty");
    frames(1);
    GameObject& g = e.createObject("Panel");
    g.transform().setLocalPosition(kHome);
    return g;
  }

  Vec3 at() const { return panel.transform().localPosition(); }
  // Longest slide plus a margin, in frames of 1/60 s.
  void toEnd() { frames(60); }

  GameObject& panel;
};

TEST_F(SlideTest, ASlideInWithDelayStaysHiddenUntilItBeginsAndEndsAtHome) {
  const float fade = Loading::FadeTime();
  ASSERT_FLOAT_EQ(fade, 0.25f);
  App::TweenFromTop(panel.transform(), true);
  EXPECT_FALSE(panel.activeSelf());
  // A fade of 0.25 s is 15 frames. After 13 the panel must still be hidden, and after 4 more, 17
  // in all, it must show.
  frames(static_cast<int>(fade * 60) - 2);
  EXPECT_FALSE(panel.activeSelf()) << "still waiting for the overlay";
  frames(4);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_GT(at().y, kHome.y + 100) << "comes down from above";
  toEnd();
  EXPECT_EQ(at(), kHome);
}

TEST_F(SlideTest, ASlideInWithoutDelayShowsAtOnceFromEachSide) {
  struct Case {
    const char* name;
    void (*slide)(engine::Transform&, bool);
    Vec3 offset;
  };
  const Case cases[] = {
      {"top", &App::TweenFromTop, {0, 300, 0}},
      {"bottom", &App::TweenFromBottom, {0, -300, 0}},
      {"right", &App::TweenFromRight, {350, 0, 0}},
      {"left", &App::TweenFromLeft, {-350, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.slide(panel.transform(), false);
    frames(1);
    EXPECT_TRUE(panel.activeSelf());
    // Multiplied with the case's offset this is positive when both point the same way: from the
    // left, a negative x times -350.
    Vec3 first = at() - kHome;
    // Back-out easing: the first frame is already part-way, on the side of the offset.
    EXPECT_GT(first.x * c.offset.x + first.y * c.offset.y, 0);
    toEnd();
    EXPECT_EQ(at(), kHome);
  }
}

TEST_F(SlideTest, ASecondSlideStartedMidWayStillEndsAtHome) {
  App::TweenFromRight(panel.transform(), false);
  frames(8);
  ASSERT_NE(at(), kHome);
  // The panel is away from home here, so a slide that took the current position as its goal would
  // stop in the wrong place.
  App::TweenFromRight(panel.transform(), true);  // while displaced
  EXPECT_FALSE(panel.activeSelf());
  toEnd();
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(at(), kHome);
}

TEST_F(SlideTest, ASlideOutHidesThePanelAndPutsItBackAtHome) {
  App::TweenFromLeft(panel.transform(), false);
  frames(6);  // mid-slide
  App::TweenToBottom(panel.transform());
  frames(3);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_LT(at().y, kHome.y);
  toEnd();
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(at(), kHome);
  // Slides in again after the slide-out, which shows that the hidden panel's home was kept.
  App::TweenFromTop(panel.transform(), false);
  toEnd();
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(at(), kHome);
}

TEST_F(SlideTest, SlidesRunOnRealTime) {
  // Stops scaled game time, as a pause does. A slide that ran on it would never end.
  engine().time().timeScale = 0;
  App::TweenToRight(panel.transform());
  toEnd();
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(at(), kHome);
}

TEST_F(SlideTest, APanelDestroyedMidSlideIsForgotten) {
  App::TweenToLeft(panel.transform());
  frames(3);
  engine().destroy(&panel);
  // Runs past the end of the slide, so a tween that still held the destroyed panel would touch it
  // here.
  frames(60);
  GameObject& next = engine().createObject("Next");
  next.transform().setLocalPosition({1, 2, 0});
  App::TweenFromTop(next.transform(), false);
  toEnd();
  // The new panel has another home, and nothing remembered from the old one may pull it to kHome.
  EXPECT_EQ(next.transform().localPosition(), (Vec3{1, 2, 0}));
}

}  // namespace
}  // namespace hub_test
