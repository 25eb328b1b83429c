// The run controller's set-up: the run's object tree and names, the static selection across
// restarts, the props list sized to the level, pose stepping at set-up, goals, trial take-backs.
#include "core/loading.h"
#include "game_fixture.h"
#include "gameplay/doll_pose.h"
#include "core/goal.h"
#include "hazards/prop_placeholder.h"
#include "frontend/my_button.h"
#include "gameplay/run_hooks.h"

using namespace game_test;

namespace {

std::vector<std::string> childNames(const engine::GameObject& g) {
  std::vector<std::string> out;
  for (const auto& c : g.children())
    if (c->alive()) out.push_back(c->name());
  return out;
}

}  // namespace

TEST_F(GameTest, SetUpBuildsTheRunUnderOneRootWithTheNamesReplaysUse) {
  Game::_vehicleName = "Cart";
  Game::_propNames = std::vector<std::string>{"", "Plank"};
  Game& g = open();
  engine::GameObject& root = g.gameObject();
  EXPECT_EQ(root.parent(), nullptr);
  EXPECT_EQ(root.name(), "Game");
  // The scene's floor, camera and score object sit under the root too, so replays reach them.
  EXPECT_EQ(childNames(root), (std::vector<std::string>{"floor", "Main Camera", "Score", "Doll", "Yard(Clone)", "prop1",
                                                        "Cart(Clone)"}));
  EXPECT_EQ(Game::Instanse.get(), &g);
  EXPECT_EQ(GameHooks::Instanse(), &g);

  EXPECT_EQ(g.Doll()->Name, "Dummy");
  EXPECT_EQ(Game::_dollName, "Dummy");  // the first of the catalogue
  EXPECT_EQ(g.Level()->Name, "Yard");
  EXPECT_EQ(g.Vehicle(), root.find("Cart(Clone)")->getComponent<Vehicle>());
  // The prop stands on its slot; its path below the run root is its name.
  engine::GameObject* prop = root.find("prop1");
  EXPECT_EQ(prop->transform().position().xy(), g.Level()->PropPlaceholders[1]->transform().position().xy());
  EXPECT_EQ(prop->pathFromRoot(), "prop1");
  EXPECT_EQ(g.Props()[0], nullptr);
  EXPECT_EQ(g.Props()[1].get(), prop);
  EXPECT_EQ(root.find("Yard(Clone)/Dropper")->pathFromRoot(), "Yard(Clone)/Dropper");
  // The slots are hidden right after the level is built.
  for (auto& slot : g.Level()->PropPlaceholders) EXPECT_FALSE(slot->gameObject().activeSelf());
}

TEST_F(GameTest, ARestartKeepsTheSelectionAndClearResetsAllButTheDoll) {
  Game::_dollName = "Brute";
  Game::_vehicleName = "Cart";
  Game::_propNames = std::vector<std::string>{"Block", ""};
  Game::_isManualMode = true;
  open();
  Loading::Load("Game");
  seconds(1.5);
  Game& again = game();
  EXPECT_EQ(again.Doll()->Name, "Brute");
  ASSERT_NE(again.Vehicle(), nullptr);
  ASSERT_NE(again.Props()[0], nullptr);
  EXPECT_TRUE(Game::_isManualMode);

  Game::Clear();
  EXPECT_EQ(Game::_dollName, "Brute");
  EXPECT_TRUE(Game::_vehicleName.empty());
  EXPECT_FALSE(Game::_propNames.has_value());
  EXPECT_EQ(Game::_poseIndex, 0);
  EXPECT_FALSE(Game::_isManualMode);
}

TEST_F(GameTest, ThePropListIsSizedToTheSlotsOfTheLevel) {
  struct Case {
    const char* level;
    std::optional<std::vector<std::string>> kept;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"Yard", std::nullopt, {"", ""}},
      {"Yard", std::vector<std::string>{"Block", "Plank", "Block", "Plank"}, {"Block", "Plank"}},
      {"Yard", std::vector<std::string>{"Plank"}, {"Plank", ""}},
      {"Bare", std::vector<std::string>{"Block", "Plank"}, {}},
  };
  for (const Case& c : cases) {
    Game::_propNames = c.kept;
    Game& g = open(c.level);
    ASSERT_TRUE(Game::_propNames.has_value()) << c.level;
    EXPECT_EQ(*Game::_propNames, c.want) << c.level;
    EXPECT_EQ(g.Props().size(), c.want.size()) << c.level;
  }
}

