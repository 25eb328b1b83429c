// Hits and tears turned into scores, bone counts, the Bones goal, slow motion and letting go.
#include "gameplay/trial_offer_keys.h"
#include "ragdoll_fixture.h"

using namespace ragdoll_test;

namespace {

// Drives the path from a limb's damage or torn hinge through the doll to the score panel, the bone
// counts, the goals and the game's time scale. Hits act at once and can be checked straight after
// the call, while tears and the release of a vehicle need steps before the doll reacts. Score()
// gives running totals per type, so the tests compare sums or differences.
class DollScoringTest : public RagdollTest {
 protected:
  // Switches sounds off whatever the caller asked for and starts the doll, because hits score
  // nothing before the start. Settings such as the mode or a trial reward are made before this
  // call.
  Doll& started(DollOptions opts = {}) {
    game();
    world().setGravity({0, 0});
    opts.sounds = false;
    Doll& doll = makeDoll(opts);
    doll.StartSimulate(0);
    return doll;
  }
  // Passes no contact points, as the score depends only on the limb and the damage.
  void hit(Doll& doll, std::string_view limb, int damage) { doll.Limb(limb)->Damage(damage, {}, 1, false); }
};

}  // namespace

TEST_F(DollScoringTest, HitsBeforeTheStartScoreAndCountNothing) {
  game();
  Doll& doll = makeDoll({.sounds = false});
  int partHits = 0;
  doll.PartHit.add([&](DollPart&, int) { ++partHits; });
  hit(doll, "legLU", 150);
  EXPECT_EQ(game().panel->Score(), 0);
  EXPECT_EQ(doll.TotalBoneBreaksCount, 0);
  EXPECT_TRUE(doll.BrokenBones.empty());
  EXPECT_EQ(partHits, 0);
}

TEST_F(DollScoringTest, ABreakPaysTwiceTheHitThenThreeTimesOnTheSameBone) {
  Doll& doll = started();
  std::vector<int> partHits;
  doll.PartHit.add([&](DollPart&, int s) { partHits.push_back(s); });
  hit(doll, "armLU", 100);  // not above 100: no break
  EXPECT_EQ(game().Score(ScoreType::Regular), 100);
  EXPECT_EQ(game().Score(ScoreType::BoneBreak), 0);
  hit(doll, "armLU", 101);
  EXPECT_EQ(game().Score(ScoreType::Regular), 201);
  EXPECT_EQ(game().Score(ScoreType::BoneBreak), 202);
  hit(doll, "armLU", 110);
  // The second break of the same bone pays 3 * 110 = 330 on top of the first 2 * 101 = 202. The
  // factor grows with the breaks of that bone, not with the doll's total.
  EXPECT_EQ(game().Score(ScoreType::BoneBreak), 202 + 330);
  EXPECT_EQ(doll.BrokenBones.at("armLU"), 2);
  EXPECT_EQ(doll.TotalBoneBreaksCount, 2);
  EXPECT_EQ(partHits, (std::vector<int>{100, 101, 110}));
}

TEST_F(DollScoringTest, TheBreakTestUsesTheScaledDamageOverTheMultiplier) {
  // m = 0.5: 101 scales to round-half-even(50.5) = 50, and 50 / 0.5 = 100 is no break, though
  // the limb itself showed its bone on the raw 101.
  Doll& doll = started({.headMultiplier = 0.5f});
  hit(doll, "head", 101);
  EXPECT_EQ(game().Score(ScoreType::Regular), 50);
  EXPECT_EQ(game().Score(ScoreType::BoneBreak), 0);
  EXPECT_EQ(doll.TotalBoneBreaksCount, 0);
  EXPECT_EQ(game().Events(DollPart::kShowBoneEvent).size(), 1u);
}

TEST_F(DollScoringTest, AZeroMultiplierScoresNothingAndBreaksNothing) {
  Doll& doll = started({.headMultiplier = 0});
  // The break test divides the scaled damage by the multiplier, so zero needs a path of its own.
  // The capture has to exist before the hit to see its log line.
  engine::log::Capture log;
  hit(doll, "head", 300);
  EXPECT_EQ(game().panel->Score(), 0);
  EXPECT_TRUE(doll.BrokenBones.empty());
  EXPECT_TRUE(log.contains("damage multiplier of 0"));
}

TEST_F(DollScoringTest, TearsPay375Then450Then525) {
  Doll& doll = started();
  float counter = GameData::dismemberPart.Get();
  std::vector<int> paid;
  for (const char* limb : {"footL", "armRL", "legRL"}) {
    int before = game().Score(ScoreType::Dismembered);
    // Destroying the hinge is all that happens here; the doll finds the loss during the next steps
    // and pays 75 more for each further tear.
    engine().destroy(doll.Limb(limb)->Joint());
    steps(2);
    paid.push_back(game().Score(ScoreType::Dismembered) - before);
  }
  EXPECT_EQ(paid, (std::vector<int>{375, 450, 525}));
  EXPECT_EQ(doll.TearedParts, (std::vector<std::string>{"footL", "armRL", "legRL"}));
  EXPECT_FLOAT_EQ(GameData::dismemberPart.Get() - counter, 3.0f);
}

