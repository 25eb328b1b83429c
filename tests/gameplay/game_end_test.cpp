// The end of a run: the 3-2-1 countdown and what cancels it, the mystery-spell hand-off, and the
// completion: record and fireworks, goal check, results screen, statistics, run record, progress,
// the prompts that may follow.
#include "core/statistics_name.h"
#include "screens/end_screen.h"
#include "frontend/text_fly.h"
#include "game_fixture.h"
#include "core/goal.h"
#include "core/particle_element.h"
#include "core/particles_manager.h"
#include "services/brevak_bridge.h"

using namespace game_test;

namespace {

// Index of the first goal of the list that counts in one run (or over runs).
int goalIndex(bool inOneDismount) {
  const auto& goals = App::Goals();
  for (size_t i = 0; i < goals.size(); ++i)
    if (goals[i].InOneDismount() == inOneDismount) return static_cast<int>(i);
  return -1;
}

}  // namespace

class GameEndTest : public GameTest {
 protected:
  // The doll rests; the run completes 3 s later and the results are up a moment after.
  void completeRun() {
    dollRests();
    gameSeconds(3.05);
  }
  // A started run: the fixture's loose limbs drop and settle, which may rest the doll by itself;
  // then the countdown runs out.
  void completeStartedRun() {
    gameSeconds(2.5);
    if (!game().IsCountingDown() && !game().IsCompleted()) dollRests();
    for (int i = 0; i < 600 && !resultsUp(); ++i) frames(1);
  }
  bool resultsUp() {
    auto* screen = engine().findComponent<EndScreen>();
    return screen && screen->gameObject().activeInHierarchy();
  }
  std::string countText() { return textOf("GameHudTop/EndCount"); }
  bool countShown() { return shown("GameHudTop/EndCount"); }
};

TEST_F(GameEndTest, TheCountdownTicksEveryThreeQuartersOfASecondThenCompletes) {
  Game& g = open();
  const double t0 = engine().time().time;
  dollRests();
  // Frames of 1/60 s: the last frame before a moment, and the first one at or after it.
  auto before = [&](double t) {
    while (engine().time().time + 1.0 / 60 < t0 + t - 1e-6) frames(1);
  };
  auto after = [&](double t) {
    while (engine().time().time < t0 + t - 1e-6) frames(1);
  };
  before(0.75);
  EXPECT_FALSE(countShown());
  after(0.75);
  EXPECT_TRUE(countShown());
  EXPECT_EQ(countText(), "3");
  before(1.5);
  EXPECT_EQ(countText(), "3");
  after(1.5);
  EXPECT_EQ(countText(), "2");
  before(2.25);
  EXPECT_EQ(countText(), "2");
  EXPECT_FALSE(g.IsCompleted());
  after(2.25);
  EXPECT_EQ(countText(), "1");
  EXPECT_TRUE(g.IsCompleted());  // no more score from here on
  EXPECT_TRUE(g.ScorePanel()->IsDisabled);
  before(3.0);
  EXPECT_FALSE(resultsUp());
  after(3.0);
  EXPECT_TRUE(resultsUp());
  EXPECT_EQ(countText(), "DISMOUNT COMPLETED");
}

TEST_F(GameEndTest, AMovementStartCancelsTheCountdownAndTheNextRestCountsFromThree) {
  Game& g = open();
  dollRests();
  gameSeconds(1.6);
  EXPECT_EQ(countText(), "2");
  dollMoves();
  EXPECT_FALSE(countShown());
  EXPECT_FALSE(g.IsCountingDown());
  gameSeconds(3);
  EXPECT_FALSE(g.IsCompleted());
  EXPECT_FALSE(countShown());

  const double t1 = engine().time().time;
  dollRests();
  while (engine().time().time + 1.0 / 60 < t1 + 0.75 - 1e-6) frames(1);
  EXPECT_FALSE(countShown());
  frames(1);
  EXPECT_EQ(countText(), "3");
  while (engine().time().time + 1.0 / 60 < t1 + 3.0 - 1e-6) frames(1);
  EXPECT_FALSE(resultsUp());
  frames(1);
  EXPECT_TRUE(resultsUp());
  // Once completed, the doll's movement no longer matters.
  dollMoves();
  dollRests();
  gameSeconds(4);
  EXPECT_TRUE(g.IsCompleted());
}

