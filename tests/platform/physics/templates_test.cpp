/*
 * Builds a rig from JSON and checks that its bodies, colliders and joints have the values written
 * there, that bad values are logged and give way to defaults, and that the rig then moves as a
 * whole. The fixture registers the physics component types first, because the template refers to
 * them by name. Two more tests work without templates: a collider changes owner as a body comes
 * and goes, and a shape follows its object's scale until it is too thin to simulate.
 */
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "physics_fixture.h"

using namespace physics_test;
using physics::BodyType;

namespace {

class TemplatesTest : public PhysicsTest {
 protected:
  void SetUp() override { physics::registerComponents(engine.components()); }
};

// The arm is centred at x = 1.5 with its anchor at -0.5, so it hinges at x = 1, the right end of
// the base. The rig also holds bad values: the wheel's hinge names an object that is not there,
// and the weld has an unknown body type and a negative mass.
const char* kRig = R"({
  "name": "Rig",
  "children": [
    {"name": "base", "position": [0, 5], "components": [
      {"type": "Body", "bodyType": "static"},
      {"type": "BoxCollider", "size": [2, 0.5]}]},
    {"name": "arm", "position": [1.5, 5], "layer": 9, "components": [
      {"type": "Body", "mass": 2, "angularDrag": 0, "gravityScale": 0.5, "fixedRotation": false},
      {"type": "BoxCollider", "size": [1, 0.2], "friction": 0.3, "bounciness": 0.5},
      {"type": "HingeJoint", "connectedBody": "base", "anchor": [-0.5, 0], "useLimits": true,
       "limits": {"min": -45, "max": 45}, "useSpring": true,
       "spring": {"spring": 1, "damper": 1, "targetAngle": 10}, "breakForce": 1000},
      {"type": "AntiTunnelling"}],
     "children": [
      {"name": "tip", "position": [0.5, 0], "components": [
        {"type": "CircleCollider", "radius": 0.1, "isTrigger": true}]}]},
    {"name": "wheel", "position": [-3, 5], "components": [
      {"type": "Body", "isKinematic": true},
      {"type": "CircleCollider", "radius": 0.5},
      {"type": "HingeJoint", "connectedBody": "nowhere"}]},
    {"name": "weld", "position": [0, 4], "components": [
      {"type": "Body", "bodyType": "sideways", "mass": -1},
      {"type": "BoxCollider"},
      {"type": "FixedJoint", "connectedBody": "base"}]}
  ]
})";

}  // namespace

TEST_F(TemplatesTest, TemplatesDeclareBodiesCollidersAndJoints) {
  // The capture has to exist before the rig is built, since the bad values are logged during
  // loading.
  engine::log::Capture cap;
  GameObject* rig = engine.instantiateJson(nlohmann::json::parse(kRig));
  ASSERT_NE(rig, nullptr);
  GameObject& base = *rig->find("base");
  GameObject& arm = *rig->find("arm");
  GameObject& tip = *rig->find("arm/tip");
  GameObject& wheel = *rig->find("wheel");
  GameObject& weld = *rig->find("weld");

  EXPECT_EQ(body(base).type(), BodyType::Static);
  EXPECT_EQ(body(arm).type(), BodyType::Dynamic);
  EXPECT_FLOAT_EQ(body(arm).mass(), 2.0f);
  EXPECT_FLOAT_EQ(body(arm).gravityScale(), 0.5f);
  // The bullet flag comes from the arm's AntiTunnelling component, not from a value in its Body
  // entry.
  EXPECT_TRUE(body(arm).bullet());
  // The template says isKinematic here instead of giving a bodyType.
  EXPECT_EQ(body(wheel).type(), BodyType::Kinematic);
  auto* armBox = arm.getComponent<physics::BoxCollider>();
  EXPECT_FLOAT_EQ(armBox->friction(), 0.3f);
  EXPECT_FLOAT_EQ(armBox->bounciness(), 0.5f);
  // The layer is written on the object, and its collider reports the same one.
  EXPECT_EQ(armBox->layer(), 9);
  // A collider without a body of its own belongs to the nearest one up the tree.
  EXPECT_EQ(tip.getComponent<physics::CircleCollider>()->attachedBody(), &body(arm));
  EXPECT_TRUE(tip.getComponent<physics::CircleCollider>()->isTrigger());

  auto* hinge = arm.getComponent<physics::HingeJoint>();
  ASSERT_TRUE(hinge->exists());
  EXPECT_EQ(hinge->connectedBody(), &body(base));
  EXPECT_EQ(hinge->anchor(), Vec2(-0.5f, 0));
  EXPECT_FLOAT_EQ(hinge->limits().min, -45.0f);
  EXPECT_FLOAT_EQ(hinge->spring().targetAngle, 10.0f);
  EXPECT_FLOAT_EQ(hinge->breakForce(), 1000.0f);
  EXPECT_TRUE(weld.getComponent<physics::FixedJoint>()->exists());

  // Bad values: logged, defaults kept, nothing made from a missing path.
  EXPECT_FALSE(wheel.getComponent<physics::HingeJoint>()->exists());
  EXPECT_TRUE(cap.contains("nowhere"));
  EXPECT_TRUE(cap.contains("sideways"));
  EXPECT_EQ(body(weld).type(), BodyType::Dynamic);
  // The mass of -1 was refused and the default of 1 stayed.
  EXPECT_FLOAT_EQ(body(weld).mass(), 1.0f);

  // The tree stays in step: the arm swings down under gravity onto its lower limit, and the tip
  // (a plain child object) goes with it.
  steps(100);
  // Half gravity pulls the arm's mass of 2 with 9.81 at 0.5 from the hinge, a torque of about 4.9
  // when level. The weak spring cannot hold it near its target of 10 degrees, so the limit stops
  // it.
  EXPECT_NEAR(hinge->angle(), -45.0f, 2.0f);
  // The hinge is at (1, 5), and the tip lies 0.5 beyond the arm's centre, which is itself 0.5 from
  // the hinge. The tip therefore runs on a circle of radius 1.
  Vec2 expectedTip = Vec2{1, 5} + engine::rotate({1, 0}, hinge->angle());
  EXPECT_NEAR(tip.transform().position().x, expectedTip.x, 0.02f);
  EXPECT_NEAR(tip.transform().position().y, expectedTip.y, 0.02f);
  EXPECT_NEAR(weld.transform().position().y, 4.0f, 0.01f);  // welded to the static base
}

