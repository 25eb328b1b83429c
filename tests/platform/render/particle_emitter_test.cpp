/*
 * Tests the particle emitter by direct calls, by engine frames and by pixels read back from drawn
 * images. Most tests take a quiet emitter from the fixture's helper, change its settings in place
 * and step it with simulate, so that counts and positions can be worked out by hand. The settings
 * stay live: a change made after creation counts from the next emit, play or simulate.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "render/particle_emitter.h"
#include "render_fixture.h"

namespace {

using namespace render_test;
using render::ParticleEmitter;

class ParticleTest : public RenderFixture {
 protected:
  // An emitter that does nothing on its own: no play on awake, fixed values.
  ParticleEmitter& emitter(Vec3 at = {}) {
    auto& go = engine_.createObject("Sparks");
    go.transform().setPosition(at);
    auto& e = go.addComponent<ParticleEmitter>();
    auto& s = e.settings();
    // Has to be off before the first frame runs, because that is when an emitter with it on starts
    // playing.
    s.playOnAwake = false;
    s.startLifetime = 0.5f;
    s.startSpeed = 2.0f;
    // With no cone angle and no radius, particles start exactly at the emitter and move straight
    // along its axis.
    s.coneAngle = 0;
    s.radius = 0;
    return e;
  }
};

TEST_F(ParticleTest, EmitAddsTheCountUpToTheMaximum) {
  auto& e = emitter();
  e.settings().maxParticles = 10;
  // emit returns how many it made, not how many were asked for. With 4 alive and a maximum of 10,
  // asking for 7 makes 6, and a negative request counts as none.
  struct Step {
    int ask, made, total;
  } steps[] = {{0, 0, 0}, {-3, 0, 0}, {4, 4, 4}, {7, 6, 10}, {1, 0, 10}};
  for (auto& s : steps) {
    EXPECT_EQ(e.emit(s.ask), s.made) << "ask " << s.ask;
    EXPECT_EQ(e.particleCount(), s.total);
  }
  // Room comes back as particles die.
  e.simulate(0.6f);
  EXPECT_EQ(e.particleCount(), 0);
  EXPECT_EQ(e.emit(1000000), 10);
  // A template asking for more than the hard cap gets the cap.
  e.clear();
  e.settings().maxParticles = 1 << 30;
  EXPECT_EQ(e.emit(1 << 30), render::particle_tuning::kMaxParticlesCap);
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetime) {
  auto& e = emitter();
  e.settings().startLifetime = {0.2f, 0.8f};
  e.emit(50);
  // Both start beyond the far end of the 0.2 to 0.8 range, so the first particle replaces them.
  float longest = 0, shortest = 1;
  for (auto& p : e.particles()) {
    longest = std::max(longest, p.lifetime);
    shortest = std::min(shortest, p.lifetime);
  }
  EXPECT_GE(shortest, 0.2f);
  EXPECT_LE(longest, 0.8f);
  EXPECT_LT(shortest, longest);  // the range is used
  // The two steps add up to 1.01 of the shortest lifetime: for 0.2 s, 0.198 leaves all 50 alive
  // and 0.202 has killed at least one.
  e.simulate(shortest * 0.99f);
  EXPECT_EQ(e.particleCount(), 50);
  e.simulate(shortest * 0.02f);
  EXPECT_LT(e.particleCount(), 50);
  e.simulate(longest);
  EXPECT_EQ(e.particleCount(), 0);
  EXPECT_FALSE(e.isAlive());
}

TEST_F(ParticleTest, MotionFollowsSpeedDirectionAndGravity) {
  auto& e = emitter({1, 2, 0});
  e.transform().setLocalAngle(-90);  // the cone's axis, up, now points right
  e.emit(1);
  const auto& p = e.particles().front();
  EXPECT_NEAR(p.velocity.x, 2, 1e-5f);
  EXPECT_NEAR(p.velocity.y, 0, 1e-5f);
  e.simulate(0.25f);
  EXPECT_NEAR(e.particles().front().position.x, 1.5f, 1e-5f);
  EXPECT_NEAR(e.particles().front().position.y, 2, 1e-5f);
  // Gravity acts on particles already in flight and is a multiple of 9.81, so 0.1 s changes the
  // vertical speed by -0.981.
  e.settings().gravity = 1;
  e.simulate(0.1f);
  EXPECT_NEAR(e.particles().front().velocity.y, -0.981f, 1e-4f);
}

TEST_F(ParticleTest, ParticlesLiveInGameTime) {
  auto& e = emitter();
  e.settings().startLifetime = 1.0f;
  e.emit(3);
  engine_.time().timeScale = 0.5f;
  engine_.runFrames(60);  // one real second, half a game second
  ASSERT_EQ(e.particleCount(), 3);
  EXPECT_NEAR(e.particles().front().age, 0.5f, 1e-3f);
  engine_.time().timeScale = 0;
  Vec2 before = e.particles().front().position;
  engine_.runFrames(120);
  EXPECT_EQ(e.particles().front().position, before);
  engine_.time().timeScale = 1;
  // Half a second of life is left, which is 30 frames; the extra one keeps rounding from leaving a
  // particle alive.
  engine_.runFrames(31);
  EXPECT_EQ(e.particleCount(), 0);
}

TEST_F(ParticleTest, PlayBurstsThenEmitsAtItsRateForTheDuration) {
  auto& e = emitter();
  auto& s = e.settings();
  // Outlasts the whole test, so no particle dies of age and the count is the number emitted since
  // the last clear.
  s.startLifetime = 10.0f;
  s.burstCount = 4;
  s.rateOverTime = 10;
  s.duration = 1;
  e.play();
  EXPECT_EQ(e.particleCount(), 4);
  for (int i = 0; i < 5; ++i) e.simulate(0.1f);
  EXPECT_EQ(e.particleCount(), 9);
  // This runs to 1.1 s, past the duration, yet the rate adds just 10 * 1 particles on top of the
  // burst.
  for (int i = 0; i < 6; ++i) e.simulate(0.1f);
  EXPECT_FALSE(e.isPlaying());
  EXPECT_EQ(e.particleCount(), 4 + 10);
  // Looping starts every cycle with a burst; stop ends emission but lets particles live.
  e.clear();
  s.loop = true;
  s.rateOverTime = 0;
  e.play();
  // Crosses one cycle boundary, at 1 s: 4 from play and 4 from the second cycle's burst.
  e.simulate(1.05f);
  EXPECT_EQ(e.particleCount(), 8);
  e.stop();
  // Would cross the boundary at 2 s and make 12 if the emitter were still looping.
  e.simulate(1.05f);
  EXPECT_EQ(e.particleCount(), 8);
  EXPECT_TRUE(e.isAlive());
}

TEST_F(ParticleTest, WorldSpaceParticlesStayWhereEmittedLocalOnesFollow) {
  auto& world = emitter({0, 0, 0});
  auto& local = emitter({0, 0, 0});
  local.settings().worldSpace = false;
  world.settings().startSpeed = local.settings().startSpeed = 0.0f;
  world.emit(1);
  local.emit(1);
  world.transform().setPosition(Vec3{5, 0, 0});
  local.transform().setPosition(Vec3{5, 0, 0});
  EXPECT_EQ(world.particles().front().position, (Vec2{0, 0}));
  EXPECT_EQ(local.particles().front().position, (Vec2{0, 0}));  // relative to the emitter
  // Drawn: the world one at the origin, the local one with its emitter.
  Camera& cam = addCamera(3);
  cam.transform().setPosition(Vec3{2.5f, 0, -10});
  world.settings().startSize = local.settings().startSize = 0.8f;
  world.settings().startColor = world.settings().startColor2 = kRed;
  local.settings().startColor = local.settings().startColor2 = kBlue;
  // An end colour equal to the start colour keeps the particles from fading, so the pixels can be
  // compared whatever their age.
  world.settings().hasEndColor = local.settings().hasEndColor = true;
  world.settings().endColor = kRed;
  local.settings().endColor = kBlue;
  // The old particles go and new ones are emitted at x = 5, so that they take the size and colour
  // set above.
  world.clear();
  local.clear();
  world.emit(1);
  local.emit(1);
  world.transform().setPosition(Vec3{-50, 0, 0});
  auto img = frame();
  EXPECT_TRUE(near(at(img, cam, {0, 0}), kBackground));   // the world one was emitted at x = 5
  // Both particles lie on this spot and the test does not fix which is on top, so either colour
  // passes.
  EXPECT_TRUE(near(at(img, cam, {5, 0}), kRed, 0.05f) || near(at(img, cam, {5, 0}), kBlue, 0.05f));
  local.transform().setPosition(Vec3{0, 0, 0});
  img = frame();
  EXPECT_TRUE(near(at(img, cam, {0, 0}), kBlue, 0.05f));
  EXPECT_TRUE(near(at(img, cam, {5, 0}), kRed, 0.05f));
}

TEST_F(ParticleTest, ParticlesSortWithSpritesAndFadeOut) {
  Camera& cam = addCamera();
  addBox("Wall", {0, 0, 0}, {4, 2}, kBlue, 5);
  auto& e = emitter();
  auto& s = e.settings();
  s.startSpeed = 0.0f;
  s.startSize = 0.6f;
  s.startLifetime = 1.0f;
  s.startColor = s.startColor2 = kRed;  // no end colour: fades to transparent
  s.look = render::ParticleLook::Square;
  s.startRotation = 0.0f;
  s.spin = 0.0f;
  e.emit(1);
  e.setSortingOrder(4);
  EXPECT_TRUE(near(at(frame(), cam, {0, 0}), kBlue));
  e.setSortingOrder(6);
  // The corner of a 0.6 square reaches 0.3, so this point is covered; a disc of that width would
  // miss it, being 0.35 away.
  EXPECT_TRUE(near(at(frame(), cam, {0.25f, 0.25f}), kRed, 0.05f));
  e.simulate(0.5f - 2.0f / 60);  // two frames ran already: now half-way through its life
  // Drawing this frame may age the particle by another 1/60 s, under 2% of its life and within the
  // tolerance.
  Color half = at(frame(), cam, {0, 0});
  EXPECT_TRUE(near(half, lerp(kBlue, kRed, 0.5f), 0.05f));
}

TEST_F(ParticleTest, TemplateFieldsAndPlayOnAwake) {
  nlohmann::json tree = {{"name", "Dust"},
                         {"components",
                          {{{"type", "ParticleEmitter"},
                            {"burstCount", 12},
                            {"startLifetime", {0.5, 1.5}},
                            {"startSpeed", 3},
                            {"startColor", "#FF0000"},
                            {"endColor", "#00FF0000"},
                            {"gravity", 0.5},
                            {"shape", "circle"},
                            {"look", "square"},
                            {"maxParticles", 50},
                            {"worldSpace", false},
                            {"sortingOrder", 3}}}}};
  auto* go = engine_.instantiateJson(tree);
  auto* e = go->getComponent<ParticleEmitter>();
  ASSERT_NE(e, nullptr);
  const auto& s = e->settings();
  EXPECT_EQ(s.startLifetime, (render::FloatRange{0.5f, 1.5f}));
  // A single number in the template fills both ends of the range, and a lone startColor likewise
  // sets both start colours.
  EXPECT_EQ(s.startSpeed, (render::FloatRange{3, 3}));
  EXPECT_EQ(s.startColor2, s.startColor);
  EXPECT_TRUE(s.hasEndColor);
  EXPECT_EQ(s.shape, render::EmitterShape::Circle);
  EXPECT_EQ(s.look, render::ParticleLook::Square);
  EXPECT_EQ(s.maxParticles, 50);
  EXPECT_FALSE(s.worldSpace);
  EXPECT_EQ(e->sortingOrder(), 3);
  EXPECT_FALSE(e->isPlaying());
  engine_.runFrame(1.0 / 60);
  EXPECT_TRUE(e->isPlaying());  // played before its first frame
  // The shortest possible lifetime is 0.5 s, so none of the burst can have died within one frame.
  EXPECT_EQ(e->particleCount(), 12);

  engine::log::Capture log;
  nlohmann::json bad = {{"components", {{{"type", "ParticleEmitter"}, {"shape", "star"}, {"startSize", "big"}}}}};
  auto* e2 = engine_.instantiateJson(bad)->getComponent<ParticleEmitter>();
  EXPECT_EQ(e2->settings().shape, render::EmitterShape::Cone);
  // Compared with a default-constructed settings object, so the test still holds if the default
  // size changes.
  EXPECT_EQ(e2->settings().startSize, render::EmitterSettings{}.startSize);
  EXPECT_EQ(log.count(engine::log::Level::Warn), 2);
}

TEST_F(ParticleTest, AnEmitterAtAPoseThatIsNotANumberEmitsNothing) {
  // The warning is logged once and then held back, so an earlier use in the same process could
  // otherwise swallow it. Two emits below must log it a single time.
  engine::log::resetOnce();
  auto& e = emitter({std::numeric_limits<float>::quiet_NaN(), 0, 0});
  engine::log::Capture log;
  EXPECT_EQ(e.emit(5), 0);
  EXPECT_EQ(e.emit(5), 0);
  EXPECT_EQ(log.countContaining("not a number"), 1);
}

}  // namespace
