#include <gtest/gtest.h>

#include "engine/engine.h"
#include "physics/body.h"
#include "physics/physics.h"
#include "physics/world.h"

// A kinematic body made and then placed by code in the same frame (props put into their slots)
// jumps to its place: sweeping there would fling whatever lies on the way.
TEST(KinematicSpawnTest, ANewKinematicBodyPlacedByCodeJumpsInsteadOfSweeping) {
  engine::Engine e(engine::EngineConfig{.resourcesDir = "/nonexistent"});
  physics::World world(e);
  physics::registerComponents(e.components());
  auto box = [](const char* type) {
    return nlohmann::json{{"name", "b"},
                          {"components",
                           {{{"type", "Body"}, {"bodyType", type}, {"mass", 1}, {"gravityScale", 0}},
                            {{"type", "BoxCollider"}, {"size", {1, 1}}}}}};
  };
  engine::GameObject* bystander = e.instantiateJson(box("dynamic"));
  bystander->transform().setPosition(engine::Vec2{5, 0});
  e.runFrame(0.02);
  engine::GameObject* prop = e.instantiateJson(box("kinematic"));
  prop->transform().setPosition(engine::Vec2{10, 0});
  e.runFrames(5, 0.02);
  EXPECT_NEAR(prop->transform().position().x, 10, 1e-4);
  EXPECT_NEAR(bystander->transform().position().x, 5, 1e-3);
  EXPECT_NEAR(bystander->getComponent<physics::Body>()->velocity().x, 0, 1e-3);
  // Once it has been stepped, a move by code sweeps as before (it pushes what it meets).
  prop->transform().setPosition(engine::Vec2{4, 0});
  e.runFrames(3, 0.02);
  EXPECT_LT(bystander->transform().position().x, 4.6f);
}