// The mystery-spell panel may take a rest instead of the countdown: every N completed runs, never
// for N of 0 or less; closing it on a resting doll counts down again.
TEST_F(GameEndTest, TheMysteryPanelTakesTheRestEveryNthRun) {
  struct Case {
    int threshold, counter;
    bool opens;
  };
  const Case cases[] = {{0, 0, false}, {0, 7, false}, {-1, 3, false}, {3, 2, false}, {3, 3, true}, {3, 9, true}};
  // The services hub keeps the remote threshold; it lives across the scenes.
  engine().createObject("Services").addComponent<BrevakBridge>();
  for (const Case& c : cases) {
    Game& g = open();
    auto& spells = g.gameObject().addComponent<FakeSpells>();
    BrevakBridge::instance->SetNumberShowSpell(c.threshold);
    game_keys::CountForShowMysterSpell.Set(c.counter);
    dollRests();
    gameSeconds(0.8);
    EXPECT_EQ(spells.opened, c.opens ? 1 : 0) << c.threshold << " " << c.counter;
    if (!c.opens) {
      gameSeconds(2.3);
      EXPECT_TRUE(g.IsCompleted());
      EXPECT_EQ(game_keys::CountForShowMysterSpell.Get(), c.counter + 1);
      continue;
    }
    EXPECT_FLOAT_EQ(spells.timeScale, 1);  // to give back when the panel closes
    EXPECT_FLOAT_EQ(timeScale(), 0);
    EXPECT_EQ(game_keys::CountForShowMysterSpell.Get(), 0);
    EXPECT_FALSE(countShown());
    EXPECT_FALSE(g.IsCountingDown());
    // The player skips the spell: the panel closes, the game runs again, the doll still rests.
    spells.panelOpen = false;
    engine().time().timeScale = 1;
    g.MysteryPanelClosed();
    EXPECT_TRUE(g.IsCountingDown());
    gameSeconds(3.05);
    EXPECT_TRUE(g.IsCompleted());
    EXPECT_EQ(game_keys::CountForShowMysterSpell.Get(), 1);
  }
}

TEST_F(GameEndTest, TheMysteryPanelClosingOnAMovingDollWaitsForTheNextRest) {
  Game& g = open();
  g.MysteryPanelClosed();  // before any rest: nothing
  EXPECT_FALSE(g.IsCountingDown());
  dollRests();
  dollMoves();
  g.MysteryPanelClosed();
  EXPECT_FALSE(g.IsCountingDown());
}

// What the completion does, by level kind, goal and record.
TEST_F(GameEndTest, CompletionTables) {
  struct Case {
    const char* what;
    bool custom;
    int goal;            // index into the goal list; -1 none
    float progress;      // of the goal, before the run ends
    int storedRecord;
    int runScore;
    // Expected:
    int goalIndexAfter;
    float progressAfter;  // as stored
    bool record;
  };
  App::Init();
  const int once = goalIndex(true), over = goalIndex(false);
  ASSERT_GE(once, 0);
  ASSERT_GE(over, 0);
  const float onceAmount = static_cast<float>(App::Goals()[static_cast<size_t>(once)].Amount());
  const float overAmount = static_cast<float>(App::Goals()[static_cast<size_t>(over)].Amount());
  const Case cases[] = {
      {"goal done in one run", false, once, onceAmount, 0, 300, once + 1, 0, true},
      {"one-run goal missed", false, once, onceAmount - 1, 0, 300, once, 0, true},
      {"goal done over runs", false, over, overAmount + 5, 0, 300, over + 1, 0, true},
      {"cumulative goal missed keeps its progress", false, over, overAmount - 1, 0, 300, over, overAmount - 1, true},
      {"no record", false, over, 2, 5000, 300, over, 2, false},
      {"equal to the record", false, over, 2, 300, 300, over, 2, false},
      {"custom level", true, over, 2, 0, 300, over, 2, true},
  };
  for (const Case& c : cases) {
    App::CustomLevel().reset();
    GameData::mode = GameMode::Normal;
    if (c.custom) {
      App::CustomLevel() = std::make_shared<CustomLevel>("Mine");
      App::CurrentLevelName() = "Custom";
      GameData::mode = GameMode::Editor;
      game_links::SetCustomLevelLoader([this](const CustomLevel& l, engine::GameObject&) {
        return &engine().createObject("Custom" + l.Name).addComponent<Level>();
      });
    }
    App::UserData().GoalIndex().SetAndSave(c.goal);
    App::UserData().GoalValue().SetAndSave(0);
    std::string levelKey = c.custom ? "CustomMine" : "Yard";
    App::UserData().SetAndSaveLevelRecord(levelKey, c.storedRecord);
    App::UserData().SetStatistics(StatisticsName::BestScore, 0);
    Game& g = open(c.custom ? "Custom" : "Yard");
    App::UserData().GoalValue().Set(c.progress);  // the run's progress, in memory
    g.ScorePanel()->AddScore(c.runScore, ScoreType::Regular);
    const int coinsBefore = App::UserData().Coins().Value();
    completeRun();
    ASSERT_TRUE(resultsUp()) << c.what;
    // The run's coins, and a completed goal's reward on top.
    const EndScreen* results = engine().findComponent<EndScreen>();
    ASSERT_NE(results, nullptr);
    const int reward = c.goalIndexAfter != c.goal ? App::Goals()[static_cast<size_t>(c.goal)].Reward() : 0;
    EXPECT_EQ(App::UserData().Coins().Value(), coinsBefore + results->getGold + reward) << c.what;
    EXPECT_EQ(App::UserData().Coins().GetFromFile(), coinsBefore + results->getGold + reward) << c.what;
    EXPECT_EQ(countText(), c.record ? "LEVEL RECORD" : "DISMOUNT COMPLETED") << c.what;
    EXPECT_EQ(App::UserData().GetLevelRecord(levelKey), c.record ? c.runScore : c.storedRecord) << c.what;
    EXPECT_EQ(App::UserData().GoalIndex().Value(), c.goalIndexAfter) << c.what;
    EXPECT_FLOAT_EQ(App::UserData().GoalValue().GetFromFile(), c.custom ? 0 : c.progressAfter) << c.what;
    // Statistics come only from built-in levels.
    EXPECT_EQ(App::UserData().GetStatistics(StatisticsName::BestScore), c.custom ? 0 : c.runScore) << c.what;
    // Fireworks go up for a record, until the scene ends.
    ParticleElement* fireworks = ParticlesManager::Get("FireWorks");
    ASSERT_NE(fireworks, nullptr);
    gameSeconds(1.6);
    EXPECT_EQ(fireworks->LastCount() > 0, c.record) << c.what;
    // The replay button comes with the results in this mode.
    gameSeconds(1.0);
    EXPECT_TRUE(shown("GameHudTop/Replay")) << c.what;
    GameData::mode = GameMode::Normal;
    game_links::SetCustomLevelLoader(nullptr);
  }
}