TEST_F(GameTest, WithAVehicleEverySetUpStepsThePoseAndShowsTheFirstOne) {
  Game::_vehicleName = "Cart";
  for (int want : {1, 2, 0, 1}) {
    Game& g = open();
    EXPECT_EQ(Game::_poseIndex, want);
    // From the second frame on the doll shows the first pose of the set.
    EXPECT_NEAR(g.Doll()->TransformToFollow->transform().position().x, g.Vehicle()->Poses[0]->_positions[0].x, 1e-4);
  }
  // On foot the index stays.
  Game::_vehicleName.clear();
  Game::_poseIndex = 1;
  open();
  EXPECT_EQ(Game::_poseIndex, 1);
}

TEST_F(GameTest, GoalsComeFromTheGoalListUntilAllAreDone) {
  App::Init();
  App::UserData().GoalIndex().Set(3);
  Game& g = open();
  EXPECT_EQ(g.Goal(), &App::Goals()[3]);

  App::UserData().GoalIndex().Set(static_cast<int>(App::Goals().size()));
  Game& done = open();
  EXPECT_EQ(done.Goal(), nullptr);
  EXPECT_FALSE(shown("GameHud/GoalPanel/Banner"));
}

// A used-up trial takes back its own doll or vehicle, never one the player chose.
TEST_F(GameTest, AnEndedTrialTakesBackOnlyItsOwnItem) {
  struct Case {
    const char* what;
    int reward, left;
    std::string trialItem, chosenDoll, chosenVehicle;
    std::string wantDoll, wantVehicle;
    bool bought = false;  // the trial's item was bought for coins, not unlocked by the trial
  };
  const Case cases[] = {
      {"doll trial used up", 2, 0, "Brute", "Brute", "", "Dummy", ""},
      {"doll trial, the player's own doll", 2, 0, "Dummy", "Brute", "", "Brute", ""},
      {"doll trial still running", 2, 1, "Brute", "Brute", "", "Brute", ""},
      {"vehicle trial used up", 1, 0, "Rocket", "Dummy", "Rocket", "Dummy", ""},
      {"vehicle trial, the player's own vehicle", 1, 0, "Rocket", "Dummy", "Cart", "Dummy", "Cart"},
      {"another offer", 3, 0, "Rocket", "Brute", "Rocket", "Brute", "Rocket"},
      {"doll trial used up, the doll bought", 2, 0, "Brute", "Brute", "", "Brute", "", true},
      {"vehicle trial used up, the vehicle bought", 1, 0, "Rocket", "Dummy", "Rocket", "Dummy", "Rocket", true},
  };
  for (const Case& c : cases) {
    App::UserData().SetAndSaveItemBuyStatus(c.trialItem, c.bought);
    game_keys::CurrentReward.Set(c.reward);
    game_keys::CountPlayReward.Set(c.left);
    GameDataPref<std::string>{"DollNameReward", ""}.Set(c.reward == 2 ? c.trialItem : "");
    GameDataPref<std::string>{"VehicleNameReward", ""}.Set(c.reward == 1 ? c.trialItem : "");
    Game::_dollName = c.chosenDoll;
    Game::_vehicleName = c.chosenVehicle;
    Game& g = open();
    EXPECT_EQ(Game::_dollName, c.wantDoll) << c.what;
    EXPECT_EQ(g.Doll()->Name, c.wantDoll) << c.what;
    EXPECT_EQ(Game::_vehicleName, c.wantVehicle) << c.what;
    EXPECT_EQ(g.Vehicle() != nullptr, !c.wantVehicle.empty()) << c.what;
  }
}

TEST_F(GameTest, ALevelWithoutSlotsTakesThePropsButtonAway) {
  open("Yard");
  float home = find("GameHud/Props")->transform().localPosition().y;
  open("Bare");
  MyButton* props = find("GameHud/Props")->getComponent<MyButton>();
  EXPECT_FALSE(props->IsEnabled());
  EXPECT_NEAR(find("GameHud/Props")->transform().localPosition().y, home - 500, 1e-3);
}
