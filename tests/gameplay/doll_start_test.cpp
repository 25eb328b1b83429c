// Starting the doll: grips, the launch arrow, the movement events, the eject and the pushes.
#include "audio/audio_source.h"
#include "physics/anti_tunnelling.h"
#include "physics/collider.h"
#include "ragdoll_fixture.h"

using namespace ragdoll_test;

namespace {

// Runs a doll in a world without gravity, so that the speed it has comes only from what a test
// does to it. A test builds the surroundings first, then the doll, and calls StartSimulate, which
// frees the limbs and settles whether the hands and hip have a grip. Launches, ejects and pushes
// show up in the velocities after the next physics step, so the tests step before they measure.
// The two static helpers look at the limbs themselves, not at what the doll reports about itself.
class DollStartTest : public RagdollTest {
 protected:
  void SetUp() override {
    game();
    world().setGravity({0, 0});
  }
  // A vehicle frame behind the doll's hands and hip, within their reach (an eject flings the
  // doll forward, away from it).
  Vehicle& frameBeside() {
    Vehicle& v = makeVehicle({.frameAt = {-0.65f, 0.2f}, .frameSize = {1.0f, 1.2f}});
    game().vehicle = &v;
    return v;
  }
  // Sums mass times velocity over all limbs. The pulls between jointed limbs cancel out in that
  // sum, so it shows the impulse from outside, whichever limb took it.
  static Vec2 momentum(Doll& doll) {
    Vec2 p{};
    for (auto& limb : doll.Dolls) {
      auto* b = limb->getComponent<physics::Body>();
      p += b->velocity() * b->mass();
    }
    return p;
  }
  // Counts the grips on the limbs directly, which also finds those that HolderJoints() does not
  // list.
  static int fixedJointsOn(Doll& doll) {
    int n = 0;
    for (auto& limb : doll.Dolls) n += static_cast<int>(limb->getComponents<physics::FixedJoint>().size());
    return n;
  }
};

}  // namespace

TEST_F(DollStartTest, HoldersGripTheNearestBodyAndTheStartMakesEveryLimbDynamic) {
  frameBeside();
  Doll& doll = makeDoll({.holders = true, .sounds = false});
  for (auto& limb : doll.Dolls) EXPECT_TRUE(limb->getComponent<physics::Body>()->isKinematic());
  doll.StartSimulate(0);
  EXPECT_TRUE(doll.IsSimulating);
  EXPECT_TRUE(doll.IsHoldVehicle);
  ASSERT_EQ(doll.HolderJoints().size(), 3u);
  for (const auto& j : doll.HolderJoints()) {
    // An entry can be null once its joint is gone, so the pointer is checked before it is
    // followed.
    ASSERT_TRUE(j);
    EXPECT_EQ(j->connectedBody()->gameObject().name(), "frame");
    EXPECT_FLOAT_EQ(j->breakForce(), 100.0f);
  }
  for (auto& limb : doll.Dolls) EXPECT_FALSE(limb->getComponent<physics::Body>()->isKinematic());
}

TEST_F(DollStartTest, AHolderWhoseNearestColliderHasNoBodyGripsNothing) {
  // A static ground right under the doll, the frame further off: no grip.
  staticBox("floor", {0, -0.7f}, {10, 1});
  makeVehicle({.frameAt = {2.4f, 0.2f}, .frameSize = {1.0f, 1.2f}});
  Doll& doll = makeDoll({.holders = true, .sounds = false});
  doll.StartSimulate(0);
  EXPECT_FALSE(doll.IsHoldVehicle);
  // A failed grip leaves no null entry behind: the list stays empty.
  EXPECT_TRUE(doll.HolderJoints().empty());
}

