#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "frontend/dynamic_text.h"
#include "screens/end_screen.h"
#include "frontend/indicator.h"
#include "core/loading.h"
#include "frontend/windows_fixture.h"
#include "gameplay/doll.h"
#include "core/goal.h"
#include "gameplay/run_hooks.h"
#include "support/stand_in_run.h"
#include "gameplay/score_panel.h"
#include "gameplay/vehicle.h"
#include "prefs/process_store.h"
#include "ui/canvas_group.h"

namespace windows_test {
namespace {

// The run controller as the results screen sees it: the score panel of the run.
using FakeRun = testing_support::StandInRun;

// Each call seeds its own generator, so equal seeds give equal draws. The default trial has offer
// 0, which leaves its 2 and 500 unused.
int coins(int score, bool custom = false, GameMode mode = GameMode::Normal, TrialCoins trial = {0, 2, 500},
          uint32_t seed = 7) {
  engine::Random random(seed);
  return EndScreen::CoinReward(score, custom, mode, trial, random);
}

// The base is score * 0.03 on a built-in level and score * 0.005 on a custom one, rounded and then
// doubled. 17 points give 0.51, so 1, paid as 2; 16 give 0.48 and pay nothing. Halves go to the
// even number: 150 points give 4.5, so 4, paid as 8, while 250 give 7.5, so 8, paid as 16.
TEST(EndScreenCoins, TheScorePaysThreeHundredthsOnABuiltInLevelAndAFiveHundredthOnACustomOne) {
  struct Case {
    int score;
    bool custom;
    int paid;
  } cases[] = {
      {0, false, 0},   {16, false, 0},   {17, false, 2},  {50, false, 4},      {150, false, 8},
      {250, false, 16}, {150, true, 2},  {250, true, 2},  {399967, false, 23998},  // 11999 is under the cap
      {2399800, true, 23998},
  };
  for (const Case& c : cases) EXPECT_EQ(coins(c.score, c.custom), c.paid) << c.score << (c.custom ? " custom" : "");
}

// A base of 12000 or more is replaced by a draw from 12000 to 14999, so the doubled payment lies
// between 24000 and 29998. 400000 * 0.03 and 2400000 * 0.005 both land exactly on 12000; the score
// of 2000000000 shows that a huge one stays in the same range.
TEST(EndScreenCoins, FromTwelveThousandCoinsTheAmountIsDrawnThenDoubled) {
  std::set<int> seen;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    for (int score : {400000, 2000000000}) {
      int paid = coins(score, false, GameMode::Normal, {0, 2, 500}, seed);
      EXPECT_GE(paid, 24000);
      EXPECT_LE(paid, 29998);
      EXPECT_EQ(paid % 2, 0);
      seen.insert(paid);
    }
    int custom = coins(2400000, true, GameMode::Normal, {0, 2, 500}, seed);
    EXPECT_GE(custom, 24000);
    EXPECT_LE(custom, 29998);
  }
  EXPECT_GT(seen.size(), 100u);  // drawn, not fixed
  // The same draw with the MultiCoin offer at 3 pays three times as much.
  EXPECT_EQ(coins(400000, false, GameMode::Normal, {3, 3, 0}, 42), 3 * coins(400000, false, GameMode::Normal, {0, 2, 500}, 42));
}

// Each case scores 150, a base of 4 on a built-in level and 1 on a custom one. PlusCoin adds
// before the doubling, (4 + 500) * 2 = 1008; MultiCoin multiplies, 4 * 2 * 3 = 24. In test play,
// in the simulated match and on a custom level the offer is ignored and the plain amount is paid.
TEST(EndScreenCoins, TheTrialOfferCountsOnlyOnNormalBuiltInRuns) {
  struct Case {
    const char* what;
    bool custom;
    GameMode mode;
    TrialCoins trial;
    int paid;
  } cases[] = {
      {"PlusCoin 500", false, GameMode::Normal, {4, 2, 500}, 1008},
      {"PlusCoin in the editor's test play", false, GameMode::Editor, {4, 2, 500}, 8},
      {"PlusCoin in the simulated match", false, GameMode::OnlineFake, {4, 2, 500}, 8},
      {"PlusCoin on a custom level", true, GameMode::Normal, {4, 2, 500}, 2},
      {"MultiCoin 3", false, GameMode::Normal, {3, 3, 500}, 24},
      {"MultiCoin ended (hsCoin 1)", false, GameMode::Normal, {3, 1, 500}, 8},
      {"another offer", false, GameMode::Normal, {5, 3, 500}, 8},
      {"no offer", false, GameMode::Normal, {0, 3, 500}, 8},
  };
  for (const Case& c : cases) EXPECT_EQ(coins(150, c.custom, c.mode, c.trial), c.paid) << c.what;
}

// The plain payment of 8 times INT_MAX would overflow an int, and so would adding INT_MAX to the
// base of 4; both stop at INT_MAX. A negative factor is not clamped: 8 * -5 = -40.
TEST(EndScreenCoins, HugeOffersSaturateInsteadOfWrapping) {
  EXPECT_EQ(coins(150, false, GameMode::Normal, {3, INT_MAX, 0}), INT_MAX);
  EXPECT_EQ(coins(150, false, GameMode::Normal, {4, 2, INT_MAX}), INT_MAX);
  EXPECT_EQ(coins(150, false, GameMode::Normal, {3, -5, 0}), -40);  // a damaged stored value is the offer's problem
}

class EndScreenTest : public WindowsTest {
 protected:
  // Also called in the middle of tests to start over, so it reassigns the fixture's four pointers;
  // widget pointers taken earlier belong to the previous screen.
  void SetUp() override {
    WindowsTest::SetUp();
    engine::GameObject& run = engine().createObject("Run");
    fake_ = &run.addComponent<FakeRun>();
    GameHooks::Install(fake_);
    engine::GameObject& panelObject = engine().createObject("ScorePanel", &run);
    panel_ = &panelObject.addComponent<ScorePanel>();
    fake_->panel = panel_;
    screen_ = layout(end_screen_tuning::kTemplate)->getComponent<EndScreen>();
    ASSERT_NE(screen_, nullptr);
    doll_ = engine().instantiate("DollsRuvo/Stickman", &run)->getComponent<Doll>();
    ASSERT_NE(doll_, nullptr);
  }
  // The hooks and the two callbacks are static and would outlast the test: the hooks still point
  // to the fake run, and the callbacks may capture a test's local variables.
  void TearDown() override {
    GameHooks::Install(nullptr);
    EndScreen::ClearRunSelection = {};
    EndScreen::SetToolsVisibility = {};
    WindowsTest::TearDown();
  }
  void score(std::initializer_list<std::pair<ScoreType, int>> amounts) {
    for (auto [type, amount] : amounts) panel_->AddScore(amount, type);
  }
  // Passes the panel's scores as they stand, so score() has to come first.
  void show(Vehicle* vehicle, const Goal* goal, bool completed, const Goal* next, bool custom) {
    screen_->Show(doll_, vehicle, panel_->Scores(), goal, completed, next, custom);
  }
  // A missing text reads as a marker, so a comparison fails with a message instead of crashing.
  std::string text(ui::Text* t) { return t ? t->text : "<none>"; }
  bool shown(ui::Text* t) { return t && t->gameObject().activeInHierarchy(); }
  bool shown(const engine::Handle<ui::Button>& b) { return b && b->gameObject().activeInHierarchy(); }

