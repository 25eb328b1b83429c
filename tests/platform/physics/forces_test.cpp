/*
 * Pins down how forces, torques and explosions change a body's velocity. The body tests apply a
 * push, run a step and compare the velocity with a value worked out by hand, with gravity off so
 * that nothing else adds to it. The explosion formula is first tested alone, with the nearest
 * point and the centre of mass given as plain numbers. The last test then goes through a real
 * body, where the nearest point comes from its shape.
 */
#include <cmath>

#include "engine/log.h"
#include "physics/explosion.h"
#include "physics_fixture.h"

using namespace physics_test;
using physics::BodyType;
using physics::ForceMode;

namespace {

class ForcesTest : public PhysicsTest {
 protected:
  void SetUp() override { world.setGravity({0, 0}); }
};

struct ModeCase {
  ForceMode mode;
  float mass;
  float expectedDv;  // for an input of 10 along x, after one 0.02 s step
};

}  // namespace

TEST_F(ForcesTest, EachForceModeChangesVelocityByItsRule) {
  const ModeCase cases[] = {
      {ForceMode::Force, 1, 0.2f},           // F dt / m
      {ForceMode::Force, 4, 0.05f},          //
      {ForceMode::Acceleration, 1, 0.2f},    // a dt, whatever the mass
      {ForceMode::Acceleration, 4, 0.2f},    //
      {ForceMode::Impulse, 1, 10.0f},        // J / m
      {ForceMode::Impulse, 4, 2.5f},         //
      {ForceMode::VelocityChange, 1, 10.0f}, // dv, whatever the mass
      {ForceMode::VelocityChange, 4, 10.0f},
  };
  // Each case gets a new body and destroys it at the end, so no mass or velocity carries over. For
  // mass 4, Force gives 10 * 0.02 / 4 = 0.05 and Impulse gives 10 / 4 = 2.5.
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << " mass " << c.mass);
    GameObject& g = box("b", {0, 0}, {1, 1});
    body(g).setMass(c.mass);
    body(g).addForce({10, 0}, c.mode);
    steps(1);
    EXPECT_NEAR(body(g).velocity().x, c.expectedDv, 1e-4f);
    EXPECT_NEAR(body(g).velocity().y, 0.0f, 1e-6f);
    engine.destroy(&g);
  }
}

TEST_F(ForcesTest, ForcesLastOneStepOnly) {
  GameObject& g = box("b", {0, 0}, {1, 1});
  body(g).addForce({10, 0});
  // The force acts in the first step only: 10 * 0.02 = 0.2. Had it stayed on for all three steps,
  // the speed would be 0.6.
  steps(3);
  EXPECT_NEAR(body(g).velocity().x, 0.2f, 1e-4f);
}

TEST_F(ForcesTest, TorqueModesTurnByInertia) {
  GameObject& g = box("b", {0, 0}, {1, 1});
  body(g).setMass(2);
  // Angular drag would take a little off the spin during the step and spoil the comparison.
  body(g).setAngularDrag(0);
  float inertia = body(g).inertia();
  EXPECT_NEAR(inertia, 2.0f * (1 + 1) / 12.0f, 1e-3f);  // a 1 x 1 box of mass 2
  body(g).addTorque(1, ForceMode::Impulse);
  steps(1);
  // The inertia is 2 * 2 / 12 = 0.333, so an impulse of 1 gives a spin of about 3.
  EXPECT_NEAR(body(g).angularVelocity(), 1.0f / inertia, 1e-3f);
  // Without this reset the next change of 3 would add to the spin already there and give about 6.
  body(g).setAngularVelocity(0);
  body(g).addTorque(3, ForceMode::VelocityChange);
  steps(1);
  EXPECT_NEAR(body(g).angularVelocity(), 3.0f, 1e-3f);
}

TEST_F(ForcesTest, RelativeForceFollowsTheBodysTurnAndAForceOffCentreSpinsIt) {
  GameObject& g = box("b", {0, 0}, {1, 1});
  g.transform().setAngle(90);
  // The body is turned by 90 degrees, so its own x axis points along the world's y axis and the
  // push comes out as (0, 1).
  body(g).addRelativeForce({1, 0}, ForceMode::VelocityChange);
  steps(1);
  EXPECT_NEAR(body(g).velocity().x, 0.0f, 1e-4f);
  EXPECT_NEAR(body(g).velocity().y, 1.0f, 1e-4f);

  GameObject& s = box("s", {5, 0}, {1, 1});
  // The push acts 0.5 to the right of the centre at (5, 0), so besides moving the box it gives an
  // angular impulse of 0.5 * 1 = 0.5.
  body(s).addForceAtPosition({0, 1}, {5.5f, 0}, ForceMode::Impulse);
  steps(1);
  EXPECT_GT(body(s).angularVelocity(), 0.1f);  // pushed up at its right edge: counter-clockwise
}

