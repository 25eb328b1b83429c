// The matchmaking popup in the menu and the result table in the game scene, on the run
// controller's fixture (its catalogue, injected clock and test driver).
#include <gtest/gtest.h>

#include <string>

#include "core/loading.h"
#include "gameplay/game_fixture.h"
#include "meta/end_screen_fake.h"
#include "meta/find_match_screen.h"
#include "meta/help.h"
#include "sdk/ads.h"
#include "sdk/scripted_ads.h"
#include "services/ads_bridge.h"
#include "services/brevak_bridge.h"
#include "ui/input_field.h"
#include "support/menu_hub.h"

namespace game_test {
namespace {

// Plays the matchmaking popup from Challenge to the loaded Game scene, then checks the result
// table against the Game's own score getters. The first group of tests goes through the menu and
// measures the wait before the load; ResultTableTest skips the menu, sets up the match by hand and
// switches the result panel on directly. Both lean on static members of GameData and Game, which
// the constructor fills and the destructor puts back. They have to be set before a scene is
// opened, and scores before the result panel is shown.
class MatchScreensTest : public GameTest {
 protected:
  MatchScreensTest() {
    GameData::listNameLevel = {"Yard"};
    GameData::listNameDoll = {"Brute"};
    GameData::listNameVehicle = {"Cart"};
    Game::SeedForTests = 5;
  }
  // Statics outlive the fixture, so what the constructor set is undone here. The opponent's name
  // goes back to "DollFake" because the Challenge test takes any other value as proof that a name
  // was drawn.
  ~MatchScreensTest() override {
    Game::SeedForTests.reset();
    GameData::listNameLevel.clear();
    GameData::listNameDoll.clear();
    GameData::listNameVehicle.clear();
    GameData::nameDollFake = "DollFake";
  }
  // The reference points into the Menu scene, so it must not be used once another scene has been
  // loaded.
  FindMatchScreen& openPopup() {
    App::Init();
    engine().loadScene("Menu");
    frames(2);
    EXPECT_TRUE(menu_hub::Open(driver()));
    EXPECT_TRUE(driver().click(menu_hub::kButtons + "PvP"));
    frames(30);
    return *find("MenuPopups/FindMatch")->getComponent<FindMatchScreen>();
  }
  std::string sceneName() { return engine().activeSceneName(); }
  // Game time until the loading overlay asks for the next scene (or `limit` passes).
  double secondsUntilGameLoads(double limit) {
    // Polls once a frame, so the result can overshoot by about a frame. A result below `limit`
    // means the overlay came up; one at or above it normally means that it never did.
    double start = engine().time().time;
    while (engine().time().time - start < limit && !Loading::IsVisible()) frames(1);
    return engine().time().time - start;
  }
};

TEST_F(MatchScreensTest, ChallengeStoresTheNameDrawsAnOpponentAndLoadsTheMatch) {
  // Stored before the popup opens, because the field takes its first text from it.
  GameData::nameDoll.Set("P1");
  FindMatchScreen& popup = openPopup();
  EXPECT_TRUE(shown("MenuCanvas/MainScreen/PanelBg"));
  ui::InputField& field = *find("MenuPopups/FindMatch/Window/NameField")->getComponent<ui::InputField>();
  EXPECT_EQ(field.text(), "P1");  // filled from the stored name
  EXPECT_EQ(field.characterLimit, 40);
  field.setText("Zed");
  ASSERT_TRUE(driver().click("MenuPopups/FindMatch/Window/Challenge"));
  frames(2);
  EXPECT_EQ(GameData::mode, GameMode::OnlineFake);
  EXPECT_TRUE(popup.isMatch);
  EXPECT_EQ(GameData::nameDoll.Get(), "Zed");
  EXPECT_NE(GameData::nameDollFake, "DollFake");
  EXPECT_TRUE(shown("MenuPopups/FindMatch/Window/Searching"));
  EXPECT_FALSE(shown("MenuPopups/FindMatch/Window/Caution"));
  // Drawn from the English given names and surnames (types 1 to 3).
  const Help& help = *Help::instance.get();
  const std::string fake = GameData::nameDollFake;
  bool fromTables = false;
  // A drawn name may be one table entry or an entry followed by more words. The added space keeps
  // a short entry from matching the start of a longer word: "Ann" accepts "Ann Lee" but not
  // "Anna".
  for (Help::Table t : {Help::FemaleA, Help::FemaleB, Help::MaleA, Help::Surnames})
    for (const std::string& e : help.TableEntries(t))
      if (fake == e || fake.starts_with(e + " ")) fromTables = true;
  EXPECT_TRUE(fromTables) << fake;

  // A second Challenge is ignored: the name stays and the wait is not restarted.
  const std::string drawn = GameData::nameDollFake;
  ASSERT_TRUE(driver().click("MenuPopups/FindMatch/Window/Challenge"));
  frames(2);
  EXPECT_EQ(GameData::nameDollFake, drawn);

  // Counting starts a few frames after the first tap, hence the 0.1 s taken off the lower bound of
  // 3 s. If no load came, the result would be about 6 and fail the upper bound of 5.
  double waited = secondsUntilGameLoads(6);
  EXPECT_GE(waited, 3.0 - 0.1);
  EXPECT_LE(waited, 5.0);
  seconds(2);
  EXPECT_EQ(sceneName(), "Game");
  EXPECT_NE(Game::Instanse.get(), nullptr);
}

// The empty text is stored as it is; the result table substitutes "No Name" only when it shows it.
TEST_F(MatchScreensTest, AnEmptyNameStaysEmpty) {
  openPopup();
  find("MenuPopups/FindMatch/Window/NameField")->getComponent<ui::InputField>()->setText("");
  ASSERT_TRUE(driver().click("MenuPopups/FindMatch/Window/Challenge"));
  frames(2);
  EXPECT_EQ(GameData::nameDoll.Get(), "");
}

TEST_F(MatchScreensTest, ExitMidWaitCancelsTheMatch) {
  FindMatchScreen& popup = openPopup();
  ASSERT_TRUE(driver().click("MenuPopups/FindMatch/Window/Challenge"));
  frames(30);
  ASSERT_TRUE(driver().click("MenuPopups/FindMatch/Window/Exit"));
  frames(2);
  EXPECT_FALSE(shown("MenuPopups/FindMatch"));
  EXPECT_FALSE(shown("MenuCanvas/MainScreen/PanelBg"));
  EXPECT_FALSE(popup.isMatch);
  // Reads the child's own flag. The popup above it is already closed, so a check through the
  // hierarchy would be false whatever state the child was left in.
  EXPECT_FALSE(find("MenuPopups/FindMatch/Window/Searching")->activeSelf());
  EXPECT_FALSE(find("MenuPopups/FindMatch/Window/Caution")->activeSelf());
  // The limit of 7 s lies beyond the longest wait the Challenge test accepts, 5 s, so a load that
  // was still pending would show up here.
  EXPECT_GT(secondsUntilGameLoads(7), 6.9);  // no scene load later
  EXPECT_EQ(sceneName(), "Menu");
}

class ResultTableTest : public MatchScreensTest {
 protected:
  // Stands in for what Challenge leaves behind, the online mode and an opponent's name, and adds
  // the vehicle. All three are in place before the scene opens.
  Game& openMatch() {
    GameData::mode = GameMode::OnlineFake;
    GameData::nameDollFake = "Rival";
    Game::_vehicleName = "Cart";
    return open("Bare");
  }
  // Serves both dolls: the player's scores are set through the same fields as the opponent's. The
  // total is not set, and the vehicle's score is set apart on the Vehicle.
  void setScores(Doll& d, float damage, float air, float flip, float bone) {
    d.damageScoreFake = damage;
    d.airScoreFake = air;
    d.flipScoreFake = flip;
    d.bonebreakScoreFake = bone;
  }
  // Activates the panel without playing the run to its end, then gives it two frames before its
  // texts are read.
  void showResult() {
    find("EndScreenFake")->setActive(true);
    frames(2);
  }
  std::string cell(const std::string& row, const std::string& column) {
    return textOf("EndScreenFake/Window/" + row + "/" + column);
  }
};

TEST_F(ResultTableTest, ValuesAreTheGameScenesAndTheWinnerIsMarked) {
  struct Case {
    const char* what;
    float p1Damage, p2Damage;
    bool p1Wins;
  };
  // Player one must be strictly ahead to win: 200 against 200 marks P2. One flag gives both
  // expectations, so exactly one Win mark may show.
  for (const Case& c : {Case{"P1 ahead", 300.5f, 100, true}, Case{"tie", 200, 200, false}, Case{"P2 ahead", 10, 90, false}}) {
    SCOPED_TRACE(c.what);
    GameData::nameDoll.Set("Ann");
    Game& g = openMatch();
    setScores(*g.Doll(), c.p1Damage, 20, 30, 40);
    setScores(*g.DollFake(), c.p2Damage, 20, 30, 40);
    // The other three scores add up to 20 + 30 + 40 = 90, so this damage brings the total to
    // 12345678. With seven significant digits that reads 1.234568E+07.
    if (c.p2Damage > c.p1Damage) g.DollFake()->damageScoreFake = 1.2345678e7f - 90;
    g.Vehicle()->scoreVehiclePartBreak = 7;
    showResult();
    EXPECT_EQ(textOf("EndScreenFake/Window/P1/Name"), "Ann");
    EXPECT_EQ(textOf("EndScreenFake/Window/P2/Name"), "Rival");
    struct Row {
      const char* row;
      float p1, p2;
    };
    // Expected texts come from the Game's getters through the same Format, so these rows prove
    // that each cell shows the right value, not that the value itself is right. The literal checks
    // below cover part of that.
    for (const Row& r : {Row{"Row0", g.GetTotalScoreDoll(), g.GetTotalScoreDollFake()},
                         Row{"Row1", g.GetDamageScoreDoll(), g.GetDamageScoreDollFake()},
                         Row{"Row2", g.GetAirTimeScoreDoll(), g.GetAirTimeScoreDollFake()},
                         Row{"Row3", g.GetFlipScoreDoll(), g.GetFlipScoreDollFake()},
                         Row{"Row4", g.GetBoneBreakingDoll(), g.GetBoneBreakingDollFake()},
                         Row{"Row5", g.GetVehicleBreakingDoll(), g.GetVehicleBreakingDollFake()}}) {
      EXPECT_EQ(cell(r.row, "P1"), EndScreenFake::Format(r.p1)) << r.row;
      EXPECT_EQ(cell(r.row, "P2"), EndScreenFake::Format(r.p2)) << r.row;
    }
    EXPECT_EQ(cell("Row1", "P1"), EndScreenFake::Format(c.p1Damage));
    EXPECT_EQ(cell("Row5", "P1"), "7");
    if (c.p2Damage > c.p1Damage) {
      EXPECT_EQ(cell("Row0", "P2"), "1.234568E+07") << "a large total in the counters' general format";
    }
    EXPECT_EQ(shown("EndScreenFake/Window/P1/Win"), c.p1Wins);
    EXPECT_EQ(shown("EndScreenFake/Window/P2/Win"), !c.p1Wins);
    // The next pass opens a match of its own, so this one is cleared first.
    Game::Clear();
  }
}

TEST_F(ResultTableTest, TheResultAsksForAnInterstitialThroughItsGates) {
  struct Case {
    // `afterDelay` is the value handed to SetShowAdsAfterDelay, and `shown` is the number of
    // interstitials expected after the result.
    const char* what;
    int afterDelay;
    int shown;
  } cases[] = {{"gates open", 1, 1}, {"adverts not yet allowed", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sdk::ScriptedAds& ads = sdk::installScriptedAds();
    engine::GameObject* services = engine().instantiateJson(nlohmann::json::parse(R"({"name": "Services", "components": [
      {"type": "BrevakBridge"}, {"type": "AnalyticsManager"}, {"type": "GDPRScript"},
      {"type": "PromotionManager"}, {"type": "AdsManager"}, {"type": "AdsBridge"}]})"));
    for (int i = 0; i < 60 && !sdk::ads().isInitialized(); ++i) frames(1);
    frames(5);
    ASSERT_TRUE(BrevakBridge::instance && AdsBridge::instance);
    BrevakBridge::instance->SetShowAdsAfterDelay(c.afterDelay);
    AdsBridge::instance->lastTimeShowAd = -1000;  // the interval since the last one has passed
    openMatch();
    // Nothing presented so far, so the one counted below comes from the result and not from
    // opening the match.
    EXPECT_EQ(ads.presented(sdk::AdFormat::Interstitial), 0);
    showResult();
    frames(5);
    EXPECT_EQ(ads.presented(sdk::AdFormat::Interstitial), c.shown);
    Game::Clear();
    engine().destroy(services);
    frames(1);
    sdk::resetAds();
  }
}

TEST_F(ResultTableTest, AnEmptyNameShowsNoNameAndHomeLeadsToTheMenu) {
  GameData::nameDoll.Set("");
  openMatch();
  showResult();
  EXPECT_EQ(textOf("EndScreenFake/Window/P1/Name"), "No Name");
  ASSERT_TRUE(driver().click("EndScreenFake/Window/Home"));
  seconds(2);
  EXPECT_EQ(sceneName(), "Menu");
}

}  // namespace
}  // namespace game_test