  FakeRun* fake_ = nullptr;
  ScorePanel* panel_ = nullptr;
  EndScreen* screen_ = nullptr;
  Doll* doll_ = nullptr;
};

// 150 points round from 4.5 to 4 and double to 8, so 100 coins become 108, in memory and in the
// store.
TEST_F(EndScreenTest, ShowPaysTheRunsCoinsIntoTheWallet) {
  user().Coins().SetAndSave(100);
  score({{ScoreType::Regular, 100}, {ScoreType::Air, 50}});  // 150 points
  EXPECT_FALSE(screen_->gameObject().activeSelf());
  show(nullptr, nullptr, false, nullptr, false);
  EXPECT_TRUE(screen_->gameObject().activeSelf());
  EXPECT_EQ(screen_->getGold, 8);
  EXPECT_EQ(user().Coins().Value(), 108);
  EXPECT_EQ(storedCoins(), 108);
  EXPECT_EQ(text(screen_->_statsTexts.Coins()), "8");
}

// The offer comes from the preferences here, not from an argument: (4 + 500) * 2 = 1008.
TEST_F(EndScreenTest, ARunningTrialOfferChangesWhatTheRunPays) {
  prefs::store().setInt("CurrentReward", 4);
  prefs::store().setInt("plusCoin", 500);
  user().Coins().SetAndSave(0);
  score({{ScoreType::Regular, 150}});
  show(nullptr, nullptr, false, nullptr, false);
  EXPECT_EQ(user().Coins().Value(), 1008);
}

// The dismemberment row depends on the doll being able to tear, the vehicle row on a vehicle being
// passed. The second case has neither, and both the label and the amount of each row must go away.
TEST_F(EndScreenTest, TheStatisticsShowEachScoreWithItsCount) {
  Vehicle* kart = engine().instantiate("VehiclesRuvo/GoKart", engine().find("Run"))->getComponent<Vehicle>();
  ASSERT_NE(kart, nullptr);
  struct Case {
    const char* what;
    bool canTear;
    Vehicle* vehicle;
  } cases[] = {{"a doll that tears, on a kart", true, kart}, {"a doll that cannot tear, on foot", false, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doll_->TotalAirTime = 2.5f;  // rounds half to even: 2
    doll_->TotalFlipCount = 1;
    doll_->TotalBoneBreaksCount = 3;
    doll_->TearedParts = {"armLL", "legRL"};
    doll_->TearBloodTemplate = c.canTear ? "Effects/TearBlood" : "";
    score({{ScoreType::Regular, 1200}, {ScoreType::Air, 300}, {ScoreType::Flip, 200}, {ScoreType::BoneBreak, 450},
           {ScoreType::Dismembered, 100}, {ScoreType::VehicleBreak, 60}});
    show(c.vehicle, nullptr, false, nullptr, false);
    const EndScreen::StatsTexts& s = screen_->_statsTexts;
    EXPECT_EQ(text(s.Damage()), "1200");
    EXPECT_EQ(text(s.AirTime()), "300 (~ 2 seconds)");
    EXPECT_EQ(text(s.Flips()), "200 (1 flip)");
    EXPECT_EQ(text(s.BoneBreaking()), "450 (3 times)");
    EXPECT_EQ(shown(s.Dismemberment()), c.canTear);
    EXPECT_EQ(shown(s.DismembermentText()), c.canTear);
    if (c.canTear) {
      EXPECT_EQ(text(s.Dismemberment()), "100 (2 parts)");
    }
    EXPECT_EQ(shown(s.VehicleBreaking()), c.vehicle != nullptr);
    EXPECT_EQ(shown(s.VehicleBreakingText()), c.vehicle != nullptr);
    if (c.vehicle) {
      EXPECT_EQ(text(s.VehicleBreaking()), "60 (0 parts)");
    }
    // A fresh screen and score panel for the next case.
    SetUp();
    kart = engine().instantiate("VehiclesRuvo/GoKart", engine().find("Run"))->getComponent<Vehicle>();
    cases[1].vehicle = nullptr;
  }
}

// The amounts stay at 10 to 40 while only the count changes, which shows that 0 takes the plural
// and 1 the singular.
TEST_F(EndScreenTest, EachCountReadsWithOneBlankAndItsSingularOrPlural) {
  struct Case {
    int n;
    const char *air, *flips, *bones, *torn;
  } cases[] = {
      {0, "10 (~ 0 seconds)", "20 (0 flips)", "30 (0 times)", "40 (0 parts)"},
      {1, "10 (~ 1 second)", "20 (1 flip)", "30 (1 time)", "40 (1 part)"},
      {2, "10 (~ 2 seconds)", "20 (2 flips)", "30 (2 times)", "40 (2 parts)"},
  };
  const std::vector<std::string> limbs = {"armLL", "legRL"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    doll_->TotalAirTime = static_cast<float>(c.n);
    doll_->TotalFlipCount = c.n;
    doll_->TotalBoneBreaksCount = c.n;
    // Takes the first n limbs, so n may not exceed the two in the list.
    doll_->TearedParts.assign(limbs.begin(), limbs.begin() + c.n);
    doll_->TearBloodTemplate = "Effects/TearBlood";
    score({{ScoreType::Air, 10}, {ScoreType::Flip, 20}, {ScoreType::BoneBreak, 30}, {ScoreType::Dismembered, 40}});
    show(nullptr, nullptr, false, nullptr, false);
    const EndScreen::StatsTexts& s = screen_->_statsTexts;
    EXPECT_EQ(text(s.AirTime()), c.air);
    EXPECT_EQ(text(s.Flips()), c.flips);
    EXPECT_EQ(text(s.BoneBreaking()), c.bones);
    EXPECT_EQ(text(s.Dismemberment()), c.torn);
    SetUp();
  }
}

TEST_F(EndScreenTest, TheGoalPanelShowsTheCurrentGoalOrThatAllAreDone) {
  const Goal& goal = App::Goals().at(0);
  engine::GameObject* panel = screen_->_goalPanel.get();
  ui::RectTransform* rt = ui::rectOf(*panel);
  // Read before Show, which moves the panel away from its place.
  engine::Vec2 home = rt->anchoredPosition;
  show(nullptr, &goal, false, nullptr, false);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(text(screen_->_goalText.get()), goal.Description() + "\n" + goal.GetAmountDescription());
  EXPECT_EQ(screen_->_goalRewardText->Value(), goal.Reward());
  // It slides in from 400 above its place.
  driver().frames(1);
  EXPECT_GT(rt->anchoredPosition.y, home.y + 300);
  driver().seconds(0.6);
  EXPECT_NEAR(rt->anchoredPosition.y, home.y, 0.01);

  SetUp();
  show(nullptr, nullptr, false, nullptr, false);
  EXPECT_EQ(text(screen_->_goalText.get()), Sl::GetValue("GoalsCompleted"));
  EXPECT_FALSE(screen_->_goalRewardText->gameObject().activeSelf());
}

TEST_F(EndScreenTest, ACustomLevelShowsNoGoalLiftsTheStatisticsAndOffersTheEditor) {
  ui::RectTransform* stats = ui::rectOf(screen_->_statsGroup->gameObject());
  float before = stats->anchoredPosition.y;
  show(nullptr, nullptr, false, nullptr, true);
  EXPECT_FALSE(screen_->_goalPanel->activeSelf());
  EXPECT_FALSE(shown(screen_->_editorButton));
  // 1.3 s is past the buttons' 0.65 s wait and the movement of the statistics.
  driver().seconds(1.3);
  EXPECT_TRUE(shown(screen_->_editorButton));
  EXPECT_NEAR(stats->anchoredPosition.y, before + 75, 0.01);
  EXPECT_NEAR(stats->canvasPosition().y, ui::rectOf(screen_->gameObject())->canvasPosition().y + before + 75, 0.01);
}

// The statistics' own scale and the button's home are read before Show, because Show starts the
// statistics at alpha 0 and scale 5 and the animation has to end at the values read here.
TEST_F(EndScreenTest, TheButtonsAndStatisticsComeInAfterTheirDelays) {
  ui::CanvasGroup* stats = screen_->_statsGroup.get();
  engine::Vec3 ownScale = stats->transform().localScale();
  ui::RectTransform* restart = ui::rectOf(screen_->_restartButton->gameObject());
  engine::Vec2 home = restart->anchoredPosition;
  show(nullptr, nullptr, false, nullptr, false);
  EXPECT_FLOAT_EQ(stats->alpha, 0);
  EXPECT_FLOAT_EQ(stats->transform().localScale().x, 5);
  EXPECT_FALSE(shown(screen_->_restartButton));
  EXPECT_FALSE(shown(screen_->_menuButton));
  driver().seconds(0.6);
  EXPECT_FALSE(shown(screen_->_restartButton));  // the buttons wait 0.65 s
  driver().seconds(0.1);
  EXPECT_TRUE(shown(screen_->_restartButton));
  EXPECT_TRUE(shown(screen_->_menuButton));
  EXPECT_FALSE(shown(screen_->_editorButton));  // built-in level: no editor
  driver().seconds(0.6);
  EXPECT_NEAR(restart->anchoredPosition.y, home.y, 0.01);
  EXPECT_FLOAT_EQ(stats->alpha, 1);
  EXPECT_NEAR(stats->transform().localScale().x, ownScale.x, 1e-4);
  EXPECT_EQ(screen_->_levelsIndicator->Value(), App::GetAvailableLevelsCount());
}

// The times are running totals since Show: 0.7, 1.3, 2.2, 2.55 and 3.0 s, each inside a different
// phase of the animation. The panel swells to 1.25, holds, narrows to a sliver, changes its
// content and widens again.
TEST_F(EndScreenTest, ACompletedGoalTurnsIntoTheNextOne) {
  const Goal& done = App::Goals().at(0);
  const Goal& next = App::Goals().at(1);
  show(nullptr, &done, true, &next, false);
  engine::Transform& panel = screen_->_goalPanel->transform();
  ui::Text* goalText = screen_->_goalText.get();
  // Taken after Show but before the pulse, which changes it; the next goal must return to it.
  engine::Color colour = goalText->color;
  driver().seconds(0.7);
  EXPECT_FLOAT_EQ(panel.localScale().x, 1);
  driver().seconds(0.6);  // 1.3 s: pulsed, reward counting down
  EXPECT_NEAR(panel.localScale().x, 1.25, 0.01);
  EXPECT_EQ(screen_->_goalRewardText->Value(), 0);
  EXPECT_NE(goalText->color, colour);
  driver().seconds(0.9);  // 2.2 s: still held
  EXPECT_NEAR(panel.localScale().x, 1.25, 0.01);
  driver().seconds(0.35);  // 2.55 s: flattening toward a sliver (2.25 to 2.6 s), its height kept
  EXPECT_LT(panel.localScale().x, 0.7f);
  EXPECT_NEAR(panel.localScale().y, 1.25, 0.01);
  EXPECT_NE(goalText->text, next.Description());
  driver().seconds(0.45);  // 3.0 s: back with the next goal (2.6 to 2.95 s)
  EXPECT_NEAR(panel.localScale().x, 1.25, 0.01);
  // The next goal appears with its description alone, without the amount line that the first
  // display adds.
  EXPECT_EQ(goalText->text, next.Description());
  EXPECT_EQ(goalText->color, colour);
  EXPECT_EQ(screen_->_goalRewardText->Value(), next.Reward());
}

// With no next goal the panel does not widen again: at 3.5 s, past the point where that would have
// ended, its width is 0, and two seconds later it still is. The text stays that of the last goal.
TEST_F(EndScreenTest, WithTheLastGoalDoneThePanelFlattensAndStaysFlat) {
  const Goal& last = App::Goals().back();
  show(nullptr, &last, true, nullptr, false);
  driver().seconds(3.5);
  engine::Transform& panel = screen_->_goalPanel->transform();
  EXPECT_FLOAT_EQ(panel.localScale().x, 0);
  driver().seconds(2);
  EXPECT_FLOAT_EQ(panel.localScale().x, 0);
  EXPECT_EQ(screen_->_goalText->text, last.Description() + "\n" + last.GetAmountDescription());
}

// 16667 * 0.03 = 500.01 rounds to 500 and doubles to 1000. The bonus adds four times that on top,
// 1000 + 4000 = 5000, and hides its button.
TEST_F(EndScreenTest, TheAdvertBonusPaysFourTimesTheRunOnce) {
  user().Coins().SetAndSave(0);
  score({{ScoreType::Regular, 16667}});  // 500 coins, doubled
  show(nullptr, nullptr, false, nullptr, false);
  ASSERT_EQ(screen_->getGold, 1000);
  driver().seconds(1.5);
  EXPECT_TRUE(shown(screen_->_watchAdsButton));
  // No advert is ever ready here: a tap changes nothing.
  screen_->_watchAdsButton->click();
  EXPECT_EQ(user().Coins().Value(), 1000);
  screen_->AdvertBonusPaid();
  EXPECT_EQ(user().Coins().Value(), 5000);
  EXPECT_EQ(storedCoins(), 5000);
  EXPECT_FALSE(shown(screen_->_watchAdsButton));
}

// The flag must end false after an editor run and true after a normal one, and the selection is
// cleared once per click.
TEST_F(EndScreenTest, TheMenuButtonClearsTheRunsSelectionAndRemembersTheLevelList) {
  int cleared = 0;
  EndScreen::ClearRunSelection = [&] { ++cleared; };
  struct Case {
    GameMode mode;
    bool backToLevel;
  } cases[] = {{GameMode::Editor, false}, {GameMode::Normal, true}};
  for (const Case& c : cases) {
    // An empty scene gives the load something to switch to.
    engine().registerScene("Menu", [](engine::Engine&) {});
    GameData::mode = c.mode;
    // Starts at the opposite value, so a button that leaves the flag alone fails the test.
    GameData::backToLevel = !c.backToLevel;
    show(nullptr, nullptr, false, nullptr, c.mode == GameMode::Editor);
    driver().seconds(1.5);
    ASSERT_TRUE(driver().click("EndScreen(Clone)/Buttons/Menu"));
    EXPECT_EQ(GameData::backToLevel, c.backToLevel);
    EXPECT_TRUE(Loading::IsVisible());
    driver().seconds(1.5);
    EXPECT_EQ(engine().activeSceneName(), "Menu");
    SetUp();
  }
  EXPECT_EQ(cleared, 2);
}

// The callback gets false when the screen appears and true when it is deactivated, once each.
TEST_F(EndScreenTest, WhileTheScreenIsUpTheSpellsPanelIsHidden) {
  std::vector<bool> calls;
  EndScreen::SetToolsVisibility = [&](bool on) { calls.push_back(on); };
  show(nullptr, nullptr, false, nullptr, false);
  screen_->gameObject().setActive(false);
  EXPECT_EQ(calls, (std::vector<bool>{false, true}));
}

TEST_F(EndScreenTest, SetTextFlyAddsAFlyingTextToTheScreen) {
  show(nullptr, nullptr, false, nullptr, false);
  screen_->SetTextFly();
  engine::GameObject* fly = screen_->gameObject().find("EndScreenTextFly(Clone)");
  ASSERT_NE(fly, nullptr);
  EXPECT_TRUE(fly->activeInHierarchy());
  driver().seconds(5);
  EXPECT_EQ(screen_->gameObject().find("EndScreenTextFly(Clone)"), nullptr);  // gone once flown
}

}  // namespace
}  // namespace windows_test
