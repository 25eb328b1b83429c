// The built-in levels as shipped: each builds with its Level on the root, its slots have markers,
// its droppers can drop, and its slow-motion triggers wait for the run instead of firing on the
// level's own geometry.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/app.h"
#include "core/game_host.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "gameplay/run_hooks.h"
#include "gameplay/slow_motion_zone.h"
#include "hazards/level.h"
#include "hazards/prop_placeholder.h"
#include "hazards/spawner.h"
#include "physics/world.h"
#include "prefs/process_store.h"
#include "support/temp_dir.h"
#include "tween/tweens.h"

namespace {

// Makes a run controller present, so the triggers are live.
class StandInGame : public engine::Component, public GameHooks {
 public:
  void awake() override { GameHooks::Install(this); }
  void onDestroy() override {
    if (GameHooks::Instanse() == this) GameHooks::Install(nullptr);
  }
  ::Vehicle* Vehicle() const override { return nullptr; }
  const ::Goal* Goal() const override { return nullptr; }
  ::ScorePanel* ScorePanel() const override { return nullptr; }
  const std::vector<std::shared_ptr<const DollPose>>& Poses() const override { return poses; }
  std::vector<std::shared_ptr<const DollPose>> poses;
};

struct LevelContentTest : ::testing::Test {
  testing_support::TempDir dir{"level-content"};
  engine::ManualClock clock;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<tween::Tweens> tweens;
  std::unique_ptr<physics::World> world;
  LevelContentTest() {
    prefs::openStore(dir.path() / "prefs.json");
    App::ResetForTests();
    engine = std::make_unique<engine::Engine>(engine::EngineConfig{.clock = &clock});
    tweens = std::make_unique<tween::Tweens>(*engine);
    world = std::make_unique<physics::World>(*engine);
    RegisterGameComponents(*engine);
  }
  ~LevelContentTest() override {
    engine->shutdown();
    App::ResetForTests();
  }
};

}  // namespace

TEST_F(LevelContentTest, EveryBuiltInLevelIsReadyForARun) {
  std::vector<std::string> names = engine->resources().list("LevelsRenew");
  ASSERT_FALSE(names.empty());
  engine->createObject("Game").addComponent<StandInGame>();
  for (const std::string& name : names) {
    engine::log::Capture log;
    engine::GameObject* g = engine->instantiate("LevelsRenew/" + name);
    ASSERT_NE(g, nullptr) << name;
    Level* level = g->getComponent<Level>();
    ASSERT_NE(level, nullptr) << name << ": no Level on the root";
    EXPECT_EQ(level->Name, name);
    EXPECT_GT(level->CameraPropsOrtho(), 0) << name;
    for (auto& s : level->Spawners) EXPECT_GT(s->TemplateCount(), 0) << name << ": a dropper with nothing to drop";
    for (auto& slot : level->PropPlaceholders) EXPECT_NE(slot->gameObject().child(0), nullptr) << name << ": a slot without a marker";
    engine->runFrames(3);
    for (Slow* slow : g->getComponentsInChildren<Slow>())
      EXPECT_FALSE(slow->isSlow) << name << ": the trigger \"" << slow->gameObject().name() << "\" touches the level itself";
    EXPECT_FLOAT_EQ(engine->time().timeScale, 1) << name;
    EXPECT_EQ(log.count(engine::log::Level::Error), 0) << name;
    engine->time().timeScale = 1;
    engine->destroy(g);
    engine->runFrames(1);
  }
}
