// The doll's choice of behaviour each physics step and the springs each behaviour sets.
#include <functional>

#include "gameplay/behaviour_springs.h"
#include "ragdoll_fixture.h"

using namespace ragdoll_test;

namespace {

// Builds each situation a doll can meet in a world without gravity, lets it run a few fixed steps
// of 0.02 s and reads which behaviour it settled on. Other tests call SetBehaviour directly and
// read the hinges, so the springs are checked apart from the choice. The helpers supply the two
// things the choice depends on here: a vehicle registered with the game, and a limb speed that is
// set again before each step. The fixture calls game() first, because the helpers and the doll
// work with that game object.
class DollBehaviourTest : public RagdollTest {
 public:
  void SetUp() override {
    game();
    world().setGravity({0, 0});
  }
  // A vehicle part box beside the hip, within reach of both the holders and the nearness test.
  Vehicle& vehicleBeside() {
    // The box has to satisfy two separate tests, the holders' reach and the nearness of the
    // vehicle. Moving or shrinking it can silently turn the OnVehicle cases into Fly.
    Vehicle& v = makeVehicle({.frameAt = {-0.65f, 0.2f}, .frameSize = {1.0f, 1.2f}});
    game().vehicle = &v;
    return v;
  }
  // Keeps every limb moving at v, as the doll reads it at its next step.
  void drive(Doll& doll, Vec2 v, int n) {
    // The speed is written before each step, since joints and contacts would change it during the
    // previous one.
    for (int i = 0; i < n; ++i) {
      setAllVelocities(doll, v);
      steps(1);
    }
  }
};

// The setup receives the fixture as an argument because the table's lambdas capture nothing, which
// is also why the fixture's helpers are public.
struct ChoiceCase {
  const char* name;
  std::function<Doll&(DollBehaviourTest&)> setUp;
  DollBehaviourType expected;
};

}  // namespace

TEST_F(DollBehaviourTest, ChoiceTable) {
  // Each case builds its own doll; the world is cleared between cases.
  const ChoiceCase cases[] = {
      {"in the air, nothing near: fly",
       [](DollBehaviourTest& t) -> Doll& {
         Doll& d = t.makeDoll({.sounds = false});
         d.StartSimulate(0);
         t.steps(2);
         return d;
       },
       DollBehaviourType::Fly},
      {"gripping a vehicle in the air: on vehicle",
       [](DollBehaviourTest& t) -> Doll& {
         t.vehicleBeside();
         Doll& d = t.makeDoll({.holders = true, .sounds = false});
         d.StartSimulate(0);
         t.steps(2);
         return d;
       },
       DollBehaviourType::OnVehicle},
      {"near a vehicle without holders: on vehicle",
       [](DollBehaviourTest& t) -> Doll& {
         t.vehicleBeside();
         Doll& d = t.makeDoll({.sounds = false});
         d.StartSimulate(0);
         t.steps(2);
         return d;
       },
       DollBehaviourType::OnVehicle},
      {"near a vehicle after the grip broke: fly",
       [](DollBehaviourTest& t) -> Doll& {
         t.vehicleBeside();
         Doll& d = t.makeDoll({.holders = true, .sounds = false});
         d.StartSimulate(0);
         t.steps(1);
         // The vehicle stays as near as in the case before, which ends in OnVehicle without any
         // holders. The only difference is a grip that existed and was lost, so this case shows
         // that a lost grip outweighs nearness.
         for (const auto& j : d.HolderJoints()) t.engine().destroy(j.get());
         t.steps(2);
         return d;
       },
       DollBehaviourType::Fly},
      {"ground ahead at speed: defence",
       [](DollBehaviourTest& t) -> Doll& {
         t.staticBox("wall", {-4.5f, 2}, {1, 4});
         Doll& d = t.makeDoll({.sounds = false});
         d.StartSimulate(0);
         // At 8 units per second, 0.5 s covers 4 units, and the wall's near face is at x = -4.5 +
         // 0.5 = -4.
         t.drive(d, {-8, 0}, 2);  // head + 0.5 s of this motion is at the wall
         return d;
       },
       DollBehaviourType::Defence},
      {"ground close but slow: relax",
       [](DollBehaviourTest& t) -> Doll& {
         t.staticBox("wall", {-1.5f, 2}, {1, 4});
         Doll& d = t.makeDoll({.sounds = false});
         d.StartSimulate(0);
         // Relax is also what a doll has before any choice is made, so it is first put into Fly.
         // The expected Relax can then only come from a new choice.
         d.SetBehaviour(DollBehaviourType::Fly);
         t.drive(d, {0, 0}, 2);
         return d;
       },
       DollBehaviourType::Relax},
      {"head broken: relax for good",
       [](DollBehaviourTest& t) -> Doll& {
         Doll& d = t.makeDoll({.sounds = false});
         d.isSlow = false;
         d.StartSimulate(0);
         t.steps(2);  // flying now
         d.Limb("head")->Damage(150, {}, 1, false);
         t.steps(2);
         return d;
       },
       DollBehaviourType::Relax},
      {"a spine limb torn: relax",
       [](DollBehaviourTest& t) -> Doll& {
         Doll& d = t.makeDoll({.sounds = false});
         d.StartSimulate(0);
         t.steps(2);
         // Three steps follow so that the doll can notice the missing hinge and then choose again.
         t.engine().destroy(d.Limb("spine2")->Joint());
         t.steps(3);
         return d;
       },
       DollBehaviourType::Relax},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Doll& doll = c.setUp(*this);
    EXPECT_EQ(doll.Behaviour, c.expected);
    // Everything but the game object goes, so no wall, vehicle or doll of one case can influence
    // the choice in the next.
    for (auto& root : engine().roots())
      if (root->name() != "Game") engine().destroy(root.get());
    steps(1);
  }
}

