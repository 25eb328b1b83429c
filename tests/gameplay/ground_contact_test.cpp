// What counts as ground (GroundDedector's graph of joints and bumps), the dust of hard impacts
// on Ground, and the impact sounds of props. Contact hooks are called with made-up contacts.
#include "core/rounding.h"
#include "gameplay/bomb_mark.h"
#include "gameplay/burst_params.h"
#include "gameplay/hit_audio.h"
#include "core/particle_element.h"
#include "core/particles_manager.h"
#include "ragdoll_fixture.h"

using namespace ragdoll_test;

namespace {

// Carries the bomb mark and nothing else, which is enough for Ground to cut the dust strength to a
// tenth.
struct TestBomb : engine::Component, BombMark {};

// Builds small graphs of detectors and hands collisions straight to the hooks, so each test
// decides exactly which contacts happen and in what order.
class GroundContactTest : public RagdollTest {
 public:
  void SetUp() override {
    game();
    // Without gravity the dynamic rocks do not fall while frames run, which could otherwise bring
    // real contacts among the made-up ones.
    world().setGravity({0, 0});
  }
  // A detector on a kinematic body, jointed to `parent`'s body when given.
  GroundDedector& detector(const std::string& name, GroundDedector* parent = nullptr) {
    GameObject& g = engine().createObject(name);
    // Each new object moves the next detector 3 units further along x, so detectors do not
    // overlap.
    g.transform().setPosition(Vec2{static_cast<float>(engine().roots().size()) * 3.0f, 0});
    g.addComponent<physics::Body>().setType(physics::BodyType::Kinematic);
    // The joint goes on before the detector, so it is already there when the detector is added.
    // The cycle test keeps the same order by adding a second detector after its late joint.
    if (parent) g.addComponent<physics::HingeJoint>().setConnectedBody(parent->Rigidbody());
    return g.addComponent<GroundDedector>();
  }
  GameObject& groundObject(const std::string& name = "ground") {
    GameObject& g = engine().createObject(name);
    g.addComponent<Ground>();
    return g;
  }
  // Each point gets an upward normal. Without points the contact list stays empty, which is enough
  // for the grounding tests, where only the other object matters.
  static engine::Collision with(GameObject& other, Vec2 relative = {}, std::vector<Vec2> points = {}) {
    engine::Collision c;
    c.gameObject = &other;
    c.body = other.getComponent<physics::Body>();
    c.relativeVelocity = relative;
    for (Vec2 p : points) c.contacts.push_back({p, {0, 1}});
    return c;
  }
  static engine::Collision with(engine::Component& other) { return with(other.gameObject()); }
};

}  // namespace

// The limb touches no ground itself. The search goes from the limb to the part it bumped, over the
// joint's link to the wheel, and finds the wheel touching ground.
TEST_F(GroundContactTest, ALimbBumpingAVehiclePartIsGroundedThroughTheWheelsJoint) {
  GroundDedector& part = detector("part");
  GroundDedector& wheel = detector("wheel", &part);
  GroundDedector& limb = detector("limb");
  ASSERT_EQ(part.Links().size(), 1u);
  EXPECT_EQ(part.Links()[0], wheel.Links()[0]);  // one link, shared by both ends
  EXPECT_LT(part.Links()[0]->Id, 0);

  wheel.onCollisionEnter(with(groundObject()));
  limb.onCollisionEnter(with(part));
  EXPECT_EQ(limb.Collided(), &part);
  EXPECT_TRUE(limb.CheckForGrounded());

  // The wheel comes off: its link is inert and nothing grounds the limb.
  engine().destroy(wheel.gameObject().getComponent<physics::HingeJoint>());
  // The broken link stays in the part's list, so index 0 is still valid, but the search no longer
  // crosses it. The wheel remains grounded by its own contact.
  EXPECT_TRUE(part.Links()[0]->IsBroken());
  EXPECT_FALSE(limb.CheckForGrounded());
  EXPECT_TRUE(wheel.CheckForGrounded());
}

// The joints form the loop a, b, c, a. A search that did not remember where it had been would go
// round it without end.
TEST_F(GroundContactTest, ACycleOfJointsEndsTheSearch) {
  GroundDedector& a = detector("a");
  GroundDedector& b = detector("b", &a);
  GroundDedector& c = detector("c", &b);
  // Close the loop: a's own joint to c.
  a.gameObject().addComponent<physics::HingeJoint>().setConnectedBody(c.Rigidbody());
  GroundDedector& closing = a.gameObject().addComponent<GroundDedector>();  // links a -> c
  // These checks come before any ground contact on purpose: with nothing to find, the search has
  // to exhaust the loop and still return false.
  EXPECT_FALSE(closing.CheckForGrounded());
  EXPECT_FALSE(b.CheckForGrounded());
  c.onCollisionEnter(with(groundObject()));
  EXPECT_TRUE(b.CheckForGrounded());
  EXPECT_TRUE(a.CheckForGrounded());
}

