/*
 * Tests how bodies and transforms keep each other in step: a dynamic body writes its transform,
 * while a kinematic one is swept to where its transform was put. The fixture switches gravity off,
 * so a free body's travel is its velocity times the number of steps times 0.02 s. Later tests
 * cover the pose drawn between two steps, a scene that must give the same numbers twice, and a
 * body that leaves the world and returns. The repeated scene builds its own engine and world and
 * leaves gravity as it is.
 */
#include <cmath>
#include <memory>

#include "physics_fixture.h"

using namespace physics_test;
using physics::BodyType;

namespace {

class MotionTest : public PhysicsTest {
 protected:
  void SetUp() override { world.setGravity({0, 0}); }
};

}  // namespace

TEST_F(MotionTest, FastBodyDoesNotPassAThinWall) {
  struct Case {
    const char* what;
    std::optional<BodyType> wall;
    bool antiTunnelling;
  } cases[] = {
      {"static wall", std::nullopt, false},
      {"heavy dynamic wall, with anti-tunnelling", BodyType::Dynamic, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& wall = box("wall", {5, 0}, {0.05f, 4}, c.wall);
    // With a mass of 1000 the wall hardly moves when hit, so a bullet short of x = 5 was really
    // stopped and did not just push the wall along.
    if (c.wall) body(wall).setMass(1000);
    GameObject& bullet = box("bullet", {0, 0}, {0.1f, 0.1f});
    if (c.antiTunnelling) bullet.addComponent<physics::AntiTunnelling>();
    // At 150 units a second the bullet covers 3 units a step, 60 times the wall's thickness.
    // Looking only at the ends of steps, it would go from 3 to 6 without ever touching the wall.
    body(bullet).setVelocity({150, 0});
    steps(10);  // 30 units of flight if nothing stopped it
    EXPECT_LT(bullet.transform().position().x, 5.0f);
    engine.destroy(&wall);
    engine.destroy(&bullet);
    steps(1);
  }
}

TEST_F(MotionTest, AntiTunnellingSetsTheBulletFlagWhileEnabled) {
  GameObject& g = box("b", {0, 0}, {0.1f, 0.1f});
  auto& at = g.addComponent<physics::AntiTunnelling>();
  EXPECT_TRUE(body(g).bullet());
  // No step runs between the change and the check: the flag has to follow the component at once,
  // in both directions.
  at.setEnabled(false);
  EXPECT_FALSE(body(g).bullet());
}

TEST_F(MotionTest, DynamicBodiesDriveTheirTransformsAndTeleportWhenItIsWritten) {
  GameObject& g = box("b", {0, 0}, {1, 1});
  body(g).setVelocity({2, 0});
  body(g).setAngularVelocity(1);
  // Without drag the spin stays at 1 rad/s, which the angle check below relies on.
  body(g).setAngularDrag(0);
  steps(50);
  EXPECT_NEAR(g.transform().position().x, 2.0f, 1e-3f);
  // Bodies take angular velocity in radians and transforms give angles in degrees: 1 rad/s for 50
  // steps, or 1 s, is about 57.3 degrees.
  EXPECT_NEAR(g.transform().angle(), engine::kRadToDeg, 0.01f);

  g.transform().setPosition(Vec2{10, 10});
  steps(1);
  // One step at the kept velocity adds 2 x 0.02 = 0.04 to the written x of 10.
  EXPECT_NEAR(body(g).position().x, 10.04f, 1e-3f);  // moved there, velocity kept
  EXPECT_NEAR(body(g).position().y, 10.0f, 1e-4f);
  EXPECT_NEAR(body(g).velocity().x, 2.0f, 1e-4f);
}

TEST_F(MotionTest, TransformOfAChildBodyIsWrittenInItsParentsFrame) {
  GameObject& parent = object("parent", {10, 0});
  parent.transform().setAngle(90);
  GameObject& child = engine.createObject("child", &parent);
  // The velocity is in world axes although the parent is turned by 90 degrees: 1 s at 1 unit a
  // second takes the child from x = 10 to 11.
  child.addComponent<physics::Body>().setVelocity({1, 0});
  child.addComponent<physics::BoxCollider>();
  steps(50);
  EXPECT_NEAR(child.transform().position().x, 11.0f, 1e-3f);
  EXPECT_NEAR(child.transform().localPosition().y, -1.0f, 1e-3f);  // world +x is local -y
}

TEST_F(MotionTest, KinematicBodyMovedByItsTransformSweepsAndPushes) {
  GameObject& pusher = box("pusher", {0, 0}, {1, 1}, BodyType::Kinematic);
  // The facing edges are at 0.5 and 0.7, so the pusher closes the gap of 0.2 in its first two
  // moves and pushes during the rest.
  GameObject& crate = box("crate", {1.2f, 0}, {1, 1});
  steps(1);
  for (int i = 1; i <= 10; ++i) {
    pusher.transform().setPosition(Vec2{0.1f * i, 0});  // as a tween would, once per step
    steps(1);
    EXPECT_NEAR(body(pusher).position().x, 0.1f * i, 1e-5f);
  }
  EXPECT_EQ(body(pusher).velocity(), Vec2(0, 0));  // its own velocity is given back
  EXPECT_GT(crate.transform().position().x, 1.25f);  // pushed on, not overlapped
  // A move of 0.1 in a step of 0.02 s is a sweep at 5 units a second. The crate picks up speed
  // from it, while the pusher itself reads zero again afterwards.
  EXPECT_GT(body(crate).velocity().x, 1.0f);
}

TEST_F(MotionTest, KinematicMoveApiAndOwnVelocity) {
  GameObject& g = box("k", {0, 0}, {1, 1}, BodyType::Kinematic);
  body(g).movePosition({1, 0});
  body(g).moveRotation(45);
  EXPECT_NEAR(g.transform().position().x, 1.0f, 1e-6f);  // the transform follows at once
  EXPECT_NEAR(g.transform().angle(), 45.0f, 1e-4f);
  steps(1);
  EXPECT_NEAR(body(g).position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(body(g).angle(), 45.0f, 1e-3f);

  // 10 steps at 2 rad/s turn the body by 0.4 rad, about 22.9 degrees on top of the 45 it was
  // given.
  body(g).setAngularVelocity(2);  // spinning by itself: the transform follows the body
  steps(10);
  EXPECT_NEAR(g.transform().angle(), 45.0f + engine::kRadToDeg * 0.4f, 0.01f);
}

// Slow motion: 10 physics steps a real second at 60 frames a second.
TEST_F(MotionTest, DrawPoseIsInterpolatedBetweenSteps) {
  GameObject& g = box("b", {0, 0}, {1, 1});
  body(g).setVelocity({10, 0});
  // Each frame now adds 1/60 x 0.2 = 1/300 s of game time, so six frames make up one step of 0.02
  // s. The five frames drawn below stay short of the next step.
  engine.time().timeScale = 0.2f;
  engine.runFrames(6, 1.0 / 60);  // exactly one step by now
  float x0 = body(g).position().x;
  std::vector<float> drawn;
  for (int i = 0; i < 5; ++i) {
    engine.runFrame(1.0 / 60);
    engine::Affine m = g.transform().drawMatrix(static_cast<int>(engine.time().frameCount));
    drawn.push_back(m.tx);
  }
  // No step in these frames: the body stays put while the drawing glides towards it.
  EXPECT_EQ(body(g).position().x, x0);
  for (size_t i = 1; i < drawn.size(); ++i) EXPECT_GT(drawn[i], drawn[i - 1]);
  // The one step took the body from 0 to 0.2. Drawing runs behind it between these two poses and
  // has not arrived by the fifth frame.
  EXPECT_LT(drawn.back(), x0);
  EXPECT_GT(drawn.front(), x0 - 0.2f);  // the previous step's pose is 0.2 behind
}

namespace {

// A small busy scene: a stack of crates, a jointed chain with springs and a driven wheel.
std::vector<float> runScene() {
  // Engine and world are local to the call, so the second run starts from nothing the first one
  // left behind.
  engine::Engine engine{engine::EngineConfig{.resourcesDir = "/nonexistent"}};
  physics::World world{engine};
  auto make = [&](const char* name, Vec2 pos, Vec2 size, bool dynamic) -> GameObject& {
    GameObject& g = engine.createObject(name);
    g.transform().setPosition(pos);
    if (dynamic) g.addComponent<physics::Body>();
    g.addComponent<physics::BoxCollider>().setSize(size);
    return g;
  };
  make("ground", {0, 0}, {40, 1}, false);
  std::vector<GameObject*> all;
  // Each crate is 0.1 further right than the one below with a gap of 0.05 between them, so the
  // stack has to settle through many contacts that affect each other.
  for (int i = 0; i < 8; ++i) all.push_back(&make("crate", {-3.0f + 0.1f * i, 1.0f + 1.05f * i}, {1, 1}, true));
  GameObject* parent = &make("root", {4, 6}, {0.4f, 1}, true);
  all.push_back(parent);
  for (int i = 0; i < 4; ++i) {
    GameObject& limb = make("limb", {4, 5.0f - i}, {0.2f, 1}, true);
    auto& h = limb.addComponent<physics::HingeJoint>();
    h.setConnectedBody(parent->getComponent<physics::Body>());
    // The anchor is the limb's top end, which meets the bottom end of the parent: the first limb
    // is centred at 5 and the root at 6, and both are 1 long.
    h.setAnchor({0, 0.5f});
    h.setUseSpring(true);
    h.setSpring({300, 2, 20.0f * i});
    all.push_back(&limb);
    parent = &limb;
  }
  GameObject& wheel = engine.createObject("wheel");
  wheel.transform().setPosition(Vec2{-8, 1});
  wheel.addComponent<physics::Body>();
  wheel.addComponent<physics::CircleCollider>().setRadius(0.5f);
  // No connected body is set, so the wheel turns about a point fixed in the world.
  auto& motor = wheel.addComponent<physics::HingeJoint>();
  motor.setUseMotor(true);
  motor.setMotor({-720, 50, true});
  all.push_back(&wheel);
  engine.runFrames(200, engine::Time::kFixedStep);
  std::vector<float> poses;
  for (GameObject* g : all) {
    poses.push_back(g->transform().position().x);
    poses.push_back(g->transform().position().y);
    poses.push_back(g->transform().angle());
  }
  return poses;
}

}  // namespace

TEST(PhysicsDeterminism, SameSceneTwiceGivesIdenticalPoses) {
  std::vector<float> first = runScene();
  std::vector<float> second = runScene();
  ASSERT_EQ(first.size(), second.size());
  // The comparison is exact on purpose of the test: a tolerance would hide a small difference that
  // grows with more steps.
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "value " << i;
}

TEST_F(MotionTest, InactiveBodyLeavesTheWorldAndComesBackWhereItsTransformIs) {
  GameObject& k = box("platform", {0, 0}, {2, 0.5f}, BodyType::Kinematic);
  GameObject& crate = box("crate", {5, 0}, {1, 1});
  k.setActive(false);
  // Deactivating takes the collider out of queries at once, without a step.
  EXPECT_TRUE(world.overlapPoint({0, 0}).empty());
  k.transform().setPosition(Vec2{5, 0});  // onto the crate while away
  k.setActive(true);
  steps(1);
  EXPECT_NEAR(body(k).position().x, 5.0f, 1e-5f);
  // Swept, the platform would cover 5 units in one step, a speed of 250, and fling the crate away.
  // A speed below 1 shows that the overlap was merely pushed apart.
  EXPECT_LT(body(crate).velocity().length(), 1.0f);  // separated, not swept into
}
