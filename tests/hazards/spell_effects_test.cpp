// What the spells put into a run: the black hole (its end after the first catch), the flame
// trail (particle hits, burns, the spine's flames), the tornado (its pushes, its chase of the
// doll's head, its end) and the rain trap (its saws let go one by one).
#include "audio/audio_source.h"
#include "hazard_fixture.h"
#include "hazards/hole_black.h"
#include "hazards/rain_trap.h"
#include "hazards/tornado.h"
#include "hazards/trail_fire.h"
#include "physics/body.h"
#include "render/particle_emitter.h"

namespace hazard_test {
namespace {

// Exercises the spells in a game already under way, as the constructor starts one before each test
// body. Some spells are made from their templates, others are built in code with fields set by
// hand, so that layers or saw count are known. Many checks come in pairs, just before and just
// after the moment when something should happen. Objects that may vanish are held by handles,
// which turn false once the object is destroyed.
struct SpellEffectsTest : HazardTest {
  SpellEffectsTest() { startGame(); }
};

TEST_F(SpellEffectsTest, AHoleEndsSixSecondsAfterItsFirstCatchWhateverEntersLater) {
  engine::Handle<engine::GameObject> hole = &make("Spells/HoleBlack", {0, 0});
  engine::Handle<engine::GameObject> empty = &make("Spells/HoleBlack", {40, 0});
  DollPart& first = limb("spine1", {0.5f, 0});
  DollPart& later = limb("head", {30, 0});
  steps(1);  // the first limb is caught now
  // The first catch happens at about 0 s, the second at 3 s. The hole must still be there at 5.9 s
  // and gone at 6.1 s; a second catch that restarted the clock would keep it until 9 s.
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
    // Particles keep world positions, have no speed and live 5 s, so a burst stays on the limb
    // where it was emitted.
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
  // The particles would live 5 s, past the end of the burn; clearing them shows that a burn goes
  // on by itself after one touch.
  emitter->clear();
  // Ticks come every 0.5 s, from 0.5 to 4.5 s: eight have passed at 4.4 s, all nine by 4.8 s.
  seconds(4.4);
  EXPECT_EQ(damagesOf("spine1").size(), 8u);
  seconds(0.4);  // each wait may overrun by part of a frame
  EXPECT_EQ(damagesOf("spine1"), std::vector<int>(9, 20));
  EXPECT_EQ(trail->BurnCount(), 0);
}

// One burn of nine ticks follows whatever was touched last: the tick at 0.5 s hurts spine1, the
// one at 1.0 s is lost on the rock, and the seven from 1.5 to 4.5 s hurt spine2. The later touch
// neither adds ticks nor restarts the count: 1 + 1 + 7 = 9.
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

TEST_F(SpellEffectsTest, ATornadoChasesTheHeadAtTenUnitsASecondAndGoesOffAfterFiveSeconds) {
  Doll& d = doll({20, 0});
  engine::GameObject* head = d.Dolls.at(7).get();
  const Vec2 headAt = head->transform().position().xy();
  engine::Handle<engine::GameObject> tornado = &make("Spells/Tornado", headAt - Vec2{20, 0});
  // headAt is taken once, so the distances hold only while the head stays put. At 10 units a
  // second the gap of 20 shrinks to 15 after 0.5 s, and the tolerance is a little over one step's
  // 0.2.
  auto gap = [&] { return engine::distance(tornado->transform().position().xy(), headAt); };
  seconds(0.5);
  EXPECT_NEAR(gap(), 15, 0.25);
  seconds(0.5);
  EXPECT_NEAR(gap(), 10, 0.25);
  // Nothing of the doll was within reach yet.
  EXPECT_EQ(head->transform().position().xy(), headAt);
  seconds(3.9);
  EXPECT_TRUE(tornado->activeSelf());
  seconds(0.2);
  EXPECT_FALSE(tornado->activeSelf()) << "off 5 s after it started";
}

TEST_F(SpellEffectsTest, ATornadoChangesTheVelocityOfBodiesWithinItsRadiusWhateverTheirMass) {
  // No doll: the tornado stays at the origin. Radius 5, pull 10, lift 15; one step of 0.02 s.
  struct Case {
    const char* name;
    Vec2 at;
    float mass;
    int layer;
    // Velocity gained in one step from rest: a pull of 10 x 0.02 = 0.2 toward the centre and a
    // lift of 15 x 0.02 = 0.3. Mass 8 gains as much as mass 1, and at the centre there is no
    // direction to pull in.
    Vec2 change;
  };
  const Case cases[] = {
      {"right of it, mass 1", {3, 0}, 1, 0, {-0.2f, 0.3f}},
      {"left of it, mass 8", {-3, 0}, 8, 9, {0.2f, 0.3f}},
      {"above it, a limb", {0, 4}, 2, 10, {0, -0.2f + 0.3f}},
      {"at its centre: lift only", {0, 0}, 1, 0, {0, 0.3f}},
      {"edge just inside", {5.4f, 0}, 1, 0, {-0.2f, 0.3f}},
      {"edge just outside", {5.6f, 0}, 1, 0, {0, 0}},
      {"on a layer it leaves alone", {2, 0}, 1, 11, {0, 0}},
  };
  auto& tornado = on<Tornado>("Tornado", {0, 0}, false);
  tornado.affectedLayers = physics::Layers::mask({0, 9, 10});
  std::vector<engine::Handle<physics::Body>> bodies;
  for (const Case& c : cases) {
    // Radius 0.5 makes the edge cases: at 5.4 the near side is 4.9 from the centre and within
    // reach, at 5.6 it is 5.1 away and outside.
    engine::GameObject& g = circleBody(c.name, c.at, 0.5f, c.layer);
    // Triggers, so the bodies never push one another.
    g.getComponent<physics::Collider>()->setTrigger(true);
    g.getComponent<physics::Body>()->setMass(c.mass);
    bodies.emplace_back(g.getComponent<physics::Body>());
  }
  steps(1);
  for (size_t i = 0; i < bodies.size(); ++i) {
    const Vec2 v = bodies[i]->velocity();
    EXPECT_NEAR(v.x, cases[i].change.x, 1e-4) << cases[i].name;
    EXPECT_NEAR(v.y, cases[i].change.y, 1e-4) << cases[i].name;
  }
}

TEST_F(SpellEffectsTest, ARainTrapHangsOverTheBodyAndLetsItsSawsGoEveryFifthOfASecond) {
  Doll& d = doll({4, 1});
  auto& trap = engine().createObject("RainTrap");
  // The trap stays off while its saws are added, because switching it on moves it above the body
  // and starts the drops; its position is checked with no step in between.
  trap.setActive(false);
  auto& rain = trap.addComponent<RainTrap>();
  std::vector<engine::GameObject*> saws;
  for (int i = 0; i < 3; ++i) {
    auto& saw = engine().createObject("Saw" + std::to_string(i), &trap);
    rain._saws.emplace_back(&saw.addComponent<physics::Body>());
    saw.setActive(false);
    saws.push_back(&saw);
  }
  const double t0 = engine().time().time;
  trap.setActive(true);
  const Vec3 body = d.Dolls.at(0)->transform().position();
  EXPECT_EQ(trap.transform().position(), (Vec3{body.x, body.y + 7, body.z}));
  std::vector<double> dropped(saws.size(), -1);
  while (engine().time().time - t0 < 1) {
    steps(1);
    for (size_t i = 0; i < saws.size(); ++i)
      if (dropped[i] < 0 && saws[i]->activeSelf()) dropped[i] = engine().time().time - t0;
  }
  const double expected[] = {0.2, 0.4, 0.6};
  for (size_t i = 0; i < saws.size(); ++i) EXPECT_NEAR(dropped[i], expected[i], kStep + 1e-6) << "saw " << i;
}

TEST_F(SpellEffectsTest, TheRainTrapTemplateDropsFiveSawsThatCutTheDoll) {
  world().setGravity({0, -9.81f});
  Doll& d = doll({0, 0});
  // Kinematic limbs do not fall, so under the gravity set here the doll stays below the trap.
  for (auto& limb : d.Dolls) limb->getComponent<physics::Body>()->setKinematic(true);
  engine::GameObject& trap = make("Spells/RainTrap", {0, 3});
  auto* rain = trap.getComponent<RainTrap>();
  ASSERT_EQ(rain->_saws.size(), 5u);
  for (auto& saw : rain->_saws) EXPECT_FALSE(saw->gameObject().activeSelf());
  // The fifth saw goes at 1.0 s. A fall of about 7 units takes roughly 1.2 s, so 2 s more are
  // enough for the saws to arrive.
  seconds(1.05);
  for (auto& saw : rain->_saws) EXPECT_TRUE(saw->gameObject().activeSelf());
  seconds(2);
  EXPECT_FALSE(hits.empty()) << "the falling saws cut the doll below";
}

TEST_F(SpellEffectsTest, TheHoleAndTheTornadoSoundOnlyWithTheSoundSettingOn) {
  for (bool soundOn : {true, false}) {
    App::UserData().Sound().Set(soundOn);
    engine::GameObject& hole = make("Spells/HoleBlack", {0, 0});
    engine::GameObject& tornado = make("Spells/Tornado", {30, 0});
    steps(1);
    EXPECT_EQ(hole.getComponent<audio::AudioSource>()->isPlaying(), soundOn) << "hole, sound " << soundOn;
    EXPECT_EQ(tornado.getComponent<audio::AudioSource>()->isPlaying(), soundOn) << "tornado, sound " << soundOn;
    engine().destroy(&hole);
    engine().destroy(&tornado);
    steps(1);
  }
}

}  // namespace
}  // namespace hazard_test
