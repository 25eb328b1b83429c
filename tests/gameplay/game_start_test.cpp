// The start of a run: StartSimulation's order, what it counts, and the reset during a run.
#include "core/statistics_name.h"
#include "core/loading.h"
#include "game_fixture.h"
#include "hazards/spawner.h"

using namespace game_test;

TEST_F(GameTest, RecordingStartsBeforeTheDollTheDroppersAndTheVehicle) {
  Game::_vehicleName = "Cart";
  Game& g = open();
  auto& spells = g.gameObject().addComponent<FakeSpells>();
  // What the hazards see when the start-of-run event comes.
  struct AtDismount {
    bool recording = false, dollSimulating = false, vehicleDynamic = false;
    size_t spawned = 0;
    int raised = 0;
  } seen;
  g.StartDismount.add([&] {
    seen.recording = recorder().IsRecording();
    seen.dollSimulating = g.Doll()->IsSimulating;
    seen.vehicleDynamic = !g.Vehicle()->gameObject().getComponentInChildren<physics::Body>()->isKinematic();
    seen.spawned = g.Level()->Spawners[0]->gameObject().childCount();
    ++seen.raised;
  });
  int holdStrength = g.Doll()->HoldersBreakForce;
  g.StartSimulation(0.6f);

  EXPECT_TRUE(spells.checkSimulator);
  EXPECT_EQ(recorder().starts, 1);
  EXPECT_EQ(recorder().rate, 15);
  EXPECT_EQ(recorder().origin, 0);
  EXPECT_EQ(recorder().level, nullptr);
  // At the recording's start nothing of the run has moved yet...
  EXPECT_FALSE(recorder().atStart.dollSimulating);
  EXPECT_EQ(recorder().atStart.spawned, 0u);
  EXPECT_TRUE(recorder().atStart.vehicleKinematic);
  // ...and when the hazards hear of it, all of it has.
  EXPECT_EQ(seen.raised, 1);
  EXPECT_TRUE(seen.recording);
  EXPECT_TRUE(seen.dollSimulating);
  EXPECT_TRUE(seen.vehicleDynamic);
  EXPECT_EQ(seen.spawned, 1u);  // the dropper's first object exists at once
  EXPECT_EQ(g.Doll()->HoldersBreakForce, holdStrength + 30);
  EXPECT_EQ(Level::SpawnIds().size(), 1u);
  EXPECT_EQ(textOf("GameHud/Play"), "RESET");
  // The first dropped object joined the recording.
  EXPECT_EQ(recorder().added, std::vector<std::string>{"spawned0"});
}

TEST_F(GameTest, AStartCountsTheRunAndAResetGivesBackTheTrialsRun) {
  struct Case {
    GameMode mode;
    int countPlayReward;
    float wantDismounts;     // achievement counter after the start (and after the reset)
    int wantCurrent;         // runs since the last offer after the start
    int wantLeft;            // trial runs left after the start
    int wantLeftAfterReset;
  };
  const Case cases[] = {
      {GameMode::Normal, 2, 1, 1, 1, 2},
      {GameMode::Normal, 0, 1, 1, 0, 1},  // clamped at 0, still given back
      {GameMode::Editor, 2, 0, 0, 2, 2},
  };
  for (const Case& c : cases) {
    GameData::totalDismount.Set(0);
    GameData::totalDismountCurrent.Set(0);
    game_keys::CountPlayReward.Set(c.countPlayReward);
    Game& g = open();
    engine::Handle<Game> first(&g);
    GameData::mode = c.mode;
    App::UserData().SetStatistics(StatisticsName::StartsCount, 4);
    g.StartSimulation(1);
    EXPECT_FLOAT_EQ(GameData::totalDismount.Get(), c.wantDismounts);
    EXPECT_EQ(GameData::totalDismountCurrent.Get(), c.wantCurrent);
    EXPECT_EQ(game_keys::CountPlayReward.Get(), c.wantLeft);
    EXPECT_EQ(App::UserData().GetStatistics(StatisticsName::StartsCount), 5);

    // A click on the play button while running restarts the scene.
    engine().time().timeScale = 0.2f;
    ASSERT_TRUE(driver().click("GameHud/Play"));
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_TRUE(Loading::IsVisible());
    EXPECT_FLOAT_EQ(GameData::totalDismount.Get(), c.wantDismounts);  // the achievement keeps the run
    EXPECT_EQ(GameData::totalDismountCurrent.Get(), 0);
    EXPECT_EQ(game_keys::CountPlayReward.Get(), c.wantLeftAfterReset);
    EXPECT_EQ(App::UserData().GetStatistics(StatisticsName::StartsCount), 5);
    seconds(1.5);
    // The scene was built again: the first controller is gone and a new one runs (compared by
    // handle, as a new object may take the old one's address).
    EXPECT_FALSE(first);
    EXPECT_TRUE(Game::Instanse);
    GameData::mode = GameMode::Normal;
  }
}

TEST_F(GameTest, ACustomLevelCountsNoStart) {
  App::Init();
  App::CustomLevel() = std::make_shared<CustomLevel>("Mine");
  game_links::SetCustomLevelLoader([this](const CustomLevel& l, engine::GameObject&) {
    return &engine().createObject("Custom" + l.Name).addComponent<Level>();
  });
  GameData::mode = GameMode::Editor;
  Game& g = open();
  ASSERT_NE(g.Level(), nullptr);
  EXPECT_EQ(g.Level()->Name, "CustomMine");
  EXPECT_EQ(g.Goal(), nullptr);
  EXPECT_TRUE(shown("BackGenerator"));
  g.StartSimulation(1);
  EXPECT_EQ(recorder().level, App::CustomLevel().get());
  EXPECT_EQ(App::UserData().GetStatistics(StatisticsName::StartsCount), 0);
}