TEST_F(GameEndTest, TheSimulatedMatchShowsNoReplayButton) {
  Game& g = open();
  GameData::mode = GameMode::OnlineFake;
  dollRests();  // no countdown from a rest in the match
  gameSeconds(3.1);
  EXPECT_FALSE(g.IsCompleted());
  g.StartEndCountDown();
  gameSeconds(5);
  EXPECT_TRUE(g.IsCompleted());
  EXPECT_FALSE(shown("GameHudTop/Replay"));
}

TEST_F(GameEndTest, LevelProgressRisesByAQuarterAndTheFlyingTextComesOncePastNinetyNine) {
  struct Case {
    int before, after;
    bool flies;
  };
  for (const Case& c : {Case{0, 25, false}, Case{50, 75, false}, Case{75, 100, true}, Case{99, 124, true},
                        Case{100, 100, false}}) {
    App::Init();
    App::UserData().SetAndSaveLevelProgress("Yard", c.before);
    open();
    completeRun();
    EXPECT_EQ(App::UserData().GetLevelProgess("Yard"), c.after) << c.before;
    EXPECT_EQ(!engine().findComponents<TextFly>().empty(), c.flies) << c.before;
  }
}

TEST_F(GameEndTest, TheRunRecordHoldsTheRunAndTheRecording) {
  Game::_dollName = "Brute";
  Game::_vehicleName = "Cart";
  Game::_propNames = std::vector<std::string>{"Block", ""};
  Game& g = open();
  g.StartSimulation(0.8f);
  g.ScorePanel()->AddScore(1234, ScoreType::Air);
  int pose = Game::_poseIndex;
  Level::SpawnList spawned = Level::SpawnIds();
  ASSERT_EQ(spawned.size(), 1u);
  completeStartedRun();
  ASSERT_TRUE(App::ReplayData().has_value());
  const DismountData& d = *App::ReplayData();
  EXPECT_EQ(d.DollName, "Brute");
  EXPECT_EQ(d.LevelName, "Yard");
  EXPECT_EQ(d.PoseIndex, pose);
  EXPECT_EQ(d.VehicleName, "Cart");
  EXPECT_EQ(d.PropNames, (std::vector<std::string>{"Block", ""}));
  EXPECT_EQ(d.Score, 1234);
  ASSERT_TRUE(d.SpawnedIds.has_value());
  EXPECT_EQ(*d.SpawnedIds, spawned);
  EXPECT_GT(d.Time.ticks, 0);
  EXPECT_EQ(App::Replay(), recorder().replay);
  EXPECT_FALSE(recorder().IsRecording());

  // A level without droppers stores no spawn data; without a recorder there is no recording.
  Game::Clear();
  Game& bare = open("Bare", false);
  bare.StartSimulation(0.5f);
  completeStartedRun();
  ASSERT_TRUE(App::ReplayData().has_value());
  EXPECT_FALSE(App::ReplayData()->SpawnedIds.has_value());
  EXPECT_EQ(App::ReplayData()->LevelName, "Bare");
  EXPECT_EQ(App::Replay(), nullptr);
}

