// The level that holds one of each hazard, run headless: a doll is brought to every hazard in
// turn (a new doll at each stop, since poison and blasts leave little of the last one). Every
// hazard must act at least once, the log must stay free of warnings and errors, and a second run
// with the same seed must end the same.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>

#include "gameplay/ground.h"
#include "hazard_fixture.h"
#include "render/camera.h"
#include "hazards/arrows_launcher.h"
#include "hazards/bomb.h"
#include "hazards/bouncy.h"
#include "hazards/box.h"
#include "hazards/bullet_turret.h"
#include "hazards/glass.h"
#include "hazards/bow_turrel.h"
#include "hazards/missle_turret.h"
#include "hazards/pendulum.h"
#include "hazards/piston.h"
#include "hazards/poison.h"
#include "hazards/power_wave_turret.h"
#include "hazards/saw_rolling.h"

// Declared at global scope, since inside the namespace below they would name different functions.
// The fixture header declares the other registrations it needs, but not these two.
void RegisterCoreComponents(engine::Engine& engine);
void RegisterRunComponents(engine::Engine& engine);

namespace hazard_test {
namespace {

// An engine of its own per run, seeded alike.
struct Rig {
  // The order of the members matters: the engine keeps the address of the clock, and the tweens
  // and the world are built on the engine. Destruction runs in reverse, so each goes before what
  // it depends on.
  engine::ManualClock clock;
  engine::Engine engine{configWith(clock)};
  tween::Tweens tweens{engine};
  physics::World world{engine};
  // The types are registered before the level is instantiated from its template. Gravity is left
  // at the world's default here, unlike in HazardTest, which sets it to zero for its own engine.
  Rig() {
    auto& reg = engine.components();
    render::registerComponents(reg);
    physics::registerComponents(reg);
    audio::registerComponents(reg);
    RegisterCoreComponents(engine);  // the level's look
    RegisterEffectsComponents(engine);
    RegisterGameplayComponents(engine);
    RegisterHazardsComponents(engine);
    RegisterRunComponents(engine);
    RegisterReplayComponents(engine);
    // Seeded before any object is created, so both runs draw the same random numbers from the
    // start.
    engine.random().setSeed(7);
    // What the game scene gives every level: a camera and the floor.
    auto& camera = engine.createObject("Camera");
    camera.transform().setPosition(Vec3{60, 5, -10});
    auto& cam = camera.addComponent<render::Camera>();
    cam.setMain(true);
    cam.setOrthographicSize(20);
    // The box is 1 high with its centre at -0.5, so the ground is at y = 0. Its width of 240
    // around x = 60 reaches from -60 to 180, under the whole tour.
    auto& floor = engine.createObject("Floor");
    floor.transform().setPosition(Vec3{60, -0.5f, 0});
    floor.addComponent<physics::BoxCollider>().setSize({240, 1});
    floor.addComponent<Ground>();
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(kStep);
  }
};

// One visit of the tour. The hazard's name selects the check made afterwards and is mostly also
// the name put into the fired set, so it must match in all three places.
struct Stop {
  const char* hazard;
  Vec2 at;        // where the doll's lowest limb starts
  Vec2 velocity;  // the doll's start velocity
  float seconds;
};

class GauntletTest : public HazardTest {
 protected:
  // Runs the tour and returns a summary of the outcome; `fired` names what acted.
  std::string RunTour(std::set<std::string>& fired) {
    // The tour steps this engine and not the fixture's own. From the fixture it uses the hits,
    // which the damage probe fills from here too.
    Rig rig;
    engine::Engine& e = rig.engine;
    // Added directly and not through startGame, which would put it into the fixture's engine;
    // game() therefore stays unset in this test.
    auto& game = e.createObject("Game").addComponent<FakeGame>();
    engine::GameObject* level = e.instantiate("LevelsRenew/Gauntlet");
    // Two runs without a level would compare equal, but the fired set stays empty, so the test
    // still fails on every expected name.
    if (!level) return "no level";
    auto find = [&](const char* name) { return level->find(name); };
    // Counts the activations recorded since the tour began. The path must match in full, so the
    // moving saw at "SawMoving/saw" is not taken for "Saw".
    auto saws = [&](const char* path) {
      int n = 0;
      for (auto& ev : game.events) n += ev.method == "PlayActive" && ev.path == path;
      return n;
    };
    Doll* doll = nullptr;
    // Replaces the last doll by a new one whose limbs all share the start velocity. Limbs rise by
    // 0.3 each and every second one sits 0.1 to the right. The Doll component is added after the
    // limbs exist, as in the fixture.
    auto newDoll = [&](Vec2 at, Vec2 v) {
      if (doll) e.destroy(&doll->gameObject());
      auto& root = e.createObject("DollRoot");
      int i = 0;
      for (std::string_view name : Doll::kLimbNames) {
        auto& g = e.createObject(std::string(name), &root);
        g.setLayer(name.starts_with("spine") || name == "head" ? 9 : 10);
        g.transform().setPosition(Vec3{at + Vec2{0.1f * static_cast<float>(i % 2), 0.3f * static_cast<float>(i)}, 0});
        ++i;
        auto& body = g.addComponent<physics::Body>();
        body.setVelocity(v);
        g.addComponent<physics::CircleCollider>().setRadius(0.22f);
        g.addComponent<DollPart>();
      }
      doll = &root.addComponent<Doll>();
    };
    // The first doll stands to the left of the rolling saw, which must turn toward it. One frame
    // runs before the start event, so the level's objects have been through a frame when it is
    // emitted.
    newDoll({-5, 0.5f}, {});
    rig.steps(1);
    StartDismountEvent().emit();
    rig.steps(50);
    // The rolling saw landed on its strip and was pushed toward the doll (on its left).
    if (auto* rolling = find("SawRolling"))
      if (rolling->getComponent<SawRolling>() && !rolling->getComponent<SawRolling>()->_isRight) fired.insert("SawRolling");

    // Explosives are destroyed some time after their blast: gone counts as blown.
    auto explosive = [&](const char* name) { return engine::Handle<Explosive>(find(name)->getComponent<Explosive>()); };
    auto blown = [](const engine::Handle<Explosive>& h) { return !h || h->IsBlowed(); };
    const auto glass = explosive("Glass"), box = explosive("Box"), tnt = explosive("TNT"), bomb = explosive("Bomb");
    // Reference values for hazards that move by themselves, taken after one second of the run and
    // compared once the tour is over.
    const float pendulumStart = find("Pendulum")->getComponent<Pendulum>()->Angle;
    const float pistonStart = find("Piston")->transform().position().y;
    const float spinnerStart = find("Spinner")->transform().angle();
    const float seesawStart = find("Seesaw")->transform().angle();
    bool waveOn = false;
    // The stops go from left to right in one continuous run, so later ones find the level as
    // earlier ones left it. Glass, Box and TNT get dolls at 16, 18 and 12, above the contact limit
    // of 10. The times add up to 15.6 s, which the self-moving hazards also use.
    const Stop stops[] = {
        {"Bouncy", {8, 1.5f}, {0, -6}, 0.6f},     {"Glass", {11, 0.6f}, {16, 0}, 0.6f},
        {"Box", {15.5f, 0.4f}, {18, 0}, 0.6f},    {"TNT", {19.6f, 0.4f}, {12, 0}, 1.0f},
        {"Saw", {28, 5}, {0, -4}, 0.8f},          {"Poison", {34, 2}, {0, -3}, 2.0f},
        {"ArrowsLauncher", {46, 3}, {}, 1.5f},    {"SpeedBoost", {50.5f, 0.5f}, {4, 0}, 0.5f},
        {"SawMoving", {58, 4}, {0, -6}, 1.2f},    {"Wind", {70, 0.5f}, {0, 2}, 1.0f},
        {"Turrets", {89, 0.4f}, {}, 4.5f},        {"Seesaw", {112, 3.5f}, {0, -4}, 1.0f},
        {"TeleHold", {116, 1}, {}, 0.3f},
    };
    for (const Stop& s : stops) {
      // Hits pile up over the tour; starting the search at this index keeps damage from an earlier
      // stop from counting for this one.
      const size_t hitsBefore = hits.size();
      newDoll(s.at, s.velocity);
      const int frames = static_cast<int>(s.seconds / kStep);
      float fastest = 0;
      for (int f = 0; f < frames; ++f) {
        rig.steps(1);
        // Sampled each frame and latched, so the wave counts even if it is switched off again
        // before the stop ends.
        if (auto* power = find("PowerWaveTurret/head/power")) waveOn = waveOn || power->activeSelf();
        // The limb is tested first because it may be gone before the stop ends. The maximum starts
        // at 0, so movement to the left adds nothing.
        if (doll && doll->Dolls[0]) fastest = std::max(fastest, doll->Dolls[0]->getComponent<physics::Body>()->velocity().x);
      }
      const std::string h = s.hazard;
      // Looks for the exact amount: 60 shows that an arrow hit, 10 that the wind did.
      auto hitWith = [&](int damage) {
        for (size_t i = hitsBefore; i < hits.size(); ++i)
          if (hits[i].damage == damage) return true;
        return false;
      };
      if (h == "Bouncy" && find("Bouncy")->getComponent<Bouncy>()->_force.y > 0) fired.insert(h);
      if (h == "Glass" && blown(glass)) fired.insert(h);
      if (h == "Box" && blown(box)) fired.insert(h);
      if (h == "TNT") {
        if (blown(tnt)) fired.insert("TNT");
        // The bomb has no stop of its own; a second of waiting at the TNT leaves time for the
        // chain reaction.
        if (blown(bomb)) fired.insert("Bomb");  // set off by the TNT
      }
      if (h == "Saw" && saws("Saw") > 0) fired.insert(h);
      if (h == "Poison" && find("Poison")->getComponent<Poison>()->doll) fired.insert(h);
      // Firing alone is not enough, since the arrow must also reach the doll.
      if (h == "ArrowsLauncher" && find("ArrowsLauncher")->getComponent<ArrowsLauncher>()->Fired() && hitWith(60))
        fired.insert(h);
      // The doll starts at 4, so it has to reach more than double that speed.
      if (h == "SpeedBoost" && fastest > 8) fired.insert(h);
      if (h == "SawMoving" && saws("SawMoving/saw") > 0) fired.insert(h);
      if (h == "Wind" && hitWith(10)) fired.insert(h);
      // Three turrets share this stop of 4.5 s, the longest of the tour, and each must have moved
      // on from index 0.
      if (h == "Turrets") {
        if (find("BowTurrel")->getComponent<BowTurrel>()->Index() > 0) fired.insert("BowTurrel");
        if (find("BulletTurret")->getComponent<BulletTurret>()->Index() > 0) fired.insert("BulletTurret");
        if (find("MissleTurret")->getComponent<MissleTurret>()->Index() > 0) fired.insert("MissleTurret");
      }
      // The doll starts at rest at x = 116 and has 0.3 s, so passing 125 means it was carried
      // there and did not drift.
      if (h == "TeleHold" && doll && doll->Dolls[0]->transform().position().x > 125) fired.insert(h);
    }
    // The margins, 1 for angles and 0.1 for the height, keep tiny jitter from counting as
    // movement. The seesaw is judged here too, although it has a stop.
    if (std::abs(find("Pendulum")->getComponent<Pendulum>()->Angle - pendulumStart) > 1) fired.insert("Pendulum");
    if (std::abs(find("Piston")->transform().position().y - pistonStart) > 0.1f) fired.insert("Piston");
    if (std::abs(find("Spinner")->transform().angle() - spinnerStart) > 1) fired.insert("Spinner");
    if (std::abs(find("Seesaw")->transform().angle() - seesawStart) > 1) fired.insert("Seesaw");
    if (waveOn) fired.insert("PowerWaveTurret");

    // The summary holds the hits in order, the number of replay events and where the last doll's
    // limbs ended. Numbers are printed with the stream's default six significant digits, so
    // smaller differences don't show.
    std::ostringstream out;
    out << hits.size() << " hits:";
    for (auto& hit : hits) out << ' ' << hit.limb << '=' << hit.damage;
    out << " events " << game.events.size();
    for (auto& limb : doll->Dolls) out << ' ' << limb->transform().position().x << ',' << limb->transform().position().y;
    // The start event outlives this rig. Listeners left in it would still be called by the second
    // run, after their hazards are gone.
    StartDismountEvent().clear();
    return out.str();
  }
};

TEST_F(GauntletTest, EveryHazardActsWithoutAWarningAndTheRunRepeats) {
  std::set<std::string> fired;
  std::string first, second;
  {
    // The capture covers the first run only. The two exempted messages concern text tables and
    // doll poses, not the hazards.
    engine::log::Capture log;
    first = RunTour(fired);
    for (auto& line : log.lines())
      if (line.level == engine::log::Level::Warn || line.level == engine::log::Level::Error)
        if (line.text.find("has no entry in language") == std::string::npos &&
            line.text.find("has no pose for the doll") == std::string::npos)
          ADD_FAILURE() << line.text;
  }
  const std::set<std::string> all = {"Bouncy", "Glass", "Box", "TNT", "Bomb", "Saw", "Poison", "Pendulum",
                                     "ArrowsLauncher", "SpeedBoost", "SawMoving", "Piston", "Wind", "Spinner",
                                     "BowTurrel", "BulletTurret", "MissleTurret", "PowerWaveTurret", "Seesaw",
                                     "TeleHold", "SawRolling"};
  for (auto& name : all) EXPECT_TRUE(fired.count(name)) << name << " never acted";
  // The summary prints the fixture's whole hit list, so without this the second one would begin
  // with the hits of the first and differ.
  hits.clear();
  std::set<std::string> again;
  second = RunTour(again);
  EXPECT_EQ(first, second);
  // Compared apart from the summary, which doesn't say which hazards acted.
  EXPECT_EQ(fired, again);
}

}  // namespace
}  // namespace hazard_test
