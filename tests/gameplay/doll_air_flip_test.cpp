// Air awards, air time, flips and metres of a simulating doll, on real jumps and injected spins.
#include "ragdoll_fixture.h"

using namespace ragdoll_test;

namespace {

class DollAirTest : public RagdollTest {
 protected:
  // A doll lying on its back on a ground, started, at rest on the ground.
  Doll& lyingDoll() {
    game();
    staticBox("floor", {0, -1}, {60, 2});
    Doll& doll = makeDoll({.at = {0, 0.1f}, .angle = 90, .sounds = false});
    doll.StartSimulate(0);
    steps(30);
    EXPECT_TRUE(doll.IsGrounded);
    return doll;
  }

  struct Award {
    int amount;
    double afterTakeOff;
  };
  // Throws the doll straight up and steps until it has landed again; the air awards paid.
  std::vector<Award> jump(Doll& doll, float speed) {
    setAllVelocities(doll, {0, speed});
    double takeOff = engine().time().fixedTime;
    std::vector<Award> awards;
    int before = game().Score(ScoreType::Air);
    bool left = false;
    for (int i = 0; i < 400; ++i) {
      steps(1);
      int now = game().Score(ScoreType::Air);
      if (now != before) awards.push_back({now - before, engine().time().fixedTime - takeOff});
      before = now;
      left = left || !doll.IsGrounded;
      if (left && doll.IsGrounded) break;
    }
    EXPECT_TRUE(left);
    return awards;
  }
};

}  // namespace

TEST_F(DollAirTest, AJumpOf1Point2SecondsPays100ThenHalfASecondLater200) {
  Doll& doll = lyingDoll();
  // v = g t / 2: 1.2 s in the air.
  auto awards = jump(doll, 9.81f * 0.6f);
  ASSERT_EQ(awards.size(), 2u);
  EXPECT_EQ(awards[0].amount, 100);
  EXPECT_GT(awards[0].afterTakeOff, 0.5);
  EXPECT_LT(awards[0].afterTakeOff, 0.6);
  EXPECT_EQ(awards[1].amount, 200);
  EXPECT_GT(awards[1].afterTakeOff, 1.0);
  EXPECT_LT(awards[1].afterTakeOff, 1.1);
  EXPECT_NEAR(doll.TotalAirTime, 1.2f, 0.1f);

  // Each new take-off starts again at 100.
  auto again = jump(doll, 9.81f * 0.6f);
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[0].amount, 100);
  EXPECT_EQ(again[1].amount, 200);
}

TEST_F(DollAirTest, LandingBeforeHalfASecondPaysNothing) {
  Doll& doll = lyingDoll();
  auto awards = jump(doll, 9.81f * 0.2f);  // 0.4 s
  EXPECT_TRUE(awards.empty());
  EXPECT_GT(doll.TotalAirTime, 0.3f);
}

TEST_F(DollAirTest, AwardLabelsCountFromTheSecondOn) {
  EXPECT_EQ(Doll::AwardDescription("air", 0), "air");
  EXPECT_EQ(Doll::AwardDescription("air", 1), "air x2");
  EXPECT_EQ(Doll::AwardDescription("flip", 2), "flip x3");
}

TEST_F(DollAirTest, AirTimeFeedsAnAirGoalAndTheAchievementCounterInNormalMode) {
  game().goal.emplace(10, GoalType::Air, 5, false, "");
  App::UserData().GoalValue().Set(0);
  Doll& doll = makeDoll({.sounds = false});
  world().setGravity({0, 0});
  float counter = GameData::onAirTime.Get();
  doll.StartSimulate(0);
  steps(50);  // never near any ground
  EXPECT_NEAR(App::UserData().GoalValue().Value(), 1.0f, 1e-3f);
  EXPECT_NEAR(GameData::onAirTime.Get() - counter, 1.0f, 1e-3f);
  EXPECT_NEAR(doll.TotalAirTime, 1.0f, 1e-3f);
}

class DollFlipTest : public RagdollTest {
 protected:
  Doll& floating() {
    game();
    world().setGravity({0, 0});
    Doll& doll = makeDoll({.sounds = false});
    doll.StartSimulate(0);
    return doll;
  }
  // One physics step with spine1 spinning at w (rad/s) as the doll reads it.
  void spin(Doll& doll, float w, int n = 1) {
    for (int i = 0; i < n; ++i) {
      bodyOf(doll, "spine1").setAngularVelocity(w);
      steps(1);
    }
  }
};

TEST_F(DollFlipTest, ExactlyThreeSixtyIsNoFlipAndTheNextStepFlipsAndResetsToZero) {
  Doll& doll = floating();
  spin(doll, 18.0f, 20);  // 20 x 18 = 360: not more than 360
  EXPECT_FLOAT_EQ(doll.Rotation(), 360.0f);
  EXPECT_EQ(doll.TotalFlipCount, 0);
  spin(doll, 18.0f);
  EXPECT_EQ(doll.TotalFlipCount, 1);
  EXPECT_FLOAT_EQ(doll.Rotation(), 0.0f);  // reset, not reduced by 360
  EXPECT_EQ(game().Score(ScoreType::Flip), 200);

  spin(doll, -19.0f, 19);  // 361 the other way: the second flip pays 400
  EXPECT_EQ(doll.TotalFlipCount, 2);
  EXPECT_EQ(game().Score(ScoreType::Flip), 600);
  EXPECT_FLOAT_EQ(GameData::doFlip.Get(), 2.0f);
}

TEST_F(DollFlipTest, NoFlipWhileASpineLimbIsTornButTheSpinKeepsAddingUp) {
  for (const char* torn : {"spine2", "spine3"}) {
    SCOPED_TRACE(torn);
    Doll& doll = floating();
    engine().destroy(doll.Limb(torn)->Joint());
    steps(2);
    ASSERT_TRUE(doll.IsTorn(torn));
    float start = doll.Rotation();
    spin(doll, 20.0f, 25);
    EXPECT_EQ(doll.TotalFlipCount, 0);
    EXPECT_FLOAT_EQ(doll.Rotation(), start + 500.0f);
    engine().destroy(&doll.gameObject());
    steps(1);
  }
}

TEST_F(DollFlipTest, MetresAddOneTwoHundredFiftiethOfTheSpeedEachStep) {
  Doll& doll = floating();
  for (int i = 0; i < 50; ++i) {
    bodyOf(doll, "spine1").setVelocity({6, 8});
    steps(1);
  }
  EXPECT_NEAR(doll.TotalMeters, 50 * 10.0f / 250.0f, 1e-3f);
}
