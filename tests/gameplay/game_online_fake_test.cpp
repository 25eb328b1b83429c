// The run controller in the simulated online match: the opponent's set-up and start, the two
// score boxes, and the match's end with its result table.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <fmt/format.h>
#include <string>

#include "frontend/my_button.h"
#include "game_fixture.h"
#include "gameplay/camera_follow.h"
#include "gameplay/doll_part.h"
#include "gameplay/vehicle_part.h"
#include "physics/fixed_joint.h"
#include "ui/graphic.h"

namespace game_test {
namespace {

class GameOnlineFakeTest : public GameTest {
 protected:
  GameOnlineFakeTest() {
    GameData::mode = GameMode::OnlineFake;
    GameData::listNameLevel = {"Yard"};
    GameData::listNameDoll = {"Brute"};
    GameData::listNameVehicle = {"Cart"};
    GameData::nameDollFake = "Rival";
    GameData::nameDoll.Set("Ann");
    Game::SeedForTests = 11;
    Game::_vehicleName = "Cart";
  }
  ~GameOnlineFakeTest() override {
    Game::SeedForTests.reset();
    GameData::listNameLevel.clear();
    GameData::listNameDoll.clear();
    GameData::listNameVehicle.clear();
    GameData::nameDollFake = "DollFake";
  }
  Game& openMatch() { return open("Bare"); }
  // As each doll's physics step does while it rests: flag the rest and start one end check on it.
  engine::RoutineHandle rests(Doll& d) {
    d.IsEndSimulation = true;
    return d.startRoutine(game().EndFakeMode());
  }
  bool resultShown() { return shown("EndScreenFake"); }
  float localX(engine::Component* c) { return c->transform().localPosition().x; }
};

TEST_F(GameOnlineFakeTest, SetUpPutsTheOpponentBehindThePlayerWithItsOwnHud) {
  Game& g = openMatch();
  ASSERT_NE(g.DollFake(), nullptr);
  ASSERT_NE(g.VehicleFake(), nullptr);
  EXPECT_EQ(g.DollFake()->gameObject().name(), "DollFake");
  EXPECT_EQ(g.DollFake()->Name, "Brute");
  EXPECT_EQ(g.DollFake()->gameObject().parent(), &g.gameObject());
  EXPECT_EQ(g.VehicleFake()->gameObject().parent(), &g.gameObject());
  EXPECT_NE(g.VehicleFake(), g.Vehicle());
  // The random level of the list, not the one the player chose.
  ASSERT_NE(g.Level(), nullptr);
  EXPECT_EQ(g.Level()->Name, "Yard");
  // Both vehicles are the same template: the opponent's stands 20 units further left.
  EXPECT_FLOAT_EQ(localX(g.VehicleFake()), localX(g.Vehicle()) - 20);
  EXPECT_LT(localX(g.DollFake()), localX(g.Doll()) - 15);

  EXPECT_EQ(textOf("GameHud/MatchP1/Name"), "Ann");
  EXPECT_EQ(textOf("GameHud/MatchP2/Name"), "Rival");
  EXPECT_EQ(textOf("GameHud/MatchP1/Score"), "0");
  EXPECT_TRUE(shown("GameHud/MatchP1") && shown("GameHud/MatchP2") && shown("GameHud/PlayerIcon"));
  EXPECT_FALSE(resultShown());
  EXPECT_FALSE(shown("GameHud/GoalPanel/Banner"));
  // The props button is off and out of sight; the score panel was not slid in.
  auto* props = find("GameHud/Props")->getComponent<MyButton>();
  EXPECT_FALSE(props->IsEnabled());
  EXPECT_LT(find("GameHud/Props")->transform().localPosition().y,
            find("GameHud/Vehicle")->transform().localPosition().y - 100);  // the same row in the layout

  // The camera buttons follow one doll each.
  ASSERT_TRUE(driver().click("GameHud/MatchP2/Camera"));
  frames(2);
  EXPECT_EQ(g.CameraFollow()->Target(), &g.DollFake()->TransformToFollow->transform());
  ASSERT_TRUE(driver().click("GameHud/MatchP1/Camera"));
  frames(2);
  EXPECT_EQ(g.CameraFollow()->Target(), &g.Doll()->TransformToFollow->transform());
}

TEST_F(GameOnlineFakeTest, AnEmptyPlayerNameShowsNoName) {
  GameData::nameDoll.Set("");
  openMatch();
  EXPECT_EQ(textOf("GameHud/MatchP1/Name"), "No name");
}

TEST_F(GameOnlineFakeTest, TheOpponentSetsOffOneToTwoAndAHalfSecondsAfterThePlayersDollFirstMoves) {
  Game& g = openMatch();
  Doll& opponent = *g.DollFake();
  const int holdBefore = opponent.HoldersBreakForce;
  g.StartSimulation(1);
  EXPECT_FALSE(shown("GameHud/Play"));
  EXPECT_FALSE(shown("GameHud/PowerBar"));
  gameSeconds(3);
  EXPECT_FALSE(opponent.IsSimulating);  // the player's doll has not moved yet

  dollMoves();
  gameSeconds(0.9);
  EXPECT_FALSE(opponent.IsSimulating);
  dollMoves();  // a second start before the opponent's waits anew
  gameSeconds(0.95);
  EXPECT_FALSE(opponent.IsSimulating);
  EXPECT_FALSE(g.isStartSimulateFakeDoll);
  gameSeconds(1.6);
  EXPECT_TRUE(opponent.IsSimulating);
  EXPECT_TRUE(g.isStartSimulateFakeDoll);
  // Full power on its vehicle, which joins its grip strength before the grip is made.
  EXPECT_EQ(opponent.HoldersBreakForce, holdBefore + 30);
  auto* frame = g.VehicleFake()->gameObject().getComponentInChildren<physics::Body>();
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->isKinematic());
  for (const auto& j : opponent.HolderJoints())
    if (j) {
      EXPECT_FLOAT_EQ(j->breakForce(), static_cast<float>(holdBefore + 30));
    }

