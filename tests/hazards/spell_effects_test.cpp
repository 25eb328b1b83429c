// What the spells put into a run: the black hole (its end after the first catch) and the flame
// trail (particle hits, burns, the spine's flames).
#include "hazard_fixture.h"
#include "hazards/hole_black.h"
#include "hazards/trail_fire.h"
#include "render/particle_emitter.h"

namespace hazard_test {
namespace {

struct SpellEffectsTest : HazardTest {
  SpellEffectsTest() { startGame(); }
};

TEST_F(SpellEffectsTest, AHoleEndsSixSecondsAfterItsFirstCatchWhateverEntersLater) {
  engine::Handle<engine::GameObject> hole = &make("Spells/HoleBlack", {0, 0});
  engine::Handle<engine::GameObject> empty = &make("Spells/HoleBlack", {40, 0});
  DollPart& first = limb("spine1", {0.5f, 0});
  DollPart& later = limb("head", {30, 0});
  steps(1);  // the first limb is caught now
  seconds(3);
  later.transform().setPosition(Vec3{0.5f, 0.5f, 0});  // enters 3 s later
  seconds(2.9);
  ASSERT_TRUE(hole);
  // The caught limbs are drawn in.
  EXPECT_LT(engine::distance(first.transform().position().xy(), {0, 0}), 2.4f);
  seconds(0.2);
  EXPECT_FALSE(hole) << "ends 6 s after the first catch";
  seconds(10);
  EXPECT_TRUE(empty) << "a hole nothing entered stays";
}

struct TrailTest : SpellEffectsTest {
  TrailTest() {
    auto& g = engine().createObject("Trail");
    auto& emitter = g.addComponent<render::ParticleEmitter>();
    emitter.settings().worldSpace = true;
    emitter.settings().startLifetime = {5, 5};
    emitter.settings().startSpeed = {0, 0};
    trail = &g.addComponent<TrailFire>();
    this->emitter = &emitter;
  }
  // A limb with its flame: the first child of its first child, off.
  DollPart& flamedLimb(const std::string& name, Vec2 at) {
    DollPart& part = limb(name, at);
    auto& bone = engine().createObject("bone", &part.gameObject());
    engine().createObject("flame", &bone).setActive(false);
    return part;
  }
  bool flameOn(DollPart& part) { return part.gameObject().child(0)->child(0)->activeSelf(); }
  engine::Handle<TrailFire> trail;
  engine::Handle<render::ParticleEmitter> emitter;
};

TEST_F(TrailTest, ParticlesOnSpine1BurnItNineTimesOverFourAndAHalfSeconds) {
  DollPart& spine = flamedLimb("spine1", {5, 0});
  steps(1);
  emitter->transform().setPosition(Vec3{5, 0, 0});
  emitter->emit(3);
  steps(1);  // three particles in one limb: one report
  EXPECT_EQ(trail->BurnCount(), 1);
  EXPECT_TRUE(flameOn(spine));
  emitter->clear();
  seconds(4.4);
  EXPECT_EQ(damagesOf("spine1").size(), 8u);
  seconds(0.4);  // each wait may overrun by part of a frame
  EXPECT_EQ(damagesOf("spine1"), std::vector<int>(9, 20));
  EXPECT_EQ(trail->BurnCount(), 0);
}

TEST_F(TrailTest, ABurnHurtsThePartTouchedLastAndSkipsWhileThatWasNoPart) {
  DollPart& spine1 = flamedLimb("spine1", {5, 0});
  DollPart& spine2 = flamedLimb("spine2", {10, 0});
  engine::GameObject& rock = circleBody("rock", {15, 0});
  steps(1);
  trail->OnParticleHit(spine1.gameObject());  // t = 0: a burn starts
  seconds(0.7);
  trail->OnParticleHit(rock);                 // the tick at 1.0 s hurts nothing
  EXPECT_FALSE(trail->dollPart);
  seconds(0.5);
  trail->OnParticleHit(spine2.gameObject());  // lights spine2, starts no burn of its own
  EXPECT_TRUE(flameOn(spine2));
  EXPECT_EQ(trail->BurnCount(), 1);
  seconds(3.5);
  EXPECT_EQ(damagesOf("spine1"), std::vector<int>{20});
  EXPECT_EQ(damagesOf("spine2"), std::vector<int>(7, 20));
  EXPECT_EQ(damagesOf("rock").size(), 0u);
}

}  // namespace
}  // namespace hazard_test