TEST_F(DollStartTest, EjectLetsGoOnceAndFlingsTheDoll) {
  frameBeside();
  Doll& doll = makeDoll({.holders = true, .sounds = false});
  doll.StartSimulate(0);
  steps(1);
  int letGo = 0;
  // Added after the start and its first step, so the count covers only what the eject and later
  // steps raise.
  doll.BreakHolders.add([&] { ++letGo; });
  doll.Eject();
  EXPECT_EQ(letGo, 1);
  EXPECT_FALSE(doll.CheckHolders());
  auto* armCollider = doll.Limb("armLU")->gameObject().getComponent<physics::Collider>();
  auto* spineCollider = doll.Limb("spine2")->gameObject().getComponent<physics::Collider>();
  EXPECT_TRUE(armCollider->isTrigger());  // arms and legs pass through everything for a while
  EXPECT_FALSE(spineCollider->isTrigger());
  // The eject's force turns into velocity only in a physics step, and exactly one step is taken
  // because the expected momentum is that of one.
  steps(1);
  // 50000 N for one step of 0.02 s on spine1: 1000 units of momentum up and forward.
  EXPECT_NEAR(momentum(doll).x, 1000.0f, 1.0f);
  EXPECT_NEAR(momentum(doll).y, 1000.0f, 1.0f);

  doll.Eject();  // a second press
  EXPECT_EQ(letGo, 1);
  // 30 steps of 0.02 s are 0.6 s, by which time the arm must be solid again, even with the second
  // press in between.
  steps(30);
  EXPECT_FALSE(armCollider->isTrigger());
}

TEST_F(DollStartTest, TheGripOfTheMenuRiderSurvivesAnEject) {
  frameBeside();
  Doll& doll = makeDoll({.holders = true, .sounds = false});
  doll.SetDollVehicle();
  // These three joints are not in HolderJoints(), so the eject below has nothing to let go, and
  // they must still be there afterwards.
  EXPECT_EQ(fixedJointsOn(doll), 3);
  EXPECT_TRUE(doll.HolderJoints().empty());
  // One limb stands for each group: the springs are 240 for arms, 480 for legs and 720 for the
  // spine, a ratio of 1 to 2 to 3.
  EXPECT_FLOAT_EQ(doll.Limb("armLL")->Joint()->spring().spring, 240);
  EXPECT_FLOAT_EQ(doll.Limb("legRU")->Joint()->spring().spring, 480);
  EXPECT_FLOAT_EQ(doll.Limb("spine3")->Joint()->spring().spring, 720);
  EXPECT_FLOAT_EQ(doll.Limb("spine3")->Joint()->spring().damper, 3);
  EXPECT_EQ(doll.Behaviour, DollBehaviourType::Relax);  // set directly, not as a behaviour
  doll.Eject();
  steps(2);
  EXPECT_EQ(fixedJointsOn(doll), 3);
}

TEST_F(DollStartTest, EjectAfterTheDollLetGoByItselfDoesNothing) {
  Doll& doll = makeDoll({.sounds = false});  // no vehicle anywhere near
  int letGo = 0;
  doll.BreakHolders.add([&] { ++letGo; });
  doll.StartSimulate(0);
  steps(1);
  // With nothing to hold, the doll raises BreakHolders itself by the first step. The listener
  // therefore has to be in place before StartSimulate.
  EXPECT_EQ(letGo, 1);
  EXPECT_TRUE(doll.LeftVehicle());
  doll.Eject();
  EXPECT_EQ(letGo, 1);
  // An eject that takes effect turns the legs into triggers; a solid leg shows that this call
  // ended before that.
  EXPECT_FALSE(doll.Limb("legLL")->gameObject().getComponent<physics::Collider>()->isTrigger());
}

TEST_F(DollStartTest, NothingUnderTheArrowHeadMeansNoLaunchAndTheArrowStays) {
  Doll& doll = makeDoll({.arrow = true, .arrowAt = {5, 5}, .sounds = false});
  doll.StartSimulate(1);
  EXPECT_TRUE(doll.ArrowEndObject()->activeSelf());
  steps(1);
  // Full power was asked for, yet no limb may move: a launch needs a collider under the arrow
  // head.
  EXPECT_NEAR(momentum(doll).length(), 0.0f, 1e-4f);
}