// Follows one limb through a sequence in which each step relies on the state left by the one
// before, so the calls cannot be reordered.
TEST_F(GroundContactTest, TouchAndBumpBookkeeping) {
  GroundDedector& limb = detector("limb");
  GroundDedector& part = detector("part");
  GameObject& first = groundObject("first");
  GameObject& second = groundObject("second");
  GameObject& other = engine().createObject("other");

  limb.onCollisionEnter(with(first));
  EXPECT_TRUE(limb.TouchGround());
  EXPECT_EQ(limb.Collided(), nullptr);
  limb.onCollisionEnter(with(part));  // skipped while touching ground: the bump is not noted
  EXPECT_EQ(limb.Collided(), nullptr);
  limb.onCollisionEnter(with(second));
  // The limb is still in contact with the second ground here, yet leaving the first clears the
  // flag. That also lets the next bump be noted.
  limb.onCollisionExit(with(first));  // one flag, not a count
  EXPECT_FALSE(limb.TouchGround());

  limb.onCollisionEnter(with(part));
  EXPECT_EQ(limb.Collided(), &part);
  limb.onCollisionExit(with(other));  // any contact end forgets the bump
  EXPECT_EQ(limb.Collided(), nullptr);
}

TEST_F(GroundContactTest, HardImpactsRaiseDustAtUpToThreePoints) {
  // The ground needs this burst to record dust at all; the next test leaves it out and expects no
  // event.
  engine().instantiate("Effects/Particles");
  ParticleElement* dust = ParticlesManager::Get("dust");
  ASSERT_NE(dust, nullptr);
  Ground& ground = *groundObject("floor").getComponent<Ground>();
  steps(1);  // its first frame takes its replay path
  GameObject& rock = engine().createObject("rock");
  // With mass 4 the factor 4 * 0.75 + 1 is 4, so a speed of 26 gives 26 * 4 / 200 = 0.52.
  rock.addComponent<physics::Body>().setMass(4);  // strength = x * (4 * 0.75 + 1) / 200
  const std::vector<Vec2> points = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};

  // The speed is cut to a whole number before the comparison, and 25 is not yet enough; 26 is the
  // first value that raises dust.
  ground.onCollisionEnter(with(rock, {25.9f, 0}, points));  // truncates to 25
  EXPECT_TRUE(game().Events(Ground::kShowDustEvent).empty());

  ground.onCollisionEnter(with(rock, {26, 0}, points));
  auto events = game().Events(Ground::kShowDustEvent);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].path, "floor");
  // The burst travels as one string in the recorded event, and ShowDust takes that same string
  // back when replaying.
  auto burst = burst_params::Parse(std::get<std::string>(events[0].arg));
  ASSERT_TRUE(burst);
  EXPECT_NEAR(burst->strength, 26 * 4 / 200.0f, 1e-6f);
  // Four points went in; the first three are kept.
  ASSERT_EQ(burst->points.size(), 3u);
  EXPECT_EQ(burst->points[2], (Vec3{3, 0, 0}));

  rock.addComponent<TestBomb>();
  ground.onCollisionEnter(with(rock, {26, 0}, points));
  auto bomb = burst_params::Parse(std::get<std::string>(game().Events(Ground::kShowDustEvent).back().arg));
  // The same impact with the mark on the rock gives 0.052 instead of 0.52.
  EXPECT_NEAR(bomb->strength, 26 * 4 / 200.0f * 0.1f, 1e-6f);

  // Played back: the same burst again.
  ground.ShowDust(std::get<std::string>(events[0].arg));
  // The particle count scales with strength, capped at 4: here 0.52 times the emission count,
  // rounded half to even.
  EXPECT_EQ(dust->LastCount(), RoundToEven(std::min(burst->strength, 4.0f) * dust->EmissionCount()));
}

TEST_F(GroundContactTest, WithoutItsDustBurstAGroundRecordsNothing) {
  Ground& ground = *groundObject("floor").getComponent<Ground>();
  GameObject& rock = engine().createObject("rock");
  rock.addComponent<physics::Body>();
  // A speed of 80 is far above the limit of 25, so a slow impact is not the reason for the empty
  // record.
  ground.onCollisionEnter(with(rock, {80, 0}, {{0, 0}}));
  EXPECT_TRUE(game().Events(Ground::kShowDustEvent).empty());
}

TEST_F(GroundContactTest, PropImpactSoundsGrowWithSpeedAndIgnoreLimbs) {
  GameObject* prop = engine().instantiateJson(json::parse(R"({"name": "crate", "components": [
      {"type": "AudioSource"}, {"type": "HitAudio", "clips": ["Sounds/crate_break_1"]}]})"));
  HitAudio& sound = *prop->getComponent<HitAudio>();
  steps(1);
  // The rock has no body: the loudness comes from the collision's relative velocity alone.
  GameObject& rock = engine().createObject("rock");
  sound.onCollisionEnter(with(rock, {9, 0}));  // below 10: silent
  EXPECT_TRUE(game().Events(RandomAudio::kPlayEvent).empty());
  sound.onCollisionEnter(with(rock, {45, 0}));
  auto plays = game().Events(RandomAudio::kPlayEvent);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_FLOAT_EQ(std::get<float>(plays[0].arg), 1.5f);  // 45 / 30, not capped

  // The doll's own sounds are off so they cannot add play events. The count must stay at 1
  // although the head hits at the same speed as the rock.
  Doll& doll = makeDoll({.sounds = false});
  sound.onCollisionEnter(with(doll.Limb("head")->gameObject(), {45, 0}));
  EXPECT_EQ(game().Events(RandomAudio::kPlayEvent).size(), 1u);
}