TEST_F(ForcesTest, NonDynamicBodiesIgnoreForces) {
  for (BodyType type : {BodyType::Kinematic, BodyType::Static}) {
    GameObject& g = box("b", {0, 0}, {1, 1}, type);
    // All the modes are applied before the one step, so a single mode that got through would show
    // in the velocity or the position.
    for (ForceMode m : {ForceMode::Force, ForceMode::Acceleration, ForceMode::Impulse, ForceMode::VelocityChange}) {
      body(g).addForce({10, 0}, m);
      body(g).addTorque(10, m);
      body(g).addExplosionForce(100, {-1, 0}, 5, 0, m);
    }
    steps(1);
    EXPECT_EQ(body(g).velocity(), Vec2(0, 0));
    EXPECT_EQ(body(g).angularVelocity(), 0.0f);
    EXPECT_EQ(g.transform().position().xy(), Vec2(0, 0));
    engine.destroy(&g);
  }
}

TEST_F(ForcesTest, NotANumberIsIgnoredAndLoggedOnce) {
  // Clears the memory of messages logged once, so that an earlier test which raised the same one
  // cannot keep it out of the capture.
  engine::log::resetOnce();
  engine::log::Capture cap;
  GameObject& g = box("b", {0, 0}, {1, 1});
  body(g).addForce({NAN, 0});
  body(g).addForce({0, INFINITY});
  steps(1);
  EXPECT_EQ(body(g).velocity(), Vec2(0, 0));
  // Two bad inputs, a NaN and an infinity, share one message, and it appears once.
  EXPECT_EQ(cap.countContaining("not a number"), 1);
}

// The explosion formula of explosion.h, pinned.
struct BlastCase {
  const char* what;
  float radius;
  // The fall-off is measured to this point, while the direction of the push comes from the centre
  // of mass.
  Vec2 nearest;
  Vec2 centreOfMass;
  float upwards;
  // False at the radius and beyond, where the function returns no push at all instead of a zero
  // vector.
  bool applies;
  Vec2 push;
};

TEST(Explosion, FallsOffLinearlyToNothingAtTheRadius) {
  // Strength is 100 * (1 - distance / radius): at distance 5 of 10 it is 50, at 2 of 8 it is 75.
  // In the upwards case the 5 is added to the direction's y, turning (5, 0) into (5, 5), while the
  // distance stays 4 and the strength 60.
  const BlastCase cases[] = {
      {"centre inside the body", 10, {0, 0}, {3, 0}, 0, true, {100, 0}},
      {"inside, halfway out", 10, {5, 0}, {6, 0}, 0, true, {50, 0}},
      {"inside, a quarter out, diagonal", 8, {0, 2}, {0, 3}, 0, true, {0, 75}},
      {"at the radius", 10, {10, 0}, {11, 0}, 0, false, {}},
      {"beyond the radius", 10, {12, 0}, {13, 0}, 0, false, {}},
      {"radius 0: full strength anywhere", 0, {40, 0}, {41, 0}, 0, true, {100, 0}},
      {"upwards modifier lifts a body level with the blast", 10, {4, 0}, {5, 0}, 5, true,
       Vec2(5, 5).normalized() * 60},
      {"centre of mass on the blast: straight up", 10, {0, 0}, {0, 0}, 0, true, {0, 100}},
  };
  for (const BlastCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto push = physics::explosionPush(100, {0, 0}, c.radius, c.upwards, c.nearest, c.centreOfMass);
    ASSERT_EQ(push.has_value(), c.applies);
    // A case without a push has nothing to compare, and reading through the empty optional would
    // be undefined.
    if (!push) continue;
    EXPECT_NEAR(push->x, c.push.x, 1e-3f);
    EXPECT_NEAR(push->y, c.push.y, 1e-3f);
  }
}

TEST_F(ForcesTest, ExplosionUsesTheNearestPointOfTheBody) {
  // A 2 x 2 box centred at (5, 0): its nearest point to the origin is (4, 0).
  GameObject& g = box("b", {5, 0}, {2, 2});
  // Box2D rounds polygons with a skin of 0.01, which moves the nearest point a little.
  EXPECT_NEAR(body(g).closestPoint({0, 0}).x, 4.0f, 0.02f);
  EXPECT_NEAR(body(g).closestPoint({0, 0}).y, 0.0f, 1e-4f);
  EXPECT_EQ(body(g).closestPoint({5.5f, 0.5f}), Vec2(5.5f, 0.5f));  // inside: the point itself
  body(g).addExplosionForce(100, {0, 0}, 8, 0, ForceMode::VelocityChange);
  steps(1);
  // The tolerance allows for the polygon skin: a nearest point 0.01 closer changes the push by 100
  // * 0.01 / 8, about 0.13.
  EXPECT_NEAR(body(g).velocity().x, 50.0f, 0.2f);  // fall-off 1 - 4/8
  EXPECT_NEAR(body(g).velocity().y, 0.0f, 1e-3f);
}