TEST_F(DollStartTest, TheArrowLaunchGrowsWithThePowerAndHidesTheArrow) {
  // Power 0.5 gives 0.5 x 550 + 50 = 325, so 292.5 to 357.5 after the random factor. Power 0 still
  // gives the base of 50, and power 3 is held to 1, hence the same range as the case before it.
  struct Case {
    float power;
    float least, most;  // the momentum given: 0.9 to 1.1 x (power x (600 - 50) + 50)
  } cases[] = {{0, 45, 55}, {0.5f, 292.5f, 357.5f}, {1, 540, 660}, {3, 540, 660}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    // The arrow head on the middle of spine1, pointing along +x from a tail 1 unit behind.
    Doll& doll = makeDoll({.arrow = true, .arrowAt = {0, 0.25f}, .sounds = false});
    doll.StartSimulate(c.power);
    EXPECT_FALSE(doll.ArrowEndObject()->activeSelf());
    steps(1);
    Vec2 p = momentum(doll);
    EXPECT_GE(p.x, c.least);
    EXPECT_LE(p.x, c.most);
    // The random factor changes the strength of the launch, not its direction.
    EXPECT_NEAR(p.y, 0.0f, 1e-2f);
    // The next case builds another doll with the same options, so this one has to be gone first or
    // the two would overlap.
    engine().destroy(&doll.gameObject());
    steps(1);
  }
}

TEST_F(DollStartTest, MoveEndFirstThenMoveStartWhenTheSpineSpeedsUp) {
  Doll& doll = makeDoll({.sounds = false});
  std::vector<std::string> events;
  doll.MoveStart.add([&] { events.push_back("start"); });
  doll.MoveEnd.add([&] { events.push_back("end"); });
  doll.StartSimulate(0);
  steps(3);  // at rest: the end comes before any start
  // Comparing the whole list checks the order and also that three steps at rest raise the end only
  // once.
  EXPECT_EQ(events, (std::vector<std::string>{"end"}));
  bodyOf(doll, "spine1").setVelocity({3, 0});
  steps(1);
  EXPECT_EQ(events, (std::vector<std::string>{"end", "start"}));
  EXPECT_TRUE(doll.isStartDismount);
}

TEST_F(DollStartTest, APushReachesEveryLimbColliderNearItsPoint) {
  Doll& doll = makeDoll({.sounds = false});
  doll.StartSimulate(0);
  steps(1);
  doll.AddForceRandom(1, {0, 0}, {0, 1});  // every limb is within 2 of the hip
  steps(1);
  // 14 limbs x 0.9 to 1.1 x pushForce 100 x 1 x 0.25.
  EXPECT_GE(momentum(doll).y, 14 * 22.5f);
  EXPECT_LE(momentum(doll).y, 14 * 27.5f);
  // The doll is already moving from the first push, so the second is judged by the change and not
  // by the total.
  Vec2 before = momentum(doll);
  doll.AddForceRandom(1, {50, 50}, {0, 1});  // nothing there
  steps(1);
  EXPECT_NEAR((momentum(doll) - before).length(), 0.0f, 1e-3f);
}

TEST_F(DollStartTest, SetKinematicTurnsExactlyTheTenArmLegAndFootCollidersIntoTriggers) {
  Doll& doll = makeDoll({.sounds = false});
  doll.SetKinematic(true);
  int triggers = 0;
  for (auto& limb : doll.Dolls) triggers += limb->getComponent<physics::Collider>()->isTrigger() ? 1 : 0;
  // Of the 14 limbs, these ten and the four named below make up the whole doll.
  EXPECT_EQ(triggers, 10);
  for (const char* still : {"spine1", "spine2", "spine3", "head"})
    EXPECT_FALSE(doll.Limb(still)->gameObject().getComponent<physics::Collider>()->isTrigger());
  doll.SetKinematic(false);
  for (auto& limb : doll.Dolls) EXPECT_FALSE(limb->getComponent<physics::Collider>()->isTrigger());
}

TEST_F(DollStartTest, SetHeadPlacesTheHeadForEachVariant) {
  for (auto [variant, y] : {std::pair{"Doll1", 2.075f}, std::pair{"Doll2", 2.3f}, std::pair{"Doll3", 2.6f}}) {
    SCOPED_TRACE(variant);
    Doll& doll = makeDoll({.sounds = false, .extraDoll = std::string(R"({"dollCase": ")") + variant + "\"}"});
    doll.SetHead();
    // The local position is read, so the result does not depend on where the doll stands; only the
    // height differs between the variants.
    Vec3 local = doll.Limb("head")->transform().localPosition();
    EXPECT_EQ(local, (Vec3{0.05f, y, -0.01f}));
  }
}

