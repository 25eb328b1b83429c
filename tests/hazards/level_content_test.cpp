// The built-in levels as shipped: each builds without a warning, with its Level on the root and at
// least one prop slot; its slots have markers, its droppers can drop, and its slow-motion triggers
// wait for the run instead of firing on the level's own geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "built_in_levels.h"
#include "core/app.h"
#include "host/game_host.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "gameplay/run_hooks.h"
#include "gameplay/slow_motion_zone.h"
#include "hazards/level.h"
#include "hazards/prop_placeholder.h"
#include "hazards/spawner.h"
#include "physics/collider.h"
#include "physics/world.h"
#include "prefs/process_store.h"
#include "render/camera.h"
#include "support/stand_in_run.h"
#include "support/temp_dir.h"
#include "tween/tweens.h"

namespace {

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

// One case per shipped level.
struct BuiltInLevelTest : LevelContentTest, ::testing::WithParamInterface<std::string> {};

TEST_P(BuiltInLevelTest, IsReadyForARun) {
  const std::string& name = GetParam();
  engine->createObject("Game").addComponent<testing_support::StandInRun>();
  // The game scene's camera, which the backdrop follows.
  auto& camera = engine->createObject("Main Camera");
  camera.transform().setPosition({4, 4, -10});
  camera.addComponent<render::Camera>().setMain(true);
  engine::log::Capture log;
  engine::GameObject* g = engine->instantiate("LevelsRenew/" + name);
  ASSERT_NE(g, nullptr);
  Level* level = g->getComponent<Level>();
  ASSERT_NE(level, nullptr) << "no Level on the root";
  EXPECT_EQ(level->Name, name);
  EXPECT_GT(level->CameraPropsOrtho(), 0);
  EXPECT_FALSE(level->PropPlaceholders.empty()) << "no prop slot";
  for (auto& s : level->Spawners) EXPECT_GT(s->TemplateCount(), 0) << "a dropper with nothing to drop";
  for (auto& slot : level->PropPlaceholders) EXPECT_NE(slot->gameObject().child(0), nullptr) << "a slot without a marker";
  engine->runFrames(3);
  for (Slow* slow : g->getComponentsInChildren<Slow>())
    EXPECT_FALSE(slow->isSlow) << "the trigger \"" << slow->gameObject().name() << "\" touches the level itself";
  EXPECT_FLOAT_EQ(engine->time().timeScale, 1);
  for (auto& line : log.lines())
    if ((line.level == engine::log::Level::Warn || line.level == engine::log::Level::Error) &&
        !level_content::NotTheLevels(line.text))
      ADD_FAILURE() << line.text;
}

// How far a run goes with nothing to meet: the speed a full-power launch gives (about 25 units a
// second on the slower vehicles of the shop by the first obstacle; a thrown rider keeps most of
// it) over two seconds.
constexpr float kLaunchSpeed = 25;
constexpr float kEmptySeconds = 2;

// Along the course, from the start (where the vehicle stands) to its last piece, every stretch
// without a hazard, a ramp or drop, a deck, a loose object, a dropper or a prop slot is short:
// what the run meets is what its pieces' colliders (and droppers) cover in x.
TEST_P(BuiltInLevelTest, NoStretchOfTheCourseIsLongerThanTwoSecondsOfTheRun) {
  engine->createObject("Game").addComponent<testing_support::StandInRun>();
  engine::GameObject* g = engine->instantiate("LevelsRenew/" + GetParam());
  ASSERT_NE(g, nullptr);
  engine->runFrames(1);
  struct Piece {
    float x0, x1;
    std::string name;
  };
  std::vector<Piece> pieces;
  for (const auto& child : g->children()) {
    Piece p{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(), child->name()};
    for (physics::Collider* c : child->getComponentsInChildren<physics::Collider>(true)) {
      p.x0 = std::min(p.x0, c->bounds().min.x);
      p.x1 = std::max(p.x1, c->bounds().max.x);
    }
    if (child->getComponentInChildren<Spawner>(true)) {
      const float x = child->transform().position().x;
      p.x0 = std::min(p.x0, x - 1);
      p.x1 = std::max(p.x1, x + 1);
    }
    if (p.x0 <= p.x1) pieces.push_back(p);
  }
  ASSERT_FALSE(pieces.empty());
  std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.x0 < b.x0; });
  const float limit = kLaunchSpeed * kEmptySeconds;
  float reach = 0;
  std::string last = "the start";
  for (const Piece& p : pieces) {
    EXPECT_LE(p.x0 - reach, limit) << "nothing to meet from " << last << " (x " << reach << ") to " << p.name
                                   << " (x " << p.x0 << ")";
    if (p.x1 > reach) {
      reach = p.x1;
      last = p.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(LevelsRenew, BuiltInLevelTest, ::testing::ValuesIn(level_content::BuiltInLevelNames()),
                         level_content::LevelTestName());

TEST(BuiltInLevels, AreTenOrMore) { EXPECT_GE(level_content::BuiltInLevelNames().size(), 10u); }