  // Once started, a later movement start changes nothing.
  dollMoves();
  EXPECT_TRUE(g.isStartSimulateFakeDoll);
}

TEST_F(GameOnlineFakeTest, ScoresLandInTheirDollsFieldsAndBoxes) {
  Game& g = openMatch();
  Doll& player = *g.Doll();
  Doll& opponent = *g.DollFake();
  player.IsSimulating = opponent.IsSimulating = true;  // scoring counts only while the dolls run
  // A hard hit scores damage and breaks a bone; a tear scores on the panel only.
  DollPart& head = *player.Limb("head");
  const float m = head.DamageMultiplier();
  const int hard = static_cast<int>(std::ceil(101 * m));
  player.PartOnHit(head, hard);
  player.PartOnHit(*player.Limb("armRU"), 5);
  opponent.PartOnHit(*opponent.Limb("legLU"), 7);
  const int panelBefore = g.ScorePanel()->Score();
  player.PartOnTear(*player.Limb("legRL"));
  frames(2);

  EXPECT_FLOAT_EQ(g.GetDamageScoreDoll(), static_cast<float>(hard + 5));
  EXPECT_FLOAT_EQ(g.GetBoneBreakingDoll(), static_cast<float>(hard * 2));
  EXPECT_FLOAT_EQ(g.GetDamageScoreDollFake(), 7);
  EXPECT_GT(g.ScorePanel()->Score(), panelBefore);  // the torn limb, on the panel only
  // While the dolls run off the ground their air time scores too, into its own field.
  EXPECT_GT(g.GetAirTimeScoreDollFake(), 0);
  for (Doll* d : {&player, &opponent}) {
    const bool p1 = d == &player;
    const float fields = d->damageScoreFake + d->airScoreFake + d->flipScoreFake + d->bonebreakScoreFake + d->vehiclebreakScoreFake;
    EXPECT_FLOAT_EQ(p1 ? g.GetTotalScoreDoll() : g.GetTotalScoreDollFake(), fields);
    EXPECT_FLOAT_EQ(p1 ? g.totalScoreDoll : g.totalScoreDollFake, fields);  // every report reached its box
    EXPECT_EQ(textOf(p1 ? "GameHud/MatchP1/Score" : "GameHud/MatchP2/Score"), fmt::format("{}", fields));
  }
}

TEST_F(GameOnlineFakeTest, VehicleBreakingReadsZeroWithoutAVehicle) {
  Game& g = openMatch();
  g.Vehicle()->scoreVehiclePartBreak = 40;
  g.VehicleFake()->scoreVehiclePartBreak = 12;
  EXPECT_FLOAT_EQ(g.GetVehicleBreakingDoll(), 40);
  EXPECT_FLOAT_EQ(g.GetVehicleBreakingDollFake(), 12);
  engine().destroy(&g.VehicleFake()->gameObject());
  EXPECT_FLOAT_EQ(g.GetVehicleBreakingDollFake(), 0);
  frames(2);
  EXPECT_FLOAT_EQ(g.GetVehicleBreakingDollFake(), 0);
}

TEST_F(GameOnlineFakeTest, TheMatchEndsOnceBothDollsHaveRestedFiveSeconds) {
  Game& g = openMatch();
  g.StartSimulation(1);
  const int coins = App::UserData().Coins().Value();
  Doll& player = *g.Doll();
  Doll& opponent = *g.DollFake();

  // Only one resting: no result.
  rests(player);
  opponent.IsEndSimulation = false;
  gameSeconds(6);
  EXPECT_FALSE(resultShown());
  EXPECT_FALSE(g.IsEndFakeMode);

  rests(player);
  rests(opponent);
  gameSeconds(4.9);
  EXPECT_FALSE(resultShown());
  gameSeconds(0.2);
  EXPECT_TRUE(resultShown());
  EXPECT_TRUE(g.IsEndFakeMode);
  for (const char* hidden : {"GameHud/MatchP1", "GameHud/MatchP2", "GameHud/PlayerIcon", "GameHud/Pause"})
    EXPECT_FALSE(shown(hidden)) << hidden;
  // The recording nothing would take is stopped.
  EXPECT_EQ(recorder().stops, 1);
  EXPECT_FALSE(recorder().IsRecording());

  // Nothing of a run's end: no countdown, results screen, coins, record or progress.
  rests(player);
  gameSeconds(6);
  EXPECT_FALSE(g.IsCompleted());
  EXPECT_FALSE(g.IsCountingDown());
  EXPECT_FALSE(shown("EndScreen"));
  EXPECT_EQ(App::UserData().Coins().Value(), coins);
  EXPECT_EQ(App::UserData().GetLevelProgess("Yard"), 0);
  EXPECT_FALSE(App::ReplayData().has_value());
  EXPECT_EQ(recorder().stops, 1);
}

TEST_F(GameOnlineFakeTest, ADollThatStirsCanEndTheMatchThroughAnEarlierRestsCheck) {
  Game& g = openMatch();
  Doll& player = *g.Doll();
  Doll& opponent = *g.DollFake();
  rests(opponent);
  rests(player);             // its first resting step
  gameSeconds(0.02);
  auto last = rests(player);  // its next
  gameSeconds(1);
  player.IsEndSimulation = false;  // a stir stops only the check started last
  player.stopRoutine(last);
  gameSeconds(2);
  rests(player);  // rests again, 3 s after the first rest
  gameSeconds(2.1);
  EXPECT_TRUE(resultShown());  // about 2 s after the last rest began
}

TEST_F(GameOnlineFakeTest, TheOpponentsRestsCountThoughNothingListensToItsMovement) {
  Game& g = openMatch();
  g.StartSimulation(1);
  dollMoves();
  gameSeconds(2.6);
  Doll& opponent = *g.DollFake();
  ASSERT_TRUE(opponent.IsSimulating);
  ASSERT_TRUE(opponent.MoveStart.empty());
  auto* spine = opponent.Limb("spine1")->gameObject().getComponent<physics::Body>();
  spine->setVelocity({0, 0});
  frames(3);  // at rest
  EXPECT_FALSE(opponent.isStartDismount);
  for (int i = 0; i < 4; ++i) {
    spine->setVelocity({8, 0});  // moving again: its first movement start
    frames(1);
  }
  EXPECT_TRUE(opponent.isStartDismount);
}

TEST_F(GameOnlineFakeTest, AScoreReportAfterTheSceneEndsReachesNothing) {
  Game& g = openMatch();
  std::function<void(float)> playerReport = g.Doll()->OnActionTotalScore;
  std::function<void(float)> opponentReport = g.DollFake()->OnActionTotalScore;
  ASSERT_TRUE(playerReport && opponentReport);
  engine().loadScene("Game");
  frames(2);
  playerReport(50);
  opponentReport(50);
  EXPECT_FLOAT_EQ(game().totalScoreDoll, 0);
  EXPECT_FLOAT_EQ(game().totalScoreDollFake, 0);
}

TEST_F(GameOnlineFakeTest, OtherModesShowNoMatchHud) {
  GameData::mode = GameMode::Normal;
  Game& g = open();
  EXPECT_EQ(g.DollFake(), nullptr);
  for (const char* hidden : {"GameHud/MatchP1", "GameHud/MatchP2", "GameHud/PlayerIcon", "EndScreenFake"})
    EXPECT_FALSE(shown(hidden)) << hidden;
}

}  // namespace
}  // namespace game_test
