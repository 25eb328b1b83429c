/*
 * Checks which collision and trigger events reach the objects on both sides as they meet, rest,
 * separate, overlap or get destroyed. Each test builds objects with the fixture's helpers, adds
 * Recorder components, moves time on with steps(), and then reads the recorders' counters and
 * saved events. Recorders go on before the steps whose events they should hear. Gravity is off
 * unless a test needs one object to rest on another.
 */
#include "physics_fixture.h"

using namespace physics_test;
using physics::BodyType;

namespace {

class ContactsTest : public PhysicsTest {
 protected:
  // Without gravity the velocities set by the tests carry objects along straight lines, so the
  // time of contact can be worked out by hand.
  void SetUp() override { world.setGravity({0, 0}); }
};

}  // namespace

TEST_F(ContactsTest, HeadOnHitReportsTheRelativeVelocityBeforeTheSolverAndNormalsTowardsEachSide) {
  GameObject& a = circle("a", {-2, 0}, 0.5f);
  GameObject& b = circle("b", {2, 0}, 0.5f);
  body(a).setVelocity({5, 0});
  body(b).setVelocity({-5, 0});
  auto& ra = a.addComponent<Recorder>();
  auto& rb = b.addComponent<Recorder>();
  // The centres are 4 apart and the radii take up 1, so a gap of 3 closes at speed 10 in 0.3 s, or
  // 15 steps of 0.02 s. The remaining steps would reveal a second enter.
  steps(40);
  ASSERT_EQ(ra.enter, 1);
  ASSERT_EQ(rb.enter, 1);
  const engine::Collision& ca = ra.enters[0];
  EXPECT_NEAR(ca.relativeVelocity.x, -10.0f, 1e-3f);  // the other's minus ours
  EXPECT_NEAR(ca.relativeVelocity.y, 0.0f, 1e-3f);
  // The sign flips with the side: a sees -5 - 5 = -10, b sees 5 - (-5) = 10. Both are speeds from
  // before the impact, as afterwards the solver has changed them.
  EXPECT_NEAR(rb.enters[0].relativeVelocity.x, 10.0f, 1e-3f);
  EXPECT_EQ(ca.gameObject.get(), &b);
  EXPECT_EQ(ca.body.get(), &body(b));
  EXPECT_EQ(ca.collider.get(), b.getComponent<physics::CircleCollider>());
  EXPECT_EQ(ca.thisCollider.get(), a.getComponent<physics::CircleCollider>());
  ASSERT_EQ(ca.contacts.size(), 1u);
  EXPECT_NEAR(ca.contacts[0].point.x, 0.0f, 0.05f);
  EXPECT_NEAR(ca.contacts[0].normal.x, -1.0f, 1e-4f);  // from b towards a
  EXPECT_NEAR(rb.enters[0].contacts[0].normal.x, 1.0f, 1e-4f);
}

TEST_F(ContactsTest, EnterOnceStayEveryStepExitOnce) {
  world.setGravity({0, -9.81f});
  GameObject& ground = box("ground", {0, 0}, {20, 1}, std::nullopt);
  auto& rg = ground.addComponent<Recorder>();
  // The box's lower edge starts at 0.7 and the ground's top is at 0.5, so it falls 0.2, which
  // takes about 0.2 s or some 10 steps. The 20 steps below include the landing and a few stays.
  GameObject& b = box("b", {0, 1.2f}, {1, 1});
  auto& rb = b.addComponent<Recorder>();
  steps(20);
  ASSERT_EQ(rb.enter, 1);
  EXPECT_EQ(rg.enter, 1);  // a collider without a body hears it too
  EXPECT_EQ(rb.exit, 0);
  int staysBefore = rb.stay;
  steps(10);
  EXPECT_EQ(rb.stay, staysBefore + 10);  // resting: one stay per step
  EXPECT_EQ(rg.stay, rb.stay);
  EXPECT_TRUE(rg.enters[0].body.get() == &body(b));
  EXPECT_FALSE(rb.enters[0].body);  // the ground has no body

  b.transform().setPosition(Vec2{0, 5});  // lift it off
  steps(1);
  EXPECT_EQ(rb.exit, 1);
  EXPECT_EQ(rg.exit, 1);
  // Five steps are 0.1 s, in which the box falls only a few centimetres from its new height, so it
  // cannot land again and the counts must hold.
  steps(5);
  EXPECT_EQ(rb.enter, 1);
  EXPECT_EQ(rb.exit, 1);
}

