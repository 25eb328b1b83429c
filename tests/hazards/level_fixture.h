/*
 * Writes one level and two droppable objects as JSON into a temporary folder, then starts an
 * engine that reads its resources from there. Tests instantiate the level through makeLevel and
 * advance it with frames, so time moves in steps the test picks. The members build on one another
 * in declaration order: folder, template files, clock, engine, then tweens and physics on that
 * engine. The spawn list is static and outlives a test, so the fixture clears it at both ends.
 */
#pragma once
// Level tests: an engine on a folder of fixture templates written for the test (a level with two
// prop slots and two droppers, one dropped crate and ball), with physics (no gravity), tweens and
// the run's components, driven frame by frame on an injected clock.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "hazards/level.h"
#include "hazards/prop_placeholder.h"
#include "hazards/spawner.h"
#include "physics/physics.h"
#include "physics/world.h"
#include "render/camera.h"
#include "render/components.h"
#include "support/temp_dir.h"
#include "tween/tweens.h"

void RegisterRunComponents(engine::Engine& engine);

namespace level_test {

using engine::Vec2;
using engine::Vec3;

// A level: a slot at the root's first child, one inside a group, one inactive slot (left out),
// two droppers in hierarchy order (the second nested), a chest.
inline const char* kLevel = R"({
  "name": "Yard", "components": [{"type": "Level", "price": 0, "cameraPropsPosition": [12, 3],
                                   "cameraPropsOrtho": 9, "lstRewart": ["Chest"]}],
  "children": [
    {"name": "SlotA", "position": [4, 1, 0], "components": [{"type": "PropPlaceholder"},
       {"type": "BoxCollider", "size": [2, 2], "isTrigger": true}],
     "children": [{"name": "Marker", "scale": [2, 2, 1], "components": [{"type": "SpriteRenderer", "shape": "box", "size": [1, 1]}]}]},
    {"name": "Group", "children": [
      {"name": "DropperA", "position": [10, 8, 0.5], "components": [{"type": "Spawner", "zone": [1, 1], "amount": 3,
         "templates": ["Drops/Crate", "Drops/Ball"], "minStartSpeed": 2, "maxStartSpeed": 4, "minDelay": 0.1, "maxDelay": 0.2}]},
      {"name": "SlotB", "position": [8, 1, 0], "angle": 30, "components": [{"type": "PropPlaceholder"}],
       "children": [{"name": "Marker", "components": [{"type": "SpriteRenderer", "shape": "box", "size": [1, 1]}]}]}
    ]},
    {"name": "SlotOff", "active": false, "components": [{"type": "PropPlaceholder"}]},
    {"name": "DropperB", "position": [20, 8, 0], "components": [{"type": "Spawner", "amount": 2,
       "templates": ["Drops/Ball", {"name": "Inline", "components": [{"type": "Body"}, {"type": "CircleCollider", "radius": 0.2}]}],
       "minDelay": 0, "maxDelay": 0}]},
    {"name": "Chest", "position": [15, 1, 0]}
  ]})";

// Crate has a box collider and Ball a circle, so a test can tell from the collider which template
// a dropper used.
inline const char* kCrate = R"({"name": "Crate", "components": [{"type": "Body"}, {"type": "BoxCollider", "size": [0.5, 0.5]}]})";
inline const char* kBall = R"({"name": "Ball", "components": [{"type": "Body"}, {"type": "CircleCollider", "radius": 0.25}]})";

class LevelTest : public ::testing::Test {
 protected:
  // Component types are registered before a test body runs, because the templates name them as
  // strings. Resetting the once-only log messages lets a warning already logged by an earlier test
  // appear again.
  LevelTest() : resources_(writeResources(dir_)), engine_(config()), tweens_(engine_), world_(engine_) {
    engine::log::resetOnce();
    world_.setGravity({0, 0});
    render::registerComponents(engine_.components());
    physics::registerComponents(engine_.components());
    RegisterRunComponents(engine_);
    Level::SpawnIds().clear();
  }
  ~LevelTest() override { Level::SpawnIds().clear(); }

  engine::Engine& engine() { return engine_; }
  void frames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) engine_.runFrame(dt);
  }
  Level& makeLevel() {
    engine::GameObject* g = engine_.instantiate("LevelsRenew/Yard");
    EXPECT_NE(g, nullptr);
    return *g->getComponent<Level>();
  }
  // Stands at z -10, looking at content near z 0, and is made the main camera. The tap test puts
  // it over a slot so that the screen centre falls on that slot.
  render::Camera& camera(Vec2 at, float size) {
    auto& g = engine_.createObject("Camera");
    g.transform().setPosition(Vec3{at, -10});
    auto& c = g.addComponent<render::Camera>();
    c.setMain(true);
    c.setOrthographicSize(size);
    return c;
  }

  // Declared ahead of the private members because resources_ is filled by writing into it; it is
  // also destroyed after them.
  testing_support::TempDir dir_{"level"};

 private:
  // Static because it runs while the fixture is still being constructed: it touches just the
  // folder passed in. Paths below the root match the names used to instantiate, without the .json
  // ending.
  static std::string writeResources(testing_support::TempDir& dir) {
    std::filesystem::path root = dir.path() / "resources";
    testing_support::writeText(root / "LevelsRenew" / "Yard.json", kLevel);
    testing_support::writeText(root / "Drops" / "Crate.json", kCrate);
    testing_support::writeText(root / "Drops" / "Ball.json", kBall);
    return root.string();
  }
  // Called while engine_ is being constructed, so it may read only members declared before
  // engine_. The config keeps a pointer to clock_, which therefore has to outlive the engine.
  engine::EngineConfig config() {
    engine::EngineConfig c;
    c.resourcesDir = resources_;
    c.clock = &clock_;
    return c;
  }

  std::string resources_;
  engine::ManualClock clock_;
  engine::Engine engine_;
  tween::Tweens tweens_;
  physics::World world_;
};

}  // namespace level_test
