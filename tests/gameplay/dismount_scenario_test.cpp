// Every vehicle with the first doll on the test course (flat ground, a wall): at full power the
// vehicle drives into the wall, the doll lets go of it, hits hard enough to break a bone, comes
// to rest within 20 s, and the same seed gives the same run twice.
#include "gameplay/dismount_scenario.h"
#include "ragdoll_fixture.h"

using namespace ragdoll_test;

namespace {

class DismountScenarioTest : public ::testing::TestWithParam<std::string> {
 public:
  DismountScenarioTest() {
    engine::log::resetOnce();
    prefs::openStore(dir_.path() / "prefs.json");
    App::ResetForTests();
    GameData::mode = GameMode::Normal;
  }
  ~DismountScenarioTest() override { App::ResetForTests(); }

  // A fresh engine per run, so that both runs start from the same state.
  static ScenarioOutcome Run(const std::string& vehicle, bool& letGo) {
    engine::ManualClock clock;
    engine::EngineConfig config;
    config.clock = &clock;
    config.resourcesDir = STICKFALL_RESOURCES;
    config.seed = 1234;
    engine::Engine engine(config);
    physics::World world(engine);
    tween::Tweens tweens(engine);
    RegisterGameComponents(engine);
    ScenarioOutcome outcome;
    {
      DismountScenario scenario(engine, {.doll = "Stickman", .vehicle = vehicle});
      EXPECT_TRUE(scenario.ok());
      scenario.Start(1.0f);
      EXPECT_TRUE(scenario.RunUntilRest(20.0f)) << "never came to rest";
      letGo = !scenario.Doll()->IsHoldVehicle && !scenario.Doll()->CheckHolders();
      outcome = scenario.Outcome();
    }
    engine.shutdown();
    return outcome;
  }

  testing_support::TempDir dir_{"dismount"};
};

std::string nameOf(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

}  // namespace

TEST_P(DismountScenarioTest, PowerOneCrashesLetsGoBreaksABoneAndRestsTheSameWayTwice) {
  bool letGo = false;
  ScenarioOutcome first = Run(GetParam(), letGo);
  EXPECT_GE(first.moveStartTime, 0);
  EXPECT_TRUE(letGo);
  EXPECT_GE(first.boneBreaks, 1);
  EXPECT_GT(first.topSpeed, 67.0f);  // the speed at which a hit breaks a bone
  EXPECT_GE(first.moveEndTime, 0);
  EXPECT_LE(first.moveEndTime, 20.0);

  bool again = false;
  ScenarioOutcome second = Run(GetParam(), again);
  EXPECT_EQ(second.boneBreaks, first.boneBreaks);
  EXPECT_EQ(second.brokenLimbs, first.brokenLimbs);
  EXPECT_EQ(second.tornLimbs, first.tornLimbs);
  EXPECT_EQ(second.score, first.score);
  EXPECT_EQ(second.moveEndTime, first.moveEndTime);
  EXPECT_EQ(second.limbPositions, first.limbPositions);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, DismountScenarioTest,
                         ::testing::Values("GoKart", "Bicycle", "Scooter", "Motorbike", "Buggy", "Pickup", "RocketSled",
                                           "Drone"),
                         nameOf);
