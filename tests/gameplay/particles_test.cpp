/*
 * Drives the particle registry and its elements through a real engine. Each test builds a small
 * object tree from JSON, or loads the game's own template, then reaches elements through the
 * static lookup on the manager class. The registry and the current instance are static state, so
 * the order in which managers are created and destroyed decides what a lookup returns. Bursts are
 * checked twice: by the values the element says it used last, and by the particles and settings
 * found on its emitter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "effects_fixture.h"
#include "core/particle_element.h"
#include "core/particles_manager.h"
#include "render/particle_emitter.h"

namespace effects_test {
namespace {

class ParticlesTest : public EffectsTest {
 protected:
  // A manager with elements of the given names below it, each on an emitter with start lifetime
  // 1..2, speed 2..4 and size 0.1..0.2.
  engine::GameObject& makeManager(std::initializer_list<const char*> names, const char* managerName = "Particles") {
    nlohmann::json children = nlohmann::json::array();
    // An empty name list leaves the array empty, which gives a manager with no elements. The
    // emitter comes before the element in each component list, and the cap of 5000 is far above
    // the largest burst here, 50, so it can't cut a count short.
    for (const char* n : names)
      children.push_back({{"name", n},
                          {"components",
                           {{{"type", "ParticleEmitter"},
                             {"startLifetime", {1, 2}},
                             {"startSpeed", {2, 4}},
                             {"startSize", {0.1, 0.2}},
                             {"maxParticles", 5000}},
                            {{"type", "ParticleElement"}}}}});
    nlohmann::json tree = {{"name", managerName}, {"components", {{{"type", "ParticlesManager"}}}}, {"children", children}};
    engine::GameObject* g = engine().instantiateJson(tree);
    // An ASSERT macro returns without a value, so it can't be used in a function that returns a
    // reference.
    EXPECT_NE(g, nullptr);
    return *g;
  }
};

TEST_F(ParticlesTest, ElementsAreFoundByNameInAnyLetterCase) {
  engine::GameObject& manager = makeManager({"Blood", "WheelDust"});
  ParticleElement* blood = manager.find("Blood")->getComponent<ParticleElement>();
  // Comparing pointers shows that each spelling leads to the same element, not just to some
  // element.
  for (const char* name : {"Blood", "blood", "BLOOD", "bLoOd"}) EXPECT_EQ(ParticlesManager::Get(name), blood) << name;
  EXPECT_NE(ParticlesManager::Get("wheeldust"), nullptr);
  // The whole name has to match: a missing letter, an empty name and a trailing space each find
  // nothing, so lookups don't trim or match by prefix.
  for (const char* name : {"Blod", "", "Blood "}) EXPECT_EQ(ParticlesManager::Get(name), nullptr) << '"' << name << '"';
  EXPECT_EQ(ParticlesManager::Instance(), manager.getComponent<ParticlesManager>());
}

TEST_F(ParticlesTest, ANameTakenTwiceKeepsTheFirstAndIsLogged) {
  engine::log::Capture log;
  engine::GameObject& manager = makeManager({"Dust", "DUST"});
  // Both names fold to the same key. child(0) is the object listed first, \"Dust\", and it must
  // keep the entry.
  EXPECT_EQ(ParticlesManager::Get("dust"), manager.child(0)->getComponent<ParticleElement>());
  EXPECT_EQ(ParticlesManager::Count(), 1u);
  // The log has to show the rejected name in its own spelling, which tells the two objects apart.
  EXPECT_TRUE(log.contains("DUST"));
}

// Registry and instance follow different rules: the newest manager decides which names are found,
// while the oldest one stays the instance.
TEST_F(ParticlesTest, ANewManagerReplacesTheRegistryAndTheFirstStaysTheInstance) {
  engine::GameObject& first = makeManager({"Blood"}, "First");
  makeManager({"Crash"}, "Second");
  // Blood's object still exists here; only its registration went when the second manager was
  // created.
  EXPECT_EQ(ParticlesManager::Get("Blood"), nullptr);
  EXPECT_NE(ParticlesManager::Get("Crash"), nullptr);
  EXPECT_EQ(ParticlesManager::Instance(), first.getComponent<ParticlesManager>());

  // Once the first is gone, the next manager created takes its place.
  engine().destroy(&first);
  // The frame runs between the request to destroy and the next creation. The second manager is
  // still there, yet it doesn't inherit the role: the third one becomes the instance.
  frames(1);
  engine::GameObject& third = makeManager({"Fireworks"}, "Third");
  EXPECT_EQ(ParticlesManager::Instance(), third.getComponent<ParticlesManager>());
}

TEST_F(ParticlesTest, DestroyedElementsLeaveTheRegistry) {
  engine::GameObject& manager = makeManager({"Blood", "Dust"});
  ASSERT_EQ(ParticlesManager::Count(), 2u);
  engine().destroy(manager.find("Blood"));
  // No frame has run since the request, so the lookup itself must already refuse the element. The
  // count is read only after the next frame.
  EXPECT_EQ(ParticlesManager::Get("Blood"), nullptr) << "gone as soon as its destruction is asked for";
  frames(1);
  EXPECT_EQ(ParticlesManager::Count(), 1u);
  EXPECT_NE(ParticlesManager::Get("Dust"), nullptr);
  // A whole scene's worth going at once.
  engine().destroy(&manager);
  frames(1);
  EXPECT_EQ(ParticlesManager::Count(), 0u);
}

// The child is built with active set to false, so finding it shows that registration doesn't wait
// for an element to be switched on.
TEST_F(ParticlesTest, InactiveElementsAreRegisteredToo) {
  nlohmann::json tree = {
      {"name", "Particles"},
      {"components", {{{"type", "ParticlesManager"}}}},
      {"children",
       {{{"name", "Sparks"},
         {"active", false},
         {"components", {{{"type", "ParticleEmitter"}}, {{"type", "ParticleElement"}}}}}}}};
  ASSERT_NE(engine().instantiateJson(tree), nullptr);
  EXPECT_NE(ParticlesManager::Get("sparks"), nullptr);
}

TEST_F(ParticlesTest, AnElementNeverPlaysByItself) {
  makeManager({"Blood"});
  // Thirty frames without a call to Emit must leave the emitter empty and stopped.
  frames(30);
  EXPECT_EQ(ParticlesManager::Get("Blood")->Emitter()->particleCount(), 0);
  EXPECT_FALSE(ParticlesManager::Get("Blood")->Emitter()->isPlaying());
}

// Count and ranges use the same clamped strength, but only the count is rounded. Strength 12
// becomes 5: 50 particles, lifetime 5..10, speed up to 20, size from 0.5.
TEST_F(ParticlesTest, StrengthScalesTheBurstWithinItsLimit) {
  struct Case {
    float strength;
    int count;     // of 10 per burst at strength 1
    float factor;  // on lifetime, speed and size
  } cases[] = {
      {1.0f, 10, 1.0f},
      {12.0f, 50, 5.0f},   // clamped to the limit of 5
      {0.04f, 0, 0.04f},   // 0.4 rounds to 0
      {0.25f, 2, 0.25f},   // 2.5 rounds half to even: 2
      {0.75f, 8, 0.75f},   // 7.5: 8
      {-3.0f, 0, 0.0f},    // below 0: nothing
      {std::numeric_limits<float>::infinity(), -1, 0},  // not a number: no burst at all
      {std::numeric_limits<float>::quiet_NaN(), -1, 0},
  };
  makeManager({"Blood"});
  ParticleElement* blood = ParticlesManager::Get("Blood");
  render::ParticleEmitter* emitter = blood->Emitter();
  for (const Case& c : cases) {
    // Particles of the previous row would otherwise be added to this row's count.
    emitter->clear();
    blood->Emit(Vec3{1, 2, 0}, 0, c.strength);
    // A count of -1 marks the rows with a strength that isn't finite. The emitter must stay empty
    // for them, and the last-burst values and settings aren't looked at.
    if (c.count < 0) {
      EXPECT_EQ(emitter->particleCount(), 0) << c.strength;
      continue;
    }
    EXPECT_EQ(blood->LastCount(), c.count) << c.strength;
    EXPECT_EQ(emitter->particleCount(), c.count) << c.strength;
    // The settings are checked on rows with no particles too: strength -3 must still leave the
    // ranges at 0, and 0.04 leaves a lifetime of 0.04..0.08.
    const render::EmitterSettings& s = emitter->settings();
    EXPECT_FLOAT_EQ(s.startLifetime.min, 1 * c.factor) << c.strength;
    EXPECT_FLOAT_EQ(s.startLifetime.max, 2 * c.factor) << c.strength;
    EXPECT_FLOAT_EQ(s.startSpeed.max, 4 * c.factor) << c.strength;
    EXPECT_FLOAT_EQ(s.startSize.min, 0.1f * c.factor) << c.strength;
    // Each particle draws its own values from the scaled ranges, so only bounds can be tested;
    // 1e-4 allows for float rounding.
    for (const auto& p : emitter->particles()) {
      EXPECT_GE(p.lifetime, 1 * c.factor - 1e-4f);
      EXPECT_LE(p.lifetime, 2 * c.factor + 1e-4f);
      EXPECT_LE(p.size, 0.2f * c.factor + 1e-4f);
    }
  }
}

TEST_F(ParticlesTest, EachBurstStartsFromTheOriginalValues) {
  makeManager({"Dust"});
  ParticleElement* dust = ParticlesManager::Get("Dust");
  dust->Emit(Vec3{}, 0, 3);
  dust->Emit(Vec3{}, 0, 2);
  EXPECT_FLOAT_EQ(dust->LastSpeed().max, 8) << "2 x the original 4, not 2 x 3 x 4";
  // The count restarts from the base as well: 10 x 2 = 20, where compounding would give 60.
  EXPECT_EQ(dust->LastCount(), 20);
}

// At strength 1.5, below the limit of 2, the count stays 7 and the size 0.1, while lifetime goes
// from 1 to 1.5 and speed from 3 to 4.5. The emitter's ranges are given as single numbers here.
TEST_F(ParticlesTest, SwitchedOffPropertiesKeepTheirValues) {
  nlohmann::json tree = {
      {"name", "Particles"},
      {"components", {{{"type", "ParticlesManager"}}}},
      {"children",
       {{{"name", "Fireworks"},
         {"components",
          {{{"type", "ParticleEmitter"}, {"startLifetime", 1}, {"startSpeed", 3}, {"startSize", 0.1}},
           {{"type", "ParticleElement"},
            {"emissionCount", 7},
            {"maxStrength", 2},
            {"affectCount", false},
            {"affectSize", false}}}}}}}};
  ASSERT_NE(engine().instantiateJson(tree), nullptr);
  ParticleElement* fireworks = ParticlesManager::Get("fireworks");
  ASSERT_NE(fireworks, nullptr);
  EXPECT_EQ(fireworks->EmissionCount(), 7);
  fireworks->Emit(Vec3{}, 0, 1.5f);
  EXPECT_EQ(fireworks->LastCount(), 7);
  EXPECT_FLOAT_EQ(fireworks->LastSize().min, 0.1f);
  EXPECT_FLOAT_EQ(fireworks->LastLifeTime().min, 1.5f);
  EXPECT_FLOAT_EQ(fireworks->LastSpeed().min, 4.5f);
}

TEST_F(ParticlesTest, ABurstComesFromThePointAndDirectionAsked) {
  makeManager({"Crash"});
  ParticleElement* crash = ParticlesManager::Get("Crash");
  crash->Emit(Vec3{5, -2, 1}, 90, 1);
  EXPECT_EQ(crash->transform().position(), Vec3(5, -2, 1));
  EXPECT_FLOAT_EQ(crash->transform().angle(), 90);
  for (const auto& p : crash->Emitter()->particles()) {
    // The 0.2 leaves room for particles that start a little off the exact point.
    EXPECT_NEAR(p.position.x, 5, 0.2);
    EXPECT_NEAR(p.position.y, -2, 0.2);
    EXPECT_LT(p.velocity.x, 0) << "the cone points along the element's up axis, turned 90 degrees to the left";
  }
  // The point form keeps the element's depth.
  crash->Emit(Vec2{0, 0}, 0, 1);
  // The 1 is the z left by the previous burst; the Vec2 overload replaces only x and y.
  EXPECT_EQ(crash->transform().position(), Vec3(0, 0, 1));
}

// The capture starts before the template is built, so warnings from building it count as well as
// those from the bursts and the ten frames after them. The mixed letter case relies on the lookup
// ignoring case.
TEST_F(ParticlesTest, TheSceneEffectsTemplateHasEveryBurstTheGameAsksFor) {
  engine::log::Capture log;
  ASSERT_NE(engine().instantiate("Effects/Particles"), nullptr);
  for (const char* name : {"Blood", "dust", "wheeldust", "Crash", "FireWorks"}) {
    ParticleElement* e = ParticlesManager::Get(name);
    ASSERT_NE(e, nullptr) << name;
    e->Emit(Vec3{}, 0, 1);
    EXPECT_GT(e->Emitter()->particleCount(), 0) << name;
  }
  frames(10);
  EXPECT_EQ(log.count(engine::log::Level::Warn) + log.count(engine::log::Level::Error), 0);
}

}  // namespace
}  // namespace effects_test