TEST_F(PhysicsTest, ColliderMovesToABodyThatAppearsAndBackWhenItGoes) {
  GameObject& g = box("crate", {0, 5}, {1, 1}, std::nullopt);
  auto* col = g.getComponent<physics::BoxCollider>();
  // A collider without a body still has a fixture and takes part in the world.
  EXPECT_TRUE(col->hasFixture());
  EXPECT_EQ(col->attachedBody(), nullptr);
  steps(10);
  EXPECT_EQ(g.transform().position().y, 5.0f);  // fixed in the world

  auto& b = g.addComponent<physics::Body>();
  // The collider changes over as soon as the body is added, before the next step.
  EXPECT_EQ(col->attachedBody(), &b);
  steps(10);
  EXPECT_LT(g.transform().position().y, 4.9f);  // falls now

  // Only the body component is destroyed; the object and its collider stay and become fixed where
  // they are.
  engine.destroy(&b);
  steps(1);
  EXPECT_TRUE(col->hasFixture());
  EXPECT_EQ(col->attachedBody(), nullptr);
  float y = g.transform().position().y;
  steps(10);
  // Exact equality: a crate that still fell even slightly would fail.
  EXPECT_EQ(g.transform().position().y, y);
}

TEST_F(PhysicsTest, ShapeFollowsScaleAndDegenerateShapesAreLoggedNotSimulated) {
  GameObject& g = box("plank", {0, 0}, {1, 1}, BodyType::Static);
  g.transform().setLocalScale({4, 0.5f, 1});
  // Each point tells the scaled box from the unscaled one: x = 1.9 is inside only when the box is
  // 4 wide, and y = 0.4 would be inside a box 1 high.
  EXPECT_EQ(world.overlapPoint({1.9f, 0}).size(), 1u);  // 4 wide after scaling
  EXPECT_TRUE(world.overlapPoint({0, 0.4f}).empty());   // 0.5 high

  // Messages that are logged only once may have been used up by an earlier test in the same
  // process, so they are made available again.
  engine::log::resetOnce();
  engine::log::Capture cap;
  g.transform().setLocalScale({4, 0, 1});
  EXPECT_TRUE(world.overlapPoint({0, 0}).empty());
  EXPECT_FALSE(g.getComponent<physics::BoxCollider>()->hasFixture());
  EXPECT_TRUE(cap.contains("too thin"));
  // The collider outlives its fixture: a usable scale brings the shape back without any other
  // call.
  g.transform().setLocalScale({1, 1, 1});
  EXPECT_EQ(world.overlapPoint({0, 0}).size(), 1u);
}