TEST_F(DollScoringTest, BoneGoalsCountTheirLimbCategoryOnly) {
  // An empty category accepts every limb, so three breaks count 3. "Head" accepts one of the same
  // three, and "Leg" ignores a broken arm.
  struct Case {
    std::string additional;
    std::vector<std::string> limbs;
    float expected;
  } cases[] = {{"", {"head", "armLU", "legRL"}, 3}, {"Head", {"head", "armLU", "legRL"}, 1}, {"Leg", {"armLU"}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.additional);
    game().goal.emplace(10, GoalType::Bones, 20, false, c.additional);
    // The goal's value adds up across dolls, so each case starts it at zero.
    App::UserData().GoalValue().Set(0);
    Doll& doll = started();
    for (const auto& limb : c.limbs) hit(doll, limb, 150);
    EXPECT_FLOAT_EQ(App::UserData().GoalValue().Value(), c.expected);
    engine().destroy(&doll.gameObject());
    steps(1);
  }
}

TEST_F(DollScoringTest, TheBoneBreakTrialMultipliesBreakScoresInNormalMode) {
  trial_offer::CurrentReward.Set(trial_offer::kBreakBoneCoin);
  trial_offer::hsBreakBone.Set(10);
  Doll& doll = started();
  hit(doll, "legLU", 101);
  // The normal break score of 2 * 101 = 202 is multiplied by 10, while the regular score stays at
  // 101.
  EXPECT_EQ(game().Score(ScoreType::BoneBreak), 2020);
  EXPECT_EQ(game().Score(ScoreType::Regular), 101);
}

TEST_F(DollScoringTest, TheSimulatedMatchKeepsItsOwnTotalsButTearsStillScoreOnThePanel) {
  GameData::mode = GameMode::OnlineFake;
  Doll& doll = started();
  float reported = 0;
  doll.OnActionTotalScore = [&](float amount) { reported += amount; };
  hit(doll, "legLU", 101);
  EXPECT_FLOAT_EQ(doll.damageScoreFake, 101);
  EXPECT_FLOAT_EQ(doll.bonebreakScoreFake, 202);
  // The callback receives both parts of the hit, 101 + 202 = 303, and neither reaches the panel.
  EXPECT_FLOAT_EQ(reported, 303);
  engine().destroy(doll.Limb("footR")->Joint());
  steps(2);
  EXPECT_EQ(game().panel->Score(), 375);  // only the tear reached the panel
}

TEST_F(DollScoringTest, TheFirstHeadBreakLetsGoOfTheVehicleAfterTheStep) {
  game();
  world().setGravity({0, 0});
  // A frame beside the doll's hands and hip (within the holders' reach): the holders grip it.
  Vehicle& vehicle = makeVehicle({.frameAt = {0.65f, 0.2f}, .frameSize = {1.0f, 1.2f}});
  game().vehicle = &vehicle;
  Doll& doll = makeDoll({.holders = true, .sounds = false});
  doll.StartSimulate(0);
  // Makes sure that all three holders really gripped the frame; without a grip the rest of the
  // test would have nothing to release.
  ASSERT_EQ(doll.HolderJoints().size(), 3u);
  ASSERT_TRUE(doll.IsHoldVehicle);
  int letGo = 0;
  doll.BreakHolders.add([&] { ++letGo; });

  hit(doll, "head", 120);
  EXPECT_FALSE(doll.CheckHolders());  // the grip is gone at once ...
  EXPECT_TRUE(doll.IsHoldVehicle);    // ... and the doll notices in its next frame
  GameObject* frame = vehicle.gameObject().find("frame");
  // The frame keeps the layer it has while held until the doll notices the loss, so the layer and
  // IsHoldVehicle change together.
  EXPECT_EQ(frame->layer(), 11);
  steps(1);
  EXPECT_FALSE(doll.IsHoldVehicle);
  EXPECT_EQ(frame->layer(), 0);  // the vehicle is solid for the doll now
  EXPECT_FALSE(doll.IsAlive());

  // The holders are gone by now, so a second break must manage without them.
  hit(doll, "head", 150);  // later head breaks only count
  EXPECT_EQ(doll.BrokenBones.at("head"), 2);
}

TEST_F(DollScoringTest, SlowMotionOnAHeadOrSpineBreak) {
  Doll& doll = started();
  hit(doll, "legLU", 150);  // legs do not slow the game
  EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);
  hit(doll, "spine2", 150);
  EXPECT_FLOAT_EQ(engine().time().timeScale, 0.2f);
  EXPECT_EQ(game().Events(Doll::kSlowMoEvent).size(), 1u);
  // 0.2 s of delay, then back to 1 over a second of game time.
  for (int i = 0; i < 200 && engine().time().timeScale < 1.0f; ++i) engine().runFrame(1.0 / 60.0);
  // The loop above gives up after 200 frames, about 3.3 s, so a time scale that never recovers
  // fails here instead of hanging the test.
  EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);
}

// The player's setting only keeps the time scale at 1. It differs from IsUseSlowMo in the next
// test, which suppresses the event as well.
TEST_F(DollScoringTest, SlowMotionSwitchedOffStillRecordsTheEvent) {
  App::UserData().SlowMo().Set(false);
  Doll& doll = started();
  hit(doll, "head", 150);
  EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);
  EXPECT_EQ(game().Events(Doll::kSlowMoEvent).size(), 1u);
}

TEST_F(DollScoringTest, NoSlowMotionOnceASpineLimbIsTornOrWhenTheDollDoesNotUseIt) {
  Doll& doll = started();
  engine().destroy(doll.Limb("spine3")->Joint());
  steps(2);
  hit(doll, "spine1", 150);
  EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);
  EXPECT_TRUE(game().Events(Doll::kSlowMoEvent).empty());

  // A second doll with its spine intact, so that only the IsUseSlowMo flag can explain the missing
  // event.
  Doll& other = started();
  other.IsUseSlowMo = false;
  hit(other, "head", 150);
  EXPECT_TRUE(game().Events(Doll::kSlowMoEvent).empty());
}