// The expected values come from the table itself, so retuning kDefence keeps this test valid. What
// it pins down is that each record arrives on its hinge while the switch stays as it was.
TEST_F(DollBehaviourTest, DefenceSetsItsRecordsWithoutTheSwitch) {
  Doll& doll = makeDoll({.sounds = false, .relaxSprings = false});
  doll.SetBehaviour(DollBehaviourType::Defence);
  for (const auto& entry : behaviour_springs::kDefence) {
    SCOPED_TRACE(entry.limb);
    physics::HingeJoint& hinge = *doll.Limb(entry.limb)->Joint();
    EXPECT_FLOAT_EQ(hinge.spring().spring, entry.spring.spring);
    EXPECT_FLOAT_EQ(hinge.spring().targetAngle, entry.spring.targetAngle);
    EXPECT_FALSE(hinge.useSpring());  // a switch that is off stays off
  }
}

TEST_F(DollBehaviourTest, OnVehicleHoldsEveryJointButTheRootAtItsAngleScaledByTheVehicle) {
  Vehicle& vehicle = vehicleBeside();
  vehicle._dollPoseStrength = 2;
  Doll& doll = makeDoll({.sounds = false, .relaxSprings = false});
  doll.SetBehaviour(DollBehaviourType::OnVehicle);
  for (const auto& entry : behaviour_springs::kOnVehicle) {
    SCOPED_TRACE(entry.limb);
    physics::HingeJoint& hinge = *doll.Limb(entry.limb)->Joint();
    EXPECT_TRUE(hinge.useSpring());
    // The vehicle's pose strength of 2 multiplies a base of 24 and the limb's own factor.
    EXPECT_FLOAT_EQ(hinge.spring().spring, 2 * 24 * entry.k);
    EXPECT_FLOAT_EQ(hinge.spring().damper, entry.damper);
    EXPECT_FLOAT_EQ(hinge.spring().targetAngle, hinge.angle());
  }
  // A fixed number beside the table-driven checks: 2 * 24 * 10 = 480, so a changed factor for this
  // arm is noticed.
  EXPECT_FLOAT_EQ(doll.Limb("armLU")->Joint()->spring().spring, 480);
}

TEST_F(DollBehaviourTest, SpringsChangeOnlyWhenTheBehaviourChanges) {
  Doll& doll = makeDoll({.sounds = false});
  physics::HingeJoint& arm = *doll.Limb("armLU")->Joint();
  physics::HingeJoint& foot = *doll.Limb("footL")->Joint();
  const physics::JointSpring footSpring = foot.spring();
  doll.SetBehaviour(DollBehaviourType::Fly);
  EXPECT_FLOAT_EQ(arm.spring().targetAngle, 90);
  EXPECT_EQ(foot.spring().spring, footSpring.spring);  // feet keep their template springs
  steps(12);
  // If this call restarted the cycle, only 15 steps, or 0.30 s, would count at the check below
  // instead of 27 steps, or 0.54 s.
  doll.SetBehaviour(DollBehaviourType::Fly);  // the same choice again: the cycle goes on
  steps(15);                                  // 0.54 s after the Fly began
  EXPECT_FLOAT_EQ(arm.spring().targetAngle, -30);
  EXPECT_FLOAT_EQ(doll.Limb("spine2")->Joint()->spring().targetAngle, -10);

  doll.SetBehaviour(DollBehaviourType::Relax);  // back to the template's springs
  EXPECT_FLOAT_EQ(arm.spring().targetAngle, 0);
  // These 0.6 s are longer than the 0.54 s in which the arm changed its target above, so a cycle
  // still running would show.
  steps(30);
  EXPECT_FLOAT_EQ(arm.spring().targetAngle, 0);  // the cycle stopped
}

// In the same empty surroundings a doll that uses behaviours goes over to Fly, as the first case
// of the table shows. Here both the behaviour and the arm's template spring of 5 must survive ten
// steps.
TEST_F(DollBehaviourTest, ADollThatDoesNotUseBehavioursKeepsItsTemplateSprings) {
  Doll& doll = makeDoll({.sounds = false});
  doll.IsUseBehaviour = false;
  doll.StartSimulate(0);
  steps(10);
  EXPECT_EQ(doll.Behaviour, DollBehaviourType::Relax);
  EXPECT_FLOAT_EQ(doll.Limb("armLU")->Joint()->spring().spring, 5);
}
