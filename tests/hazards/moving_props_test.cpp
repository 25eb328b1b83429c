// Moving props: pendulum angles at 0, 3 and 6 s, a turned piston stroking along -x and carrying
// a box, a piston following its moving base, the spinner's rate and pitch, the centre of mass.
#include "gameplay/time_scale_depended_audio.h"
#include "audio/audio_source.h"
#include "hazard_fixture.h"
#include "hazards/angular_velocity.h"
#include "hazards/center_of_mass_setter.h"
#include "hazards/pendulum.h"
#include "hazards/piston.h"

namespace hazard_test {
namespace {

class MovingPropsTest : public HazardTest {
 protected:
  // Makes a kinematic body, so gravity and contacts do not move it and any motion comes from the
  // component under test. The angle is in degrees.
  engine::GameObject& kinematicBox(const std::string& name, Vec2 at, float angle = 0) {
    auto& g = engine().createObject(name);
    g.transform().setPosition(Vec3{at, 0});
    g.transform().setAngle(angle);
    g.addComponent<physics::Body>().setKinematic(true);
    g.addComponent<physics::BoxCollider>().setSize({2, 0.5f});
    return g;
  }
};

// With default settings the swing starts at 45 degrees, crosses 0 at 1.5 s, reaches -45 at 3 s and
// is back at 6 s. The tolerance is widest at the middle, where the angle changes quickly and a
// step more or less shows, and tight at the turning points.
TEST_F(MovingPropsTest, PendulumSwingsBetweenItsAmplitudes) {
  startGame();
  auto& pendulum = kinematicBox("pendulum", {0, 0}).addComponent<Pendulum>();
  steps(1);
  EXPECT_NEAR(pendulum.Angle, 45, 0.05);
  EXPECT_NEAR(pendulum.transform().angle(), 45, 0.5);
  seconds(1.5);
  EXPECT_NEAR(pendulum.Angle, 0, 2) << "half way at 1.5 s";
  seconds(1.5);
  EXPECT_NEAR(pendulum.Angle, -45, 0.5);
  // The transform may report the same direction as 315 degrees, so it is wrapped before comparing
  // with -45.
  EXPECT_NEAR(engine::wrapAngle(pendulum.transform().angle()), -45, 1.5);
  seconds(3);
  EXPECT_NEAR(pendulum.Angle, 45, 0.5);
}

// Without startGame the pendulum has no run to follow, so it keeps the 10 degrees it was created
// with instead of jumping to its first swing angle.
TEST_F(MovingPropsTest, PendulumStandsStillWithoutAGameScene) {
  auto& pendulum = kinematicBox("pendulum", {0, 0}, 10).addComponent<Pendulum>();
  seconds(2);
  EXPECT_FLOAT_EQ(pendulum.transform().angle(), 10);
}

// Turned by 90 degrees, the piston's local stroke (0, 5) becomes (-5, 0) in the world.
TEST_F(MovingPropsTest, TurnedPistonStrokesAlongMinusXAndCarriesABox) {
  world().setGravity({0, -9.81f});
  auto& g = kinematicBox("piston", {0, 0}, 90);
  // Before the turn the collider is 0.5 wide and 2 high; after it, 2 wide, with its left edge at x
  // = -1. The body called box is a circle of radius 0.25 at x = -1.3, so its right edge is at
  // -1.05, just ahead of the piston.
  g.getComponent<physics::BoxCollider>()->setSize({0.5f, 2});
  auto& piston = g.addComponent<Piston>();
  // Zero delay starts the stroke at once, which the checks at fixed times rely on: out after 0.4 s
  // and back after another 0.4 s.
  piston._randomDelay = 0;
  auto& box = circleBody("box", {-1.3f, 0}, 0.25f);
  steps(1);
  EXPECT_NEAR(piston.TransformPoint({0, 5}).x, -5, 1e-4);
  EXPECT_NEAR(piston.TransformPoint({0, 5}).y, 0, 1e-4);
  seconds(0.4);
  EXPECT_NEAR(piston.transform().position().x, -5, 0.3);
  EXPECT_NEAR(piston.transform().position().y, 0, 1e-3);
  EXPECT_LT(box.transform().position().x, -5) << "pushed ahead of the piston";
  seconds(0.4);
  EXPECT_NEAR(piston.transform().position().x, 0, 0.3) << "and back";
}

// Splitting moves the same 5-unit stroke to lie evenly around the start, from -2.5 to 2.5 instead
// of from 0 to 5.
TEST_F(MovingPropsTest, SplitPistonCentresItsStroke) {
  auto& piston = kinematicBox("piston", {0, 0}).addComponent<Piston>();
  piston._splitMovement = true;
  piston._randomDelay = 0;
  steps(1);
  EXPECT_NEAR(piston.Position.y, -2.5, 0.3);
  seconds(0.4);
  EXPECT_NEAR(piston.transform().position().y, 2.5, 0.3);
}

// A movement of zero removes the stroke, so the piston's position is its base's position. Both the
// outer object and the piston's own child are called "base"; the piston has to follow the child.
TEST_F(MovingPropsTest, PistonFollowsItsMovingBase) {
  auto& base = engine().createObject("base");
  nlohmann::json tree = {{"name", "piston"},
                         {"components",
                          {{{"type", "Body"}, {"isKinematic", true}},
                           {{"type", "BoxCollider"}},
                           {{"type", "Piston"}, {"randomDelay", 0}, {"movement", {0, 0}}, {"parent", "base"}}}},
                         {"children", {{{"name", "base"}}}}};
  engine::GameObject* g = engine().instantiateJson(tree, &base);
  ASSERT_NE(g, nullptr);
  engine::GameObject* marker = g->find("base");
  // One step runs before the child is detached, so the piston finds it while it is still below it.
  steps(1);
  // As a child, the marker would be carried along by the piston that follows it. Detached, it can
  // be placed at (7, 3) and stay there.
  marker->setParent(nullptr);
  marker->transform().setPosition(Vec3{7, 3, 0});
  steps(3);
  EXPECT_NEAR(g->transform().position().x, 7, 1e-3);
  EXPECT_NEAR(g->transform().position().y, 3, 1e-3);
}

TEST_F(MovingPropsTest, SpinnerTurnsAtItsRateWithItsPitch) {
  auto& g = circleBody("spinner", {0, 0});
  g.addComponent<audio::AudioSource>();
  auto& sound = g.addComponent<TimeScaleDependedAudio>();
  auto& spin = g.addComponent<AngularVelocity>();
  spin.SetVelocity(-4);
  steps(3);
  // Set each step; the body's own angular drag takes a little of it during the step.
  EXPECT_NEAR(g.getComponent<physics::Body>()->angularVelocity(), -4, 0.01);
  EXPECT_FLOAT_EQ(sound.Pitch, 1);
}

// The box is symmetric, so its own centre of mass is at 0 and the value 1.5 can come only from the
// "weight" child. A setter without a marker leaves the centre alone: the plain body stands at x =
// 5 yet reports 0, because the centre is given in the body's local space.
TEST_F(MovingPropsTest, CentreOfMassMovesToItsMarker) {
  nlohmann::json tree = {{"name", "seesaw"},
                         {"components",
                          {{{"type", "Body"}},
                           {{"type", "BoxCollider"}, {"size", {4, 0.5}}},
                           {{"type", "CenterOfMassSetter"}, {"center", "weight"}}}},
                         {"children", {{{"name", "weight"}, {"position", {1.5, 0}}}}}};
  engine::GameObject* g = engine().instantiateJson(tree);
  ASSERT_NE(g, nullptr);
  auto* without = &circleBody("plain", {5, 0});
  without->addComponent<CenterOfMassSetter>();
  steps(1);
  EXPECT_NEAR(g->getComponent<physics::Body>()->centerOfMass().x, 1.5, 1e-4);
  EXPECT_NEAR(without->getComponent<physics::Body>()->centerOfMass().x, 0, 1e-4);
}

}  // namespace
}  // namespace hazard_test