TEST_F(ContactsTest, TriggerOnAKinematicBodySeesAStaticColliderThroughTheOverlapPass) {
  GameObject& wall = box("wall", {5, 0}, {1, 1}, std::nullopt);
  auto& rw = wall.addComponent<Recorder>();
  GameObject& zone = box("zone", {0, 0}, {1, 1}, BodyType::Kinematic);
  zone.getComponent<physics::BoxCollider>()->setTrigger(true);
  auto& rz = zone.addComponent<Recorder>();
  steps(2);
  EXPECT_EQ(rz.triggerEnter, 0);

  // The zone's right edge is now at 5.1 and the wall's left edge at 4.5, an overlap of 0.6.
  // Neither object is dynamic.
  zone.transform().setPosition(Vec2{4.6f, 0});  // moved by code: overlaps the wall now
  steps(1);
  EXPECT_EQ(rz.triggerEnter, 1);
  EXPECT_EQ(rw.triggerEnter, 1);
  // Three steps give exactly three stays, so the step that reported the enter did not count as a
  // stay as well.
  steps(3);
  EXPECT_EQ(rz.triggerStay, 3);
  EXPECT_EQ(rz.enter, 0);  // a trigger never reports collisions

  // At 0.2 a step the zone moves 4 in 20 steps, to x = 8.6. Its left edge passes the wall's right
  // edge at 5.5 after about 7 steps, which gives the exit.
  body(zone).setVelocity({10, 0});  // drives through and out on its own
  steps(20);
  EXPECT_EQ(rz.triggerExit, 1);
  EXPECT_EQ(rw.triggerExit, 1);
  EXPECT_EQ(wall.transform().position().xy(), Vec2(5, 0));
}

TEST_F(ContactsTest, TriggerWithADynamicBodyGoesThroughBox2D) {
  GameObject& zone = box("zone", {0, 0}, {2, 2}, std::nullopt);
  zone.getComponent<physics::BoxCollider>()->setTrigger(true);
  auto& rz = zone.addComponent<Recorder>();
  GameObject& b = circle("b", {-3, 0}, 0.25f);
  auto& rb = b.addComponent<Recorder>();
  body(b).setVelocity({10, 0});
  // The circle travels 12 in 60 steps, from -3 to about 9, well past the zone's right edge at 1.
  // Any collision response would have slowed or stopped it.
  steps(60);
  EXPECT_EQ(rz.triggerEnter, 1);
  EXPECT_EQ(rb.triggerEnter, 1);
  EXPECT_EQ(rz.triggerExit, 1);
  EXPECT_EQ(rb.enter, 0);
  EXPECT_GT(b.transform().position().x, 3.0f);  // passed through
}

// Handlers may destroy, disable and re-shape things inside an event; the step must hold.
TEST_F(ContactsTest, HandlersThatDestroyBodiesAndJointsInsideAnEventDoNotBreakTheStep) {
  GameObject& a = circle("a", {-2, 0}, 0.5f);
  GameObject& b = circle("b", {2, 0}, 0.5f);
  GameObject& anchor = circle("anchor", {-2, 3}, 0.2f);
  auto& joint = a.addComponent<physics::HingeJoint>();
  joint.setConnectedBody(&body(anchor));
  body(a).setVelocity({5, 0});
  body(b).setVelocity({-5, 0});
  // The handles turn false once their targets are destroyed, so the test can ask about the joint
  // and the body afterwards without touching dead objects.
  engine::Handle<physics::HingeJoint> hj(&joint);
  engine::Handle<physics::Body> hb(&body(b));
  auto& ra = a.addComponent<Recorder>();
  // Runs in the middle of event delivery. It destroys the joint and b's body, but b's GameObject
  // and collider live on, which is why the collider can still be resized in the last line.
  ra.onEnter = [&](const engine::Collision& c) {
    engine.destroy(hj.get());
    if (auto* other = c.body.get()) engine.destroy(other);  // b's body
    a.getComponent<physics::CircleCollider>()->setEnabled(false);  // fixture gone right now
    c.gameObject->getComponent<physics::CircleCollider>()->setRadius(2);
  };
  auto& rb = b.addComponent<Recorder>();
  steps(40);
  ASSERT_EQ(ra.enter, 1);
  EXPECT_EQ(rb.enter, 1);  // b was told in the same delivery
  EXPECT_FALSE(hj);
  EXPECT_FALSE(hb);
  EXPECT_TRUE(b.getComponent<physics::CircleCollider>()->hasFixture());  // re-homed to a static body
  // With radius 2, b's circle now reaches well out towards a, but a's own collider is disabled, so
  // no second enter may come.
  steps(20);
  EXPECT_EQ(ra.enter, 1);
}

TEST_F(ContactsTest, DestroyedObjectsHearNothingAndTheSurvivorGetsItsExit) {
  world.setGravity({0, -9.81f});
  GameObject& ground = box("ground", {0, 0}, {20, 1}, std::nullopt);
  auto& rg = ground.addComponent<Recorder>();
  GameObject& b = box("b", {0, 1.2f}, {1, 1});
  steps(20);
  ASSERT_EQ(rg.enter, 1);
  engine.destroy(&b);
  steps(2);
  EXPECT_EQ(rg.exit, 1);
  // The exit arrives after b is gone, so its handle is empty; a handler for exits has to expect a
  // null gameObject.
  EXPECT_EQ(rg.exits[0].gameObject.get(), nullptr);
}
