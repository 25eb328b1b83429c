#pragma once
// The results screen of the game scene: opened once per run by the run controller when the run
// has completed. It works out the run's coins from the score and pays them into the wallet, shows
// the run's statistics per score category, shows the current goal and animates a completed goal
// into the next one, offers four times the coins once more for a rewarded advert, and leads to a
// new run, the menu or the level editor.
//
// Coins (CoinReward): c = round-half-even(score x 0.03) on a built-in level, x 0.005 on a custom
// level (the product in single precision); a c of 12000 or more becomes a random 12000..14999;
// on a built-in level in mode Normal the running trial offer multiplies (MultiCoin, by "hsCoin")
// or adds ("plusCoin"); then the coins are doubled. All steps saturate at the int maximum.
//
// Made from "UI/EndScreen" as part of the game scene and inactive until Show. Entrances run in
// real time; the goal-change routine waits in game time. While the screen is enabled the spells
// panel is hidden (through SetToolsVisibility).
//
// Template fields (paths below the template's root): "goalPanel", "goalText", "goalRewardText",
// "statsGroup", "restartButton", "menuButton", "editorButton", "watchAdsButton",
// "levelsIndicator", "coins", "damage", "airTime", "flips", "boneBreaking",
// "dismembermentText", "dismemberment", "vehicleBreakingText", "vehicleBreaking"; "textFly"
// (template name of the flying text).
//
// Main thread only.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/game_mode.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/random.h"
#include "gameplay/score_type.h"

namespace engine {
class Transform;
}
namespace ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace ui
class Doll;
class DynamicText;
class Goal;
class Indicator;
class Vehicle;

namespace end_screen_tuning {
constexpr float kBuiltInFactor = 0.03f;   // coins per point on a built-in level
constexpr float kCustomFactor = 0.005f;   // coins per point on a custom level
constexpr int kCapCoins = 12000;          // from here the coins are drawn at random...
constexpr int kCapCoinsTop = 15000;       // ... below this
constexpr int kAdvertBonusFactor = 4;     // the advert pays this many times the run's coins again
constexpr float kCustomStatsLift = 75;    // the statistics move up where no goal panel shows
constexpr float kGoalSlideFrom = 400;     // the goal panel slides in from this far above
constexpr float kButtonSlideFrom = 200;   // the buttons slide in from this far away
constexpr float kButtonDelay = 0.65f;
constexpr float kButtonMinSeconds = 0.35f;
constexpr float kButtonMaxSeconds = 0.5f;
constexpr const char* kTemplate = "UI/EndScreen";
}  // namespace end_screen_tuning

// The running trial offer as the results screen reads it (plain preferences written by the
// reward screen; see RewardGame).
struct TrialCoins {
  int currentReward = 0;  // RewardGame: 3 MultiCoin, 4 PlusCoin
  int hsCoin = 2;
  int plusCoin = 500;
  static TrialCoins Stored();
};

class EndScreen : public engine::Component {
 public:
  // The captions and values of the statistics block.
  class StatsTexts {
   public:
    engine::Handle<ui::Text> _coins, _damage, _airTime, _flips, _boneBreaking, _dismembermentText, _dismemberment,
        _vehicleBreakingText, _vehicleBreaking;
    ui::Text* Coins() const;
    ui::Text* Damage() const;
    ui::Text* AirTime() const;
    ui::Text* Flips() const;
    ui::Text* BoneBreaking() const;
    ui::Text* DismembermentText() const;
    ui::Text* Dismemberment() const;
    ui::Text* VehicleBreakingText() const;
    ui::Text* VehicleBreaking() const;
  };

  int getGold = 0;
  engine::Handle<engine::GameObject> _goalPanel;
  engine::Handle<ui::Text> _goalText;
  engine::Handle<DynamicText> _goalRewardText;
  engine::Handle<ui::CanvasGroup> _statsGroup;
  engine::Handle<ui::Button> _restartButton, _menuButton, _editorButton, _watchAdsButton;
  StatsTexts _statsTexts;
  engine::Handle<Indicator> _levelsIndicator;
  std::string textFly;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // Opens the screen for a finished run and pays its coins. `scores` holds the score panel's
  // per-type totals; `vehicle` is null on foot; for a custom level the goals are null, false.
  void Show(Doll* doll, Vehicle* vehicle, const std::map<ScoreType, int>& scores, const Goal* currentGoal,
            bool currentGoalCompleted, const Goal* newGoal, bool customLevel);
  // A flying text on the results screen (the level's progress has just passed 99).
  void SetTextFly();

  // The run's coins for a total score (see the header comment). `random` draws the capped value.
  static int CoinReward(int score, bool customLevel, GameMode mode, const TrialCoins& trial, engine::Random& random);

  // The advert bonus after a completed rewarded advert: four times the run's coins more, and the
  // offer goes away.
  void AdvertBonusPaid();

  // What the buttons do besides loading a scene: the menu button clears the run controller's kept
  // selection through this (installed by the run controller).
  static inline std::function<void()> ClearRunSelection;
  // Hides or shows the spells panel while the screen is up (installed by the spells controller).
  static inline std::function<void(bool)> SetToolsVisibility;

 private:
  void wireButtons();
  void showStats(Doll* doll, Vehicle* vehicle, const std::map<ScoreType, int>& scores);
  void showGoal(const Goal* currentGoal, bool customLevel);
  void playEntrances(bool customLevel);
  // What the goal-change routine shows of the next goal (copied: the routine outlives the call).
  struct NextGoal {
    std::string description;
    int reward = 0;
  };
  engine::Routine ChangeGoal(std::optional<NextGoal> next);
  void WatchAds();

};
