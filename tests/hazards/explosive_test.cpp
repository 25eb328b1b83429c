// Explosives: the blast table, chain reactions by kind, contact rules at their thresholds, the
// fuse, repeated blows and the ricochet of a bouncing bullet.
#include <cmath>

#include "hazard_fixture.h"
#include "hazards/bomb.h"
#include "hazards/bouncing_bullet.h"
#include "hazards/box.h"
#include "hazards/glass.h"
#include "render/particle_emitter.h"
#include "render/sprite_renderer.h"

namespace hazard_test {
namespace {

// Gravity is off in the base fixture, so a velocity seen after a blast comes from the blast and
// not from falling.
class ExplosiveTest : public HazardTest {};

// The limb is kinematic so that the blast can't push it out of the centre between passes. The bomb
// is a bare object, without the circle body that would overlap the limb. Six passes are expected,
// the last noted with damage 0, and eight frames leave room for them.
TEST_F(ExplosiveTest, LimbAtTheCentreTakesTheBlastTable) {
  startGame();
  DollPart& part = limb("limb", {0, 0}, /*kinematic*/ true);
  auto& bomb = on<Bomb>("bomb", {0, 0}, false);
  steps(1);
  bomb.Blow(0);
  steps(8);
  EXPECT_EQ(damagesOf(part.gameObject().name()), (std::vector<int>{50, 40, 30, 20, 10, 0}));
  EXPECT_EQ(game().count("Blow"), 1);
}

TEST_F(ExplosiveTest, ChainReactionReachesOnlyTheSameKindEarlyEnough) {
  startGame();
  auto& bomb = on<Bomb>("bomb", {0, 0}, false);
  auto& near = on<Bomb>("near", {0, -8.7f});   // reached at radius 9
  auto& far = on<Bomb>("far", {11.7f, 0});     // reached at radius 12
  auto& box = on<Box>("box", {0, 5.7f});       // radius 6
  auto& glass = on<Glass>("glass", {-5.7f, 0});
  steps(1);
  bomb.Blow(0);
  steps(3);  // passes at radius 0, 3, 6, 9 so far
  // A neighbour counts as blown as soon as it is set off, while its collider stays on until its
  // own blast. The two states are therefore checked apart.
  EXPECT_TRUE(near.IsBlowed());
  auto* nearCollider = near.gameObject().getComponent<physics::Collider>();
  EXPECT_TRUE(nearCollider->enabled()) << "the neighbour waits 0.08 to 0.12 s";
  // Ten frames in all make 0.2 s. The neighbour is caught about 0.06 s in and waits at most 0.12
  // s, so it has gone off by then.
  steps(7);
  EXPECT_FALSE(nearCollider->enabled()) << "the neighbour blew";
  EXPECT_FALSE(far.IsBlowed());
  EXPECT_GT(far.gameObject().getComponent<physics::Body>()->velocity().x, 0) << "pushed away";
  EXPECT_FALSE(box.IsBlowed());
  EXPECT_FALSE(glass.IsBlowed());
  EXPECT_GT(box.gameObject().getComponent<physics::Body>()->velocity().y, 0);
  EXPECT_LT(glass.gameObject().getComponent<physics::Body>()->velocity().x, 0);
}

// One row of the contact rules: what is hit, by which layer, how fast, and whether that sets it
// off.
struct ContactCase {
  const char* name;
  int kind;  // 0 Bomb, 1 TNT bomb, 2 Glass, 3 Box
  // Layers 9 and 10 are those the fixture gives to doll limbs; 0 is its default for plain bodies.
  int otherLayer;
  float speed;
  bool blows;
};

class ContactRuleTest : public HazardTest, public ::testing::WithParamInterface<ContactCase> {};

// The other body stands 3 units off with both radii 0.5, so physics makes no contact of its own
// and only the hand-made one counts. The result is read without a further frame, because the blown
// state must be set inside the collision call, even where the blast itself comes later.
TEST_P(ContactRuleTest, SetsOffAtItsThreshold) {
  const ContactCase& c = GetParam();
  startGame();
  engine::GameObject& other = circleBody("other", {3, 0}, 0.5f, c.otherLayer);
  Explosive* e = nullptr;
  switch (c.kind) {
    case 0: e = &on<Bomb>("e", {0, 0}); break;
    case 1: {
      auto& b = on<Bomb>("e", {0, 0});
      // The flag is set before the first frame runs, and turns the same component into the kind
      // that ignores a crate even at speed 50.
      b._isTNT = true;
      e = &b;
      break;
    }
    case 2: e = &on<Glass>("e", {0, 0}); break;
    default: e = &on<Box>("e", {0, 0}); break;
  }
  steps(1);
  e->onCollisionEnter(contact(other, {c.speed, 0}));
  EXPECT_EQ(e->IsBlowed(), c.blows);
}

// The pairs 9.99 and 10 pin the limit as inclusive: a bomb or a pane holds just under it and goes
// off exactly on it. The name of a row becomes part of the test name, so it must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Rules, ContactRuleTest,
                         ::testing::Values(ContactCase{"TntByCrateFast", 1, 0, 50, false},
                                           ContactCase{"TntByLimb", 1, 9, 10, true},
                                           ContactCase{"TntByLowerLimbLayer", 1, 10, 10, true},
                                           ContactCase{"BombByCrate", 0, 0, 10, true},
                                           ContactCase{"BombTooSlow", 0, 0, 9.99f, false},
                                           ContactCase{"GlassByLimbJustUnder", 2, 9, 9.99f, false},
                                           ContactCase{"GlassByLimbAtThreshold", 2, 9, 10, true},
                                           ContactCase{"GlassByCrate", 2, 0, 50, false},
                                           ContactCase{"BoxByCrate", 3, 0, 10, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// The tree gives the pane one debris piece that starts held: kinematic, with its collider off. The
// break has to reverse both, while the pane loses its own collider.
TEST_F(ExplosiveTest, GlassBreaksAfterItsDelayAndDropsItsDebris) {
  startGame();
  engine::GameObject& hand = circleBody("hand", {3, 0}, 0.5f, 9);
  nlohmann::json tree = {
      {"name", "pane"},
      {"components",
       {{{"type", "Body"}},
        {{"type", "BoxCollider"}, {"size", {0.2, 2}}},
        {{"type", "Glass"}, {"blowDelay", 0.2}, {"boxBreaks", "pieces"}}}},
      {"children",
       {{{"name", "pieces"},
         {"children",
          {{{"name", "piece"},
            {"components",
             {{{"type", "Body"}, {"isKinematic", true}}, {{"type", "BoxCollider"}, {"enabled", false}}}}}}}}}}};
  engine::GameObject* pane = engine().instantiateJson(tree);
  ASSERT_NE(pane, nullptr);
  auto* glass = pane->getComponent<Glass>();
  engine::GameObject* piece = pane->find("pieces/piece");
  ASSERT_NE(piece, nullptr);
  steps(1);
  glass->onCollisionEnter(contact(hand, {10, 0}));
  // Five frames are 0.1 s, half the delay of 0.2 s; the seven that follow bring it to 0.24 s, just
  // past it.
  steps(5);
  EXPECT_EQ(game().count("Blow"), 0) << "still within its delay";
  EXPECT_TRUE(piece->getComponent<physics::Body>()->isKinematic());
  steps(7);
  EXPECT_EQ(game().count("Blow"), 1);
  EXPECT_FALSE(pane->getComponent<physics::BoxCollider>()->enabled());
  EXPECT_TRUE(piece->getComponent<physics::BoxCollider>()->enabled()) << "only its own collider goes";
  EXPECT_FALSE(piece->getComponent<physics::Body>()->isKinematic());
  EXPECT_GT(piece->getComponent<physics::Body>()->velocity().y, 0) << "pushed up once";
}

// The wait of 3 s is longer than the fuse of 2 s, so a fuse counting from creation would show.
// After the start, the crate sets the box off at about 1 s, and the last wait runs to about 2.5 s,
// beyond the moment the fuse ends.
TEST_F(ExplosiveTest, FuseBlowsOnceAfterTheRunStarts) {
  startGame();
  engine::GameObject& crate = circleBody("crate", {3, 0});
  auto& box = on<Box>("box", {0, 0});
  box._blowTimer = 2;
  steps(1);
  seconds(3);
  EXPECT_FALSE(box.IsBlowed()) << "the fuse starts with the run";
  StartDismountEvent().emit();
  seconds(1);
  box.onCollisionEnter(contact(crate, {12, 0}));
  steps(1);
  EXPECT_EQ(game().count("Blow"), 1);
  seconds(1.5);
  EXPECT_EQ(game().count("Blow"), 1) << "the fuse found it blown";
}

// The two waits are 95 and 10 frames, which bracket the 2 s fuse between 1.9 and 2.1 s.
TEST_F(ExplosiveTest, UntouchedFuseBlowsAtItsTime) {
  startGame();
  auto& box = on<Box>("box", {0, 0});
  box._blowTimer = 2;
  steps(1);
  StartDismountEvent().emit();
  seconds(1.9);
  EXPECT_FALSE(box.IsBlowed());
  seconds(0.2);
  EXPECT_TRUE(box.IsBlowed());
}

// A direct call to Blow is not held back by an earlier one, unlike the fuse, which leaves a blown
// box alone. Both calls come without a frame between them, and the goal and the replay events must
// each count two.
TEST_F(ExplosiveTest, TwoBlowsOfTntCountTwiceForTheTntGoal) {
  startGame(GoalType::TNT);
  auto& bomb = on<Bomb>("tnt", {0, 0}, false);
  bomb._isTNT = true;
  steps(1);
  bomb.Blow(0);
  bomb.Blow(0);
  EXPECT_EQ(goalProgress(), 2);
  EXPECT_EQ(game().count("Blow"), 2);
}

// Without startGame there is no run controller, so game() must not be used here: its pointer is
// null. The fixture makes the body dynamic, so it is the bomb that turns it kinematic. Waiting 1 s
// would outlast the 0.5 s fuse if the start had lit it.
TEST_F(ExplosiveTest, OutsideAGameSceneItIsKinematicAndIgnoresTheRunStart) {
  auto& bomb = on<Bomb>("bomb", {0, 0});
  bomb._blowTimer = 0.5f;
  steps(1);
  EXPECT_TRUE(bomb.gameObject().getComponent<physics::Body>()->isKinematic());
  StartDismountEvent().emit();
  seconds(1);
  EXPECT_FALSE(bomb.IsBlowed());
}

struct RicochetCase {
  // Speed toward the wall along +x, and the speed expected back along -x.
  float speed;
  float back;
};

class RicochetTest : public HazardTest, public ::testing::WithParamInterface<RicochetCase> {};

// The contact normal (-1, 0) faces the bullet, so 25 mirrors to -25 and is raised to -40, while 60
// is over the minimum and comes back as -60. The bullet relies on the velocity it read in a frame
// before the contact, so that short frame must come after setVelocity and before the collision
// call.
TEST_P(RicochetTest, ComesBackAtLeastAtForty) {
  startGame();
  engine::GameObject& wall = engine().createObject("wall");
  wall.transform().setPosition(Vec3{5, 0, 0});
  wall.addComponent<physics::BoxCollider>();
  auto& bullet = on<BouncingBullet>("bullet", {0, 0});
  auto* body = bullet.gameObject().getComponent<physics::Body>();
  steps(1);
  body->setVelocity({GetParam().speed, 0});
  engine().runFrame(0.001);  // a frame without a physics step reads the velocity
  // The fixture created the object on layer 0, so the bullet has moved itself to 13.
  EXPECT_EQ(bullet.gameObject().layer(), 13);
  bullet.onCollisionEnter(contact(wall, {GetParam().speed, 0}, {4.5f, 0}, {-1, 0}));
  EXPECT_NEAR(body->velocity().x, -GetParam().back, 1e-3);
  EXPECT_NEAR(body->velocity().y, 0, 1e-3);
  EXPECT_FALSE(bullet.IsBlowed());
}

// The speed is cut to a whole number for the test name, so two speeds such as 25 and 25.5 would
// clash.
INSTANTIATE_TEST_SUITE_P(Speeds, RicochetTest, ::testing::Values(RicochetCase{25, 40}, RicochetCase{60, 60}),
                         [](const auto& p) { return "At" + std::to_string(static_cast<int>(p.param.speed)); });

// Speed 1 is far under the limit of 10 that other explosives need. The Blow event is counted
// without another frame, so there is no delay either.
TEST_F(ExplosiveTest, BulletHittingALimbBlowsAtOnce) {
  startGame();
  engine::GameObject& hand = circleBody("hand", {2, 0}, 0.5f, 10);
  auto& bullet = on<BouncingBullet>("bullet", {0, 0});
  steps(1);
  bullet.onCollisionEnter(contact(hand, {1, 0}));
  EXPECT_TRUE(bullet.IsBlowed());
  EXPECT_EQ(game().count("Blow"), 1);
}

}  // namespace
}  // namespace hazard_test

namespace hazard_test {
namespace {

// The object has to outlive its blast for the particles to show: the sprite and collider go off
// while the emitter on the child stays on. The checks come three frames after the blow, while the
// object still exists.
TEST_F(ExplosiveTest, TntTemplateHidesAndPlaysItsBlast) {
  startGame();
  engine::GameObject& tnt = make("Hazards/TNT", {0, 0.6f});
  steps(1);
  tnt.getComponent<Bomb>()->Blow(0);
  steps(3);
  auto* blast = tnt.find("Blast")->getComponent<render::ParticleEmitter>();
  EXPECT_GT(blast->particleCount(), 0);
  EXPECT_TRUE(blast->enabled());
  EXPECT_FALSE(tnt.getComponent<render::SpriteRenderer>()->enabled());
  EXPECT_FALSE(tnt.getComponent<physics::Collider>()->enabled());
}

}  // namespace
}  // namespace hazard_test
