/*
 * Drives the goal banner through its timed show and hide, stepping the engine in frames of 1/60 s
 * and comparing the banner's active flag and local position with its resting place. The fixture
 * builds the panel, banner and two texts by hand and wires them before a test calls ShowAndHide.
 * Texts are checked right after that call, movement only after frames have run.
 */
#include "gameplay/goal_panel.h"

#include <gtest/gtest.h>

#include "core/goal.h"
#include "goal_fixture.h"
#include "ui/text.h"

namespace goal_test {
namespace {

using engine::Vec3;

constexpr Vec3 kPlace{0, 400, 0};

class GoalPanelTest : public GoalTest {
 protected:
  GoalPanelTest() {
    engine::GameObject& root = engine().createObject("GoalPanel");
    panel = &root.addComponent<GoalPanel>();
    banner = &engine().createObject("Banner", &root);
    banner->transform().setLocalPosition(kPlace);
    panel->_banner = banner;
    panel->_text = &engine().createObject("Text", banner).addComponent<ui::Text>();
    panel->_rewardText = &engine().createObject("Reward", banner).addComponent<ui::Text>();
  }
  Vec3 at() const { return banner->transform().localPosition(); }

  GoalPanel* panel = nullptr;
  engine::GameObject* banner = nullptr;
};

TEST_F(GoalPanelTest, TheBannerWaitsSlidesInStaysAndLeaves) {
  Goal goal(370, GoalType::Flips, 9, false, "");
  // Progress has to be set first, as the text is composed during the call.
  setProgress(4);
  // Waits 0.25 s, slides for 0.5 s and stays for 2 s, hence leaving from 2.75 s.
  panel->ShowAndHide(0.25f, 2.0f, &goal);
  EXPECT_FALSE(banner->activeSelf());
  EXPECT_EQ(panel->_text->text, goal.Description() + "\n(4 / 9)");
  EXPECT_EQ(panel->_rewardText->text, "370");

  frames(12);  // 0.2 s
  EXPECT_FALSE(banner->activeSelf());
  frames(6);  // 0.3 s: sliding in from above
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_GT(at().y, kPlace.y);
  frames(30);  // 0.8 s: settled
  EXPECT_EQ(at(), kPlace);
  frames(90);  // 2.3 s: still shown
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_EQ(at(), kPlace);
  frames(48);  // 3.1 s: leaving upwards (from 2.75 s)
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_GT(at().y, kPlace.y + 10);
  frames(12);  // 3.3 s: gone
  EXPECT_FALSE(banner->activeSelf());
}

TEST_F(GoalPanelTest, AOneRunGoalShowsNoProgressLine) {
  Goal goal(110, GoalType::Score, 2000, true, "");
  panel->ShowAndHide(0, 2, &goal);
  EXPECT_EQ(panel->_text->text, goal.Description());
}

TEST_F(GoalPanelTest, WithoutAGoalNothingHappens) {
  panel->_text->text = "before";
  panel->ShowAndHide(0, 2, nullptr);
  // Still active because a null goal must not even start the hiding that precedes a delayed show.
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_EQ(panel->_text->text, "before");
  frames(10);
  EXPECT_EQ(at(), kPlace);
}

TEST_F(GoalPanelTest, ASecondCallMidSlideEndsAtThePlaceAgain) {
  Goal goal(110, GoalType::Air, 5, false, "");
  panel->ShowAndHide(0, 2, &goal);
  frames(10);
  ASSERT_NE(at(), kPlace);
  // The banner is off its place here, so taking the current position as the resting one would
  // leave it too high. After 60 frames, 1 s, it has slid in and is still within its stay.
  panel->ShowAndHide(0, 1, &goal);
  frames(60);
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_EQ(at(), kPlace);
}

TEST_F(GoalPanelTest, DestroyingThePanelStopsTheBanner) {
  Goal goal(110, GoalType::Air, 5, false, "");
  panel->ShowAndHide(0, 2, &goal);
  frames(10);
  Vec3 stopped = at();
  // Destroys the component only; the banner object survives, so its position can still be read.
  // The 200 frames outlast the whole show.
  engine().destroy(panel);
  frames(200);
  EXPECT_EQ(at(), stopped);
}

}  // namespace
}  // namespace goal_test