TEST_F(DollStartTest, AScreamIsRecordedWithItsPitchAndFollowsTheTimeScale) {
  Doll& doll = makeDoll();
  doll.Scream(0.8f);
  auto screams = game().Events(Doll::kScreamEvent);
  ASSERT_EQ(screams.size(), 1u);
  EXPECT_FLOAT_EQ(std::get<float>(screams[0].arg), 0.8f);
  engine().time().timeScale = 0.5f;
  // A frame has to run for the sound to take up the new time scale: 0.8 x 0.5 = 0.4.
  engine().runFrame(1.0 / 60.0);
  EXPECT_FLOAT_EQ(doll.ScreamSound->pitch(), 0.4f);
  engine().time().timeScale = 1;
}

TEST_F(DollStartTest, TheDollTakesTheGamesFirstPoseWhenItStarts) {
  DollPose pose;
  pose._position = {3, 1, 0};
  // Names, positions and angles are parallel lists: entry i of each belongs to the same limb.
  pose._names = {"head"};
  pose._positions = {{3, 4, 0}};
  pose._angles = {30};
  game().poses = {std::make_shared<const DollPose>(pose)};
  Doll& doll = makeDoll({.sounds = false});
  EXPECT_EQ(doll.transform().position().xy(), (Vec2{3, 1}));
  // Limb positions in a pose are world positions. Added to the root's (3, 1), the head would have
  // ended at (6, 5).
  EXPECT_EQ(doll.Limb("head")->transform().position().xy(), (Vec2{3, 4}));
  EXPECT_EQ(doll.gameObject().name(), "Doll");
  EXPECT_EQ(doll.Name, "Fixture");
}

TEST_F(DollStartTest, AGripHoldsOnlyUpToItsStrengthSoADollFliesOnWhenItsVehicleStopsDead) {
  // A frame moving at 60 units/s with the doll gripping it stops at once: the grip takes what
  // it can within the step and breaks, and the doll keeps most of its speed.
  Vehicle& v = frameBeside();
  Doll& doll = makeDoll({.holders = true, .sounds = false});
  doll.StartSimulate(0);
  v.StartSimulate(0, false);
  auto* frame = v.gameObject().find("frame")->getComponent<physics::Body>();
  frame->setVelocity({60, 0});
  // Doll and frame get the same velocity, so the grips carry no load until the frame stops.
  setAllVelocities(doll, {60, 0});
  steps(1);
  // A kinematic body is not moved by forces, so the doll cannot drag the frame along and the grips
  // take the whole difference in speed.
  frame->setType(physics::BodyType::Kinematic);  // the wall
  frame->setVelocity({0, 0});
  steps(2);
  EXPECT_FALSE(doll.CheckHolders());
  EXPECT_GT(bodyOf(doll, "spine2").velocity().x, 50.0f);
}

TEST_F(DollStartTest, HeldLimbsAreNoBulletsUntilTheGripIsGoneAndATornLimbStaysOne) {
  frameBeside();
  Doll& doll = makeDoll({.holders = true, .sounds = false});
  auto bullet = [&](const char* limb) { return doll.Limb(limb)->gameObject().getComponent<physics::Body>()->bullet(); };
  EXPECT_TRUE(bullet("armLU"));  // not yet riding
  doll.StartSimulate(0);
  ASSERT_TRUE(doll.IsHoldVehicle);
  for (auto& limb : doll.Dolls) {
    // Only limbs with this component have their bullet flag managed, so the others are passed over
    // here and in the last loop.
    if (limb->getComponent<physics::AntiTunnelling>()) {
      EXPECT_FALSE(limb->getComponent<physics::Body>()->bullet()) << limb->name();
    }
  }
  DollPart& foot = *doll.Limb("footL");
  // Destroying the joint stands in for a tear; the doll notices it within the next steps.
  engine().destroy(foot.Joint());  // torn while the rider still grips
  steps(2);
  ASSERT_TRUE(foot.IsTeared());
  for (const auto& j : doll.HolderJoints())
    if (j) engine().destroy(j.get());  // the grip gives way
  steps(2);
  EXPECT_FALSE(doll.IsHoldVehicle);
  for (const char* limb : {"armLU", "armRL", "legLU", "footR", "spine2", "head"}) {
    if (doll.Limb(limb)->gameObject().getComponent<physics::AntiTunnelling>()) {
      EXPECT_TRUE(bullet(limb)) << limb;
    }
  }
  // The grip's end gives the flag back to the limbs still attached, but not to the one torn off
  // while it was cleared.
  EXPECT_FALSE(bullet("footL"));
}
