// The slow-motion trigger: a fifth of the speed for 0.5 s of game time, once, and only while a
// run controller is live.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "gameplay/run_hooks.h"
#include "gameplay/slow_motion_zone.h"
#include "physics/circle_collider.h"
#include "physics/physics.h"
#include "physics/world.h"
#include "support/stand_in_run.h"

namespace {

struct SlowTest : ::testing::Test {
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
  physics::World world{engine};
  SlowTest() { world.setGravity({0, 0}); }
  ~SlowTest() override { GameHooks::Install(nullptr); }

  Slow& zone(engine::Vec2 at) {
    auto& g = engine.createObject("Slow");
    g.transform().setPosition(engine::Vec3{at, 0});
    // Its own marker collider does not count.
    g.addComponent<physics::CircleCollider>().setRadius(0.1f);
    return g.addComponent<Slow>();
  }
  void ball(engine::Vec2 at) {
    auto& g = engine.createObject("Ball");
    g.transform().setPosition(engine::Vec3{at, 0});
    g.addComponent<physics::CircleCollider>().setRadius(0.2f);
  }
  float scale() const { return engine.time().timeScale; }
};

}  // namespace

TEST_F(SlowTest, FiresOnceForHalfASecondOfGameTime) {
  engine.createObject("Game").addComponent<testing_support::StandInRun>();
  Slow& slow = zone({0, 0});
  engine.runFrames(3);
  EXPECT_FALSE(slow.isSlow);
  EXPECT_FLOAT_EQ(scale(), 1);
  ball({0.3f, 0});  // within 0.25 + 0.2
  engine.runFrames(1);
  EXPECT_TRUE(slow.isSlow);
  EXPECT_FLOAT_EQ(scale(), 0.2f);
  engine.runSeconds(2.4);  // 0.48 s of game time
  EXPECT_FLOAT_EQ(scale(), 0.2f);
  engine.runSeconds(0.2);
  EXPECT_FLOAT_EQ(scale(), 1);
  engine.runSeconds(1);
  EXPECT_FLOAT_EQ(scale(), 1);  // once only
}

TEST_F(SlowTest, SitsStillWithoutARunController) {
  Slow& slow = zone({0, 0});
  ball({0, 0});
  engine.runFrames(5);
  EXPECT_FALSE(slow.isSlow);
  EXPECT_FLOAT_EQ(scale(), 1);
  // A level placed over its own colliders fires as soon as a run controller lives.
  engine.createObject("Game").addComponent<testing_support::StandInRun>();
  engine.runFrames(1);
  EXPECT_TRUE(slow.isSlow);
}
