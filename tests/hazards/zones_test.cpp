// Force and effect zones: poison ticks and the doll's single break-up, speed boost and wind forces
// with the zone-position term, wind with a zone height of 0, wind damage, bounce decay and
// teleport timings.
#include "hazard_fixture.h"
#include "gameplay/ground.h"
#include "hazards/bouncy.h"
#include "hazards/poison.h"
#include "hazards/speed_boost.h"
#include "hazards/tele_hold.h"
#include "hazards/wind.h"
#include "render/sprite_renderer.h"

namespace hazard_test {
namespace {

// Drives zones and pads with entries and contacts made by hand, and compares damage, forces and
// timers with worked values. Formulas such as the wind's force are asked for directly, then
// confirmed by the velocity a body gains in a 0.02 s step. The poison and teleport tests that use
// a started game let one limb enter and then look at the other limbs too, because the effect
// spreads to the whole doll.
class ZonesTest : public HazardTest {
 protected:
  static engine::TriggerContact entering(engine::GameObject& other) {
    engine::TriggerContact t;
    t.gameObject = &other;
    t.collider = other.getComponent<physics::Collider>();
    return t;
  }
  // A trigger zone of `size` at `at` turned by `angle`. Tests that hand entries over themselves
  // leave the collider out, so physics adds none of its own.
  template <class T>
  T& zone(Vec2 at, Vec2 size = {4, 4}, float angle = 0, bool withCollider = true) {
    auto& g = engine().createObject("zone");
    g.transform().setPosition(Vec3{at, 0});
    g.transform().setAngle(angle);
    if (withCollider) {
      auto& box = g.addComponent<physics::BoxCollider>();
      box.setSize(size);
      box.setTrigger(true);
    }
    return g.addComponent<T>();
  }
};

TEST_F(ZonesTest, PoisonTicksFiveTimesPerLimbAndBreaksTheDollOnce) {
  startGame();
  Doll& d = doll({0, 0});
  // Each limb gets a picture (first child) and a bone piece (second child, hidden).
  for (auto& limb : d.Dolls) {
    engine().createObject("picture", limb.get()).addComponent<render::SpriteRenderer>();
    auto& bone = engine().createObject("bone", limb.get());
    bone.addComponent<render::SpriteRenderer>();
    bone.setActive(false);
  }
  auto& poison = zone<Poison>({0, 0}, {4, 4}, 0, false);
  steps(1);
  poison.onTriggerEnter(entering(*d.Dolls[0]));
  EXPECT_EQ(damagesOf("spine1"), (std::vector<int>{5}));
  // Poison hurts at once and then every second, five times in all: the spine at 0 to 4 s, the head
  // at 2 to 6 s. The two courses overlap and neither cuts the other short.
  seconds(1.05);
  EXPECT_EQ(damagesOf("spine1").size(), 2u);
  // Limb 5 was never handed to the zone, so this shows that one limb's entry stops the whole doll.
  EXPECT_TRUE(d.Dolls[5]->getComponent<physics::Body>()->isKinematic()) << "the doll stops 1 s after the entry";
  EXPECT_TRUE(d.Dolls[5]->child(1)->activeSelf());
  seconds(0.95);
  // If the head's entry broke the doll again, at 3 s, the pieces would get a second body; the
  // count below catches that.
  poison.onTriggerEnter(entering(*d.Dolls[7]));  // the head, 2 s after the first entry
  seconds(4.1);
  EXPECT_EQ(damagesOf("spine1"), (std::vector<int>(5, 5)));
  EXPECT_EQ(damagesOf("head"), (std::vector<int>(5, 5)));
  EXPECT_EQ(poison.doll.get(), &d.gameObject());
  // The pieces fell once: each bone piece got one body.
  for (auto& limb : d.Dolls) EXPECT_EQ(limb->child(1)->getComponents<physics::Body>().size(), 1u) << limb->name();
  auto* piece = d.Dolls[0]->child(1)->getComponent<physics::Body>();
  EXPECT_FLOAT_EQ(piece->mass(), 5);
  EXPECT_TRUE(piece->fixedRotation());
  EXPECT_FALSE(d.Dolls[0]->getComponent<physics::Collider>()->enabled());
}

// The boost is 1100 along the zone's own x axis plus the zone's world position: at (20, 0) that
// gives 1100 + 20 = 1120, and a quarter turn aims the 1100 along y.
struct BoostCase {
  Vec2 at;
  float angle;
  Vec2 acceleration;
};

class SpeedBoostTest : public ZonesTest, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(SpeedBoostTest, AcceleratesByTheZonesWorldPoint) {
  const BoostCase& c = GetParam();
  auto& boost = zone<SpeedBoost>(c.at, {4, 4}, c.angle);
  auto& crate = circleBody("crate", c.at);
  // With mass 2 a plain force would give half the speed: the first case must reach 1120 x 0.02 =
  // 22.4, not 11.2.
  crate.getComponent<physics::Body>()->setMass(2);
  steps(1);
  Vec2 a = boost.AccelerationFor(2);
  EXPECT_NEAR(a.x, c.acceleration.x, 1e-2);
  EXPECT_NEAR(a.y, c.acceleration.y, 1e-2);
  boost.onTriggerStay(entering(crate));
  steps(1);
  Vec2 v = crate.getComponent<physics::Body>()->velocity();
  EXPECT_NEAR(v.x, c.acceleration.x * 0.02f, 0.05);  // acceleration mode: dv = a dt, mass ignored
  EXPECT_NEAR(v.y, c.acceleration.y * 0.02f, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Zones, SpeedBoostTest,
                         ::testing::Values(BoostCase{{20, 0}, 0, {1120, 0}}, BoostCase{{0, 0}, 0, {1100, 0}},
                                           BoostCase{{0, 0}, 90, {0, 1100}}),
                         [](const auto& p) {
                           return "At" + std::to_string(static_cast<int>(p.param.at.x)) + "Turned" +
                                  std::to_string(static_cast<int>(p.param.angle));
                         });

TEST_F(ZonesTest, WindBlowsWithItsPositionSpreadAndFallOff) {
  auto& wind = zone<Wind>({0, 0}, {4, 4});
  auto& far = zone<Wind>({30, 0}, {4, 4});
  steps(1);
  // Centre, no spread drawn; then the spread at its ends.
  EXPECT_NEAR(wind.ForceAt({0, 0}, 0, 0).y, 10, 1e-3);
  // The last two arguments are added to x and y: (0 + 1, 10 - 1) = (1, 9).
  EXPECT_NEAR(wind.ForceAt({0, 0}, 1, -1).x, 1, 1e-3);
  EXPECT_NEAR(wind.ForceAt({0, 0}, 1, -1).y, 9, 1e-3);
  EXPECT_NEAR(far.ForceAt({30, 0}, 0, 0).x, 30, 1e-3) << "the zone's position is part of the push";
  // Half height 2: a full zone height (4) away gets half.
  EXPECT_NEAR(wind.ForceAt({4, 0}, 0, 0).y, 5, 0.03);  // bounds carry the shape skin
  // The share is 1 - distance / 8, but no less than half: 2 away gives 0.75 and so 7.5, 4 away
  // gives 0.5 and so 5, and at 40 it is still 5.
  EXPECT_NEAR(wind.ForceAt({2, 0}, 0, 0).y, 7.5, 0.03);
  EXPECT_NEAR(wind.ForceAt({40, 0}, 0, 0).y, 5, 1e-3);
}

TEST_F(ZonesTest, WindOfZeroHeightBlowsAtFullStrength) {
  // A fall-off measured against the zone's height would divide 3 by 0 here; the zone must blow
  // with its full 10 instead.
  auto& wind = zone<Wind>({0, 0}, {4, 0});
  steps(1);
  EXPECT_NEAR(wind.ForceAt({3, 0}, 0, 0).y, 10, 1e-3);
}

TEST_F(ZonesTest, WindHurtsEachEnteringLimbOnceAndBlowsBodiesInside) {
  auto& wind = zone<Wind>({0, 0}, {4, 4}, 0, false);
  DollPart& part = limb("armRU", {0, 0});
  auto& crate = circleBody("crate", {0, 0});
  steps(1);
  wind.onTriggerEnter(entering(part.gameObject()));
  wind.onTriggerEnter(entering(crate));
  EXPECT_EQ(damagesOf("armRU"), (std::vector<int>{50}));
  EXPECT_EQ(hits.size(), 1u);
  wind.onTriggerStay(entering(crate));
  steps(1);
  // A spread of up to 1 on a force of 10 moves the result between 0.18 and 0.22, which the
  // tolerance of 0.03 allows for.
  EXPECT_NEAR(crate.getComponent<physics::Body>()->velocity().y, 10 * 0.02f, 0.03);
  wind._damage = 0;
  wind.onTriggerEnter(entering(part.gameObject()));
  EXPECT_EQ(hits.size(), 1u) << "a zone without damage only blows";
}

TEST_F(ZonesTest, BouncePadKicksALimbWithADecayingShare) {
  auto& pad = on<Bouncy>("pad", {0, 0}, false);
  DollPart& part = limb("footL", {0.5f, 0.2f});
  auto& crate = circleBody("crate", {5, 0});
  steps(1);
  // The share falls by a fifth per step: 1 - 1/5 = 0.8. In whole numbers 1/5 would be 0 and the
  // share would stay at 1.
  EXPECT_FLOAT_EQ(pad.Share(1), 0.8f) << "float division";
  auto* body = part.gameObject().getComponent<physics::Body>();
  pad.onCollisionEnter(contact(part.gameObject(), {0, -5}, {0.5f, 0.2f}));
  // The force is 3000 times the contact point's offset from the pad: 0.5 gives 1500 and 0.2 gives
  // 600.
  EXPECT_NEAR(pad._force.x, 1500, 1e-2);
  EXPECT_NEAR(pad._force.y, 600, 1e-2);
  std::vector<float> dv;
  float last = body->velocity().x;
  for (int i = 0; i < 6; ++i) {
    steps(1);
    dv.push_back(body->velocity().x - last);
    last = body->velocity().x;
  }
  // Continuous force: dv = F dt / m with m = 1; shares 1, 0.8, 0.6, 0.4, 0.2, then nothing.
  const float expected[] = {30, 24, 18, 12, 6, 0};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(dv[i], expected[i], 0.05) << i;
  pad.onCollisionEnter(contact(crate, {0, -5}, {0.5f, 0.2f}));
  steps(2);
  EXPECT_FLOAT_EQ(crate.getComponent<physics::Body>()->velocity().x, 0) << "not on a doll layer";
}

TEST_F(ZonesTest, TeleportCollectsTheDollAndFreesTheGrounds) {
  startGame();
  Doll& d = doll({0, 0});
  auto& ground = engine().createObject("ground");
  ground.transform().setPosition(Vec3{0, -20, 0});
  ground.addComponent<physics::BoxCollider>();
  ground.addComponent<Ground>();
  nlohmann::json tree = {{"name", "tele"},
                         {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}}, {{"type", "TeleHold"}, {"teleport", "target"}}}},
                         {"children", {{{"name", "target"}, {"position", {10, 5}}}}}};
  engine::GameObject* tele = engine().instantiateJson(tree);
  ASSERT_NE(tele, nullptr);
  steps(1);
  // One limb's entry moves all limbs at once, before any step, onto the target at x = 10. Held
  // kinematic, they do not push each other apart while they share one spot.
  tele->getComponent<TeleHold>()->onTriggerEnter(entering(*d.Dolls[3]));
  for (auto& limb : d.Dolls) {
    EXPECT_NEAR(limb->transform().position().x, 10, 1e-4);
    EXPECT_TRUE(limb->getComponent<physics::Body>()->isKinematic());
  }
  EXPECT_FALSE(ground.getComponent<physics::Collider>()->enabled());
  // 0.12 s lies between the limbs' release at 0.1 s and the grounds' return at 0.3 s; the 0.37 s
  // reached below is past both.
  seconds(0.12);
  EXPECT_FALSE(d.Dolls[0]->getComponent<physics::Body>()->isKinematic()) << "released after 0.1 s";
  EXPECT_FALSE(ground.getComponent<physics::Collider>()->enabled());
  seconds(0.25);
  EXPECT_TRUE(ground.getComponent<physics::Collider>()->enabled()) << "grounds back 0.3 s after the entry";
}

TEST_F(ZonesTest, TeleportWithoutATargetIsSkippedAndLogged) {
  startGame();
  Doll& d = doll({0, 0});
  auto& tele = zone<TeleHold>({0, 0}, {4, 4}, 0, false);
  steps(1);
  // The capture starts after the first step, so the message it finds comes from the entry.
  engine::log::Capture log;
  tele.onTriggerEnter(entering(*d.Dolls[0]));
  EXPECT_TRUE(log.contains("has no target point"));
  EXPECT_FALSE(d.Dolls[0]->getComponent<physics::Body>()->isKinematic());
}

}  // namespace
}  // namespace hazard_test