TEST_F(GameEndTest, StatisticsAreWrittenOncePerCompletedRun) {
  Game::_vehicleName = "Cart";
  App::Init();
  UserData& user = App::UserData();
  user.SetStatistics(StatisticsName::BestScore, 1000);
  user.SetStatistics(StatisticsName::MaxFlipsCount, 1);
  user.SetStatistics(StatisticsName::MaxBrokenBones, 9);
  user.SetStatistics(StatisticsName::BrokenArms, 5);
  Game& g = open();
  Doll& d = *g.Doll();
  d.TotalBoneBreaksCount = 4;
  d.BrokenBones = {{"armLU", 2}, {"head", 1}, {"spine2", 1}, {"footR", 3}, {"tail", 7}};
  d.TotalFlipCount = 2;
  d.TotalAirTime = 2.5f;  // rounds to 2
  d.TearedParts = {"armLL", "legRL"};
  g.ScorePanel()->AddScore(500, ScoreType::Regular);
  completeRun();

  struct Want {
    StatisticsName name;
    int value;
  };
  const Want wants[] = {
      {StatisticsName::BestScore, 1000},  {StatisticsName::BrokenBones, 4},   {StatisticsName::MaxBrokenBones, 9},
      {StatisticsName::BrokenArms, 7},    {StatisticsName::BrokenHead, 1},    {StatisticsName::BrokenSpine, 1},
      {StatisticsName::BrokenLegs, 3},    {StatisticsName::FlipsCount, 2},    {StatisticsName::MaxFlipsCount, 2},
      {StatisticsName::AirTime, 2},       {StatisticsName::MaxAirTime, 2},    {StatisticsName::TotalDismemberments, 2},
      {StatisticsName::BrokenVehicleParts, 0},
  };
  auto check = [&](const char* when) {
    for (const Want& w : wants) EXPECT_EQ(user.GetStatistics(w.name), w.value) << ToString(w.name) << " " << when;
  };
  check("after the run");
  // The doll twitching after the completion writes nothing more.
  dollMoves();
  dollRests();
  gameSeconds(4);
  check("after a later rest");
}

TEST_F(GameEndTest, TheRatePromptComesEveryFifthRunUntilRatedAndTheTicketOfferFollows) {
  struct Case {
    int rated, countBefore;
    bool rate;
    int inEvent, tickets;
    bool ticketInGame;
    bool ticket;
  };
  const Case cases[] = {
      {0, 3, false, 0, 0, false, false}, {0, 4, true, 0, 0, false, false}, {1, 4, false, 0, 0, false, false},
      {0, 0, false, 1, 7, false, true},  {0, 0, false, 1, 8, false, false}, {0, 0, false, 1, 0, true, false},
      {0, 4, true, 1, 0, false, false},  // the prompt first; the offer only once it is closed
  };
  for (const Case& c : cases) {
    Game& g = open();
    game_keys::RateTheGame.Set(c.rated);
    game_keys::PlayCountForRate.Set(c.countBefore);
    GameData::inEventSpin.Set(c.inEvent);
    App::UserData().Ticket().Set(c.tickets);
    g.IsGetTicketInGame = c.ticketInGame;
    g.CheckShowRate();
    EXPECT_EQ(shown("GameHudTop/Rate"), c.rate);
    EXPECT_EQ(shown("GameHudTop/Ticket"), c.ticket);
    EXPECT_EQ(game_keys::PlayCountForRate.Get(), c.rate ? 0 : (c.rated ? c.countBefore : c.countBefore + 1));
    if (c.rate) {
      ASSERT_TRUE(driver().click("GameHudTop/Rate/Window/Later"));
      EXPECT_FALSE(shown("GameHudTop/Rate"));
      EXPECT_EQ(shown("GameHudTop/Ticket"), c.inEvent == 1);
    }
  }
}
