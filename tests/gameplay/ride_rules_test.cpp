// The ride and the crash as a player meets them, on the real templates: each of the eight
// vehicles with the first doll at full power, on the test course (headless, fixed seeds).
//
// On a flat run-up the rider sits on its vehicle: grounded through it (no air award, no air
// time), no hit scored, no bone broken and no limb torn while it grips. Into the wall the rider
// lets go, breaks a bone in nearly every crash, and the vehicle does not go over backwards before
// it hits; on the heavy vehicles a limb tears in at least one crash of eight.
#include <map>

#include "gameplay/dismount_scenario.h"
#include "ragdoll_fixture.h"

using namespace ragdoll_test;

namespace {

constexpr int kPoses = 3;
constexpr int kCrashSeeds = 10;
constexpr float kLaunchSettle = 0.1f;  // the first steps after the start, before any contact
constexpr float kRollSeconds = 3.0f;

struct FlatRide {
  int airAwards = 0;
  float airTime = 0;  // after the launch settled
  int regular = 0, boneBreakScore = 0, boneBreaks = 0, tears = 0;
  bool gripping = false;
};

int scoreOf(const ScorePanel& panel, ScoreType type) {
  auto it = panel.Scores().find(type);
  return it == panel.Scores().end() ? 0 : it->second;
}

class RideRulesTest : public ::testing::TestWithParam<std::string> {
 public:
  RideRulesTest() {
    engine::log::resetOnce();
    prefs::openStore(dir_.path() / "prefs.json");
    App::ResetForTests();
    GameData::mode = GameMode::Normal;
  }
  ~RideRulesTest() override { App::ResetForTests(); }

  // A fresh engine per run, so each run depends only on its seed.
  template <typename Fn>
  static void WithEngine(uint32_t seed, Fn&& fn) {
    engine::ManualClock clock;
    engine::EngineConfig config;
    config.clock = &clock;
    config.resourcesDir = STICKFALL_RESOURCES;
    config.seed = seed;
    engine::Engine engine(config);
    physics::World world(engine);
    tween::Tweens tweens(engine);
    RegisterGameComponents(engine);
    fn(engine);
    engine.shutdown();
  }

  // Full power on flat ground without the wall for the launch and three seconds of rolling.
  static FlatRide Flat(const std::string& vehicle, int pose) {
    FlatRide r;
    WithEngine(77, [&](engine::Engine& engine) {
      DismountScenario s(engine, {.doll = "Stickman", .vehicle = vehicle, .pose = pose, .wall = false});
      EXPECT_TRUE(s.ok());
      s.Start(1.0f);
      s.RunSeconds(kLaunchSettle);
      const float airBefore = s.Doll()->TotalAirTime;
      s.RunSeconds(kRollSeconds);
      const ScorePanel& panel = *s.Panel();
      r.airAwards = scoreOf(panel, ScoreType::Air);
      r.airTime = s.Doll()->TotalAirTime - airBefore;
      r.regular = scoreOf(panel, ScoreType::Regular);
      r.boneBreakScore = scoreOf(panel, ScoreType::BoneBreak);
      r.boneBreaks = s.Doll()->TotalBoneBreaksCount;
      r.tears = static_cast<int>(s.Doll()->TearedParts.size());
      r.gripping = s.Doll()->CheckHolders();
    });
    return r;
  }

  // Full power into the wall, one seed each, stepping through the poses; until rest or 20 s.
  static const std::vector<ScenarioOutcome>& Crashes(const std::string& vehicle) {
    static std::map<std::string, std::vector<ScenarioOutcome>> cache;
    auto [it, fresh] = cache.try_emplace(vehicle);
    if (!fresh) return it->second;
    for (int seed = 1; seed <= kCrashSeeds; ++seed)
      WithEngine(static_cast<uint32_t>(seed), [&](engine::Engine& engine) {
        DismountScenario s(engine, {.doll = "Stickman", .vehicle = vehicle, .pose = seed % kPoses});
        EXPECT_TRUE(s.ok());
        s.Start(1.0f);
        s.RunUntilRest(20.0f);
        it->second.push_back(s.Outcome());
      });
    return it->second;
  }

  static const FlatRide& FlatCached(const std::string& vehicle, int pose) {
    static std::map<std::pair<std::string, int>, FlatRide> cache;
    auto [it, fresh] = cache.try_emplace({vehicle, pose});
    if (fresh) it->second = Flat(vehicle, pose);
    return it->second;
  }

  testing_support::TempDir dir_{"ride_rules"};
};

std::string nameOf(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

}  // namespace

TEST_P(RideRulesTest, RollingOnFlatGroundWhileGrippingPaysNoAirAndAddsNoAirTime) {
  for (int pose = 0; pose < kPoses; ++pose) {
    SCOPED_TRACE("pose " + std::to_string(pose + 1));
    const FlatRide& r = FlatCached(GetParam(), pose);
    ASSERT_TRUE(r.gripping) << "the rider let go on flat ground";
    EXPECT_EQ(r.airAwards, 0);
    EXPECT_FLOAT_EQ(r.airTime, 0.0f);
  }
}

TEST_P(RideRulesTest, AFlatRunUpScoresNoHitAndBreaksNoBoneWhileTheRiderGrips) {
  for (int pose = 0; pose < kPoses; ++pose) {
    SCOPED_TRACE("pose " + std::to_string(pose + 1));
    const FlatRide& r = FlatCached(GetParam(), pose);
    ASSERT_TRUE(r.gripping);
    EXPECT_EQ(r.regular, 0);
    EXPECT_EQ(r.boneBreakScore, 0);
    EXPECT_EQ(r.boneBreaks, 0);
    EXPECT_EQ(r.tears, 0);
  }
}

TEST_P(RideRulesTest, TheRiderLetsGoInEveryWallCrash) {
  for (const ScenarioOutcome& o : Crashes(GetParam())) EXPECT_GE(o.gripEndTime, 0);
}

TEST_P(RideRulesTest, AFullPowerCrashBreaksABoneInAtLeastEightOfTen) {
  int withBreak = 0;
  for (const ScenarioOutcome& o : Crashes(GetParam())) withBreak += o.boneBreaks > 0;
  EXPECT_GE(withBreak, 8);
}

TEST_P(RideRulesTest, TheVehicleReachesItsFirstImpactWithoutGoingOverBackwardsInNineOfTen) {
  int upright = 0;
  for (const ScenarioOutcome& o : Crashes(GetParam())) {
    EXPECT_GE(o.firstImpactTime, 0) << "never hit anything";
    upright += !o.flippedBeforeImpact;
  }
  EXPECT_GE(upright, 9);
}

// The heavy vehicles: their crashes are the hardest, and a player should see a limb go now and then.
using HeavyCrashTest = RideRulesTest;

TEST_P(HeavyCrashTest, AFullPowerCrashTearsALimbInAtLeastOneOfEight) {
  int withTear = 0;
  for (const ScenarioOutcome& o : Crashes(GetParam())) withTear += !o.tornLimbs.empty();
  EXPECT_GE(withTear * 8, kCrashSeeds) << withTear << " of " << kCrashSeeds << " crashes tore a limb";
}

INSTANTIATE_TEST_SUITE_P(Heavy, HeavyCrashTest, ::testing::Values("Buggy", "Pickup", "RocketSled"), nameOf);

INSTANTIATE_TEST_SUITE_P(Vehicles, RideRulesTest,
                         ::testing::Values("GoKart", "Bicycle", "Scooter", "Motorbike", "Buggy", "Pickup", "RocketSled",
                                           "Drone"),
                         nameOf);
