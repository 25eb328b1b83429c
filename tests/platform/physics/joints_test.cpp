#include <cmath>

#include "physics_fixture.h"

using namespace physics_test;
using physics::BodyType;

// A yielding joint (force-capped, for vehicle parts that bend before they go) must break and hold
// at the same forces as a rigid one.
TEST_F(PhysicsTest, FixedJointBreaksAboveItsForceAndTheHookGetsThatForce) {
  struct Case {
    float breakForce;
    bool breaks;
  } cases[] = {{5, true}, {9, true}, {11, false}, {physics::Joint::kUnbreakable, false}};
  for (bool yielding : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.breakForce);
      SCOPED_TRACE(yielding ? "yielding" : "rigid");
      // A body of mass 1 held in the world: the weld carries its weight, 9.81.
      GameObject& g = box("held", {0, 5}, {1, 1});
      auto& rec = g.addComponent<Recorder>();
      auto& joint = g.addComponent<physics::FixedJoint>();
      joint.setBreakForce(c.breakForce);
      joint.setYielding(yielding);
      engine::Handle<physics::FixedJoint> h(&joint);
      steps(10);
      if (c.breaks) {
        EXPECT_FALSE(h);
        ASSERT_EQ(rec.breaks.size(), 1u);
        EXPECT_GT(rec.breaks[0], c.breakForce);
        // A yielding joint never carries more than its cap, so it reports the force it gave way at.
        EXPECT_NEAR(rec.breaks[0], yielding ? c.breakForce : 9.81f, 0.5f);
        EXPECT_LT(g.transform().position().y, 4.9f);  // falling
      } else {
        EXPECT_TRUE(h);
        EXPECT_TRUE(rec.breaks.empty());
        EXPECT_NEAR(g.transform().position().y, 5.0f, 0.01f);
        EXPECT_NEAR(joint.currentForce(), 9.81f, 0.5f);
      }
      engine.destroy(&g);
      steps(1);
    }
  }
}

TEST_F(PhysicsTest, JointBreaksOnTorqueToo) {
  // A body held at its left edge: the weld carries 9.81 and a torque of 9.81 x 1.
  GameObject& g = box("lever", {1, 5}, {2, 0.2f});
  auto& rec = g.addComponent<Recorder>();
  auto& joint = g.addComponent<physics::FixedJoint>();
  joint.setAnchor({-1, 0});
  joint.setBreakTorque(5);
  steps(5);
  ASSERT_EQ(rec.breaks.size(), 1u);
  EXPECT_NEAR(rec.breaks[0], 9.81f, 0.5f);  // the hook always reports the force
}

TEST_F(PhysicsTest, ConnectedBodyGoneTakesTheJointWithIt) {
  GameObject& a = box("a", {0, 5}, {1, 1});
  GameObject& b = box("b", {1, 5}, {1, 1});
  auto& joint = a.addComponent<physics::FixedJoint>();
  joint.setConnectedBody(&body(b));
  engine::Handle<physics::FixedJoint> h(&joint);
  steps(1);
  ASSERT_TRUE(joint.exists());
  engine.destroy(&b);
  steps(2);
  EXPECT_FALSE(h);
}

// A light limb on a hinge to the world, springs of the doll's range, no gravity: from 0 to a
// target of 60 degrees it must settle there and never swing wildly, damper or not.
TEST_F(PhysicsTest, HingeSpringSettlesAtItsTargetWithoutDivergingForStiffLightLimbs) {
  world.setGravity({0, 0});
  for (float mass : {0.05f, 0.3f}) {
    for (float k : {50.0f, 150.0f, 240.0f, 480.0f, 720.0f}) {
      for (float damper : {0.0f, 3.0f}) {
        SCOPED_TRACE(::testing::Message() << "mass " << mass << " k " << k << " damper " << damper);
        GameObject& limb = box("limb", {0, -0.5f}, {0.2f, 1});
        body(limb).setMass(mass);
        body(limb).setAngularDrag(0);
        auto& hinge = limb.addComponent<physics::HingeJoint>();
        hinge.setAnchor({0, 0.5f});
        hinge.setUseSpring(true);
        hinge.setSpring({k, damper, 60});
        float worst = 0;
        for (int i = 0; i < 150; ++i) {  // 3 s
          steps(1);
          worst = std::max(worst, std::fabs(hinge.angle()));
          ASSERT_TRUE(std::isfinite(hinge.angle()));
        }
        EXPECT_NEAR(hinge.angle(), 60.0f, 1.0f);
        EXPECT_LT(std::fabs(hinge.velocity()), 5.0f);
        EXPECT_LT(worst, 125.0f);  // at most one overshoot of the swing, never a blow-up
        engine.destroy(&limb);
        steps(1);
      }
    }
  }
}

TEST_F(PhysicsTest, HingeSpringHoldsAChainOfLightLimbs) {
  world.setGravity({0, 0});
  GameObject& root = box("root", {0, 0}, {0.3f, 1});
  body(root).setMass(0.5f);
  GameObject* parent = &root;
  std::vector<physics::HingeJoint*> hinges;
  for (int i = 1; i <= 3; ++i) {
    GameObject& limb = box("limb" + std::to_string(i), {0, -1.0f * i}, {0.2f, 1});
    body(limb).setMass(0.1f);
    auto& h = limb.addComponent<physics::HingeJoint>();
    h.setConnectedBody(&body(*parent));
    h.setAnchor({0, 0.5f});
    h.setUseSpring(true);
    h.setSpring({720, 0, -30});
    hinges.push_back(&h);
    parent = &limb;
  }
  steps(200);
  for (auto* h : hinges) EXPECT_NEAR(h->angle(), -30.0f, 1.5f);
  EXPECT_LT(body(root).velocity().length(), 0.5f);
}

// A wheel on a motor; it is spun faster than the motor's target by hand first.
TEST_F(PhysicsTest, FreeSpinMotorDrivesButNeverBrakes) {
  world.setGravity({0, 0});
  struct Case {
    bool freeSpin;
    float startSpin;  // rad/s
    float expected;   // rad/s after 1 s
  } cases[] = {
      {false, -20, -2 * 3.14159265f},  // brakes down to its target
      {true, -20, -20},                // left alone: already faster its way
      {true, 0, -2 * 3.14159265f},     // from rest: drives up to its target
      {true, 10, -2 * 3.14159265f},    // spinning the other way: drives back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "freeSpin " << c.freeSpin << " start " << c.startSpin);
    GameObject& wheel = circle("wheel", {0, 0}, 0.5f);
    body(wheel).setAngularDrag(0);
    body(wheel).setAngularVelocity(c.startSpin);
    auto& hinge = wheel.addComponent<physics::HingeJoint>();
    hinge.setUseMotor(true);
    hinge.setMotor({-360, 100, c.freeSpin});
    steps(50);
    EXPECT_NEAR(body(wheel).angularVelocity(), c.expected, 0.05f);
    engine.destroy(&wheel);
    steps(1);
  }
}

TEST_F(PhysicsTest, HingeLimitsHoldInDegrees) {
  GameObject& limb = box("limb", {0.5f, 0}, {1, 0.2f});  // hanging sideways from (0, 0)
  auto& hinge = limb.addComponent<physics::HingeJoint>();
  hinge.setAnchor({-0.5f, 0});
  hinge.setLimits({-30, 30});
  hinge.setUseLimits(true);
  steps(100);
  EXPECT_NEAR(hinge.angle(), -30.0f, 1.0f);  // gravity pulls it clockwise onto the lower limit
}
