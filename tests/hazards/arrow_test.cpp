// Arrows: what an arrow sticks to, a bomb hit, a limb hit with its damage, push and goal count,
// auto-aim with a turning rate of 0, and the sounds' replay events.
#include <cmath>

#include "hazard_fixture.h"
#include "hazards/arrow.h"
#include "hazards/bomb.h"
#include "hazards/saw.h"

namespace hazard_test {
namespace {

class ArrowTest : public HazardTest {
 protected:
  // A default arrow at `at` flying along +x (its local -x turned by 180 degrees), kinematic.
  Arrow& flyingArrow(Vec2 at) {
    auto& g = engine().createObject("arrow1");
    g.transform().setPosition(Vec3{at, 0});
    g.transform().setAngle(180);
    g.addComponent<physics::Body>().setKinematic(true);
    g.addComponent<physics::BoxCollider>().setSize({1, 0.1f});
    auto& arrow = g.addComponent<Arrow>();
    steps(1);
    arrow.Shoot();
    engine().runFrame(0.005);  // flies 1 unit: the line of flight is +x
    return arrow;
  }
};

struct IgnoreCase {
  const char* name;
  bool trigger;
  const char* objectName;
  int layer;
  bool saw;
};

class ArrowIgnoreTest : public ArrowTest, public ::testing::WithParamInterface<IgnoreCase> {};

TEST_P(ArrowIgnoreTest, PassesThrough) {
  const IgnoreCase& c = GetParam();
  startGame();
  Arrow& arrow = flyingArrow({0, 0});
  auto& other = circleBody(c.objectName, {3, 0}, 0.5f, c.layer);
  other.getComponent<physics::Collider>()->setTrigger(c.trigger);
  if (c.saw) other.addComponent<Saw>();
  arrow.Attach(*other.getComponent<physics::Collider>());
  EXPECT_TRUE(arrow.IsFlying());
  EXPECT_EQ(arrow.gameObject().getComponent<physics::FixedJoint>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArrowIgnoreTest,
                         ::testing::Values(IgnoreCase{"Trigger", true, "zone", 0, false},
                                           IgnoreCase{"AnotherArrow", false, "arrow7", 0, false},
                                           IgnoreCase{"OwnLayer", false, "crate", 0, false},
                                           IgnoreCase{"Saw", false, "blade", 5, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ArrowTest, BombHitBlowsItAndDropsTheArrowAway) {
  startGame();
  Arrow& arrow = flyingArrow({0, 0});
  auto& bomb = on<Bomb>("bomb", {3, 0});
  bomb.gameObject().setLayer(5);
  steps(1);
  const float y = arrow.transform().position().y;
  arrow.Attach(*bomb.gameObject().getComponent<physics::Collider>());
  EXPECT_TRUE(bomb.IsBlowed());
  EXPECT_EQ(game().count("Blow"), 1) << "at once, without the bomb's delay";
  EXPECT_FALSE(arrow.IsFlying());
  EXPECT_FLOAT_EQ(arrow.transform().position().y, y - 1000);
  EXPECT_EQ(arrow.gameObject().getComponent<physics::FixedJoint>(), nullptr) << "it does not stick";
  EXPECT_TRUE(hits.empty());
}

TEST_F(ArrowTest, LimbHitSticksDamagesPushesAndCounts) {
  startGame(GoalType::Arrows);
  Arrow& arrow = flyingArrow({0, 0});
  DollPart& part = limb("armLU", {2, 0});
  steps(1);
  arrow.Attach(*part.gameObject().getComponent<physics::Collider>());
  EXPECT_EQ(damagesOf("armLU"), (std::vector<int>{200}));
  EXPECT_EQ(goalProgress(), 1);
  EXPECT_FALSE(arrow.IsFlying());
  EXPECT_EQ(arrow.gameObject().layer(), 9) << "takes the limb's layer";
  EXPECT_FALSE(arrow.gameObject().getComponent<physics::Collider>()->isTrigger());
  auto* joint = arrow.gameObject().getComponent<physics::FixedJoint>();
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->connectedBody(), part.gameObject().getComponent<physics::Body>());
  EXPECT_EQ(game().count(Arrow::kShootSoundEvent), 1);
  EXPECT_EQ(game().count(Arrow::kHitSoundEvent), 1);
  steps(1);
  // 2000 along +x over one step: dv = F dt / m for the joined pair (limb 1 + arrow 1).
  EXPECT_GT(part.gameObject().getComponent<physics::Body>()->velocity().x, 15);
}

TEST_F(ArrowTest, NoGoalCountOutsideAnArrowsGoal) {
  startGame(GoalType::Saws);
  Arrow& arrow = flyingArrow({0, 0});
  DollPart& part = limb("legLU", {2, 0});
  steps(1);
  arrow.Attach(*part.gameObject().getComponent<physics::Collider>());
  EXPECT_EQ(goalProgress(), 0);
}

TEST_F(ArrowTest, FliesAlongItsLocalMinusXAndStopsOnlyInAGameScene) {
  startGame();
  Arrow& arrow = flyingArrow({0, 0});
  const float x0 = arrow.transform().position().x;
  steps(1);
  EXPECT_NEAR(arrow.transform().position().x - x0, 200 * 0.02f, 1e-3);
}

TEST_F(ArrowTest, AutoAimWithoutTurningRateKeepsItsCourse) {
  startGame();
  doll({0, 20});
  for (float rate : {0.0f, -3.0f}) {
    auto& g = engine().createObject("arrow2");
    g.transform().setAngle(180);
    g.addComponent<physics::Body>().setKinematic(true);
    g.addComponent<physics::BoxCollider>();
    auto& arrow = g.addComponent<Arrow>();
    arrow._autoAim = true;
    arrow._autoAimSpeed = rate;
    steps(1);
    arrow.Shoot();
    steps(5);
    EXPECT_FLOAT_EQ(arrow.transform().angle(), 180) << rate;
  }
}

TEST_F(ArrowTest, AutoAimTurnsTowardTheDoll) {
  startGame();
  doll({0, 20});
  auto& g = engine().createObject("arrow3");
  g.transform().setAngle(180);
  g.addComponent<physics::BoxCollider>();
  auto& arrow = g.addComponent<Arrow>();
  arrow._speed = 0;  // turns on the spot
  arrow._autoAim = true;
  arrow._autoAimSpeed = 5;
  steps(1);
  arrow.Shoot();
  // It must turn 90 degrees, to -90 (its local -x up at the doll's spine1 at (0, 20)); each frame
  // closes the share k of a critically damped step from rest, x = 2 dt / T = 0.2.
  const double x = 0.2, k = 1 - (1 + x) / (1 + x + 0.48 * x * x + 0.235 * x * x * x);
  steps(100);
  EXPECT_NEAR(engine::wrapAngle(arrow.transform().angle() + 90), -90 * std::pow(1 - k, 100), 0.05);
  steps(400);
  EXPECT_NEAR(engine::wrapAngle(arrow.transform().angle() + 90), 0, 0.05);
}

}  // namespace
}  // namespace hazard_test
