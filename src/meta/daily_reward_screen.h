#pragma once
// The daily-reward panel: five day cells (claimed mark, red and green dots, lock, claim button),
// a progress slider, a back button and a button that doubles the day's reward for a rewarded
// advert (days 1, 3 and 4, once each, remembered under the scrambled "DailyReward<d>").
//
// Rewards: day 1 500 coins; day 2 the manager's doll; day 3 two random levels not owned yet;
// day 4 5000 coins; day 5 the manager's vehicle. The day the doubling acts on is the one next
// when the panel started; a claim does not move it.
//
// Template fields (paths): "buttonClaims", "claimed", "redDot", "greenDot", "iconLock" (lists of
// five), "sliderProgress", "backButton", "watchADSButton", "claimSound" (a clip, played through
// the panel's sound source when sound is on).
#include <vector>

#include "audio/audio_clip.h"

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"

namespace ui {
class Button;
class Slider;
}  // namespace ui
class DailyRewardManager;

namespace daily_reward_tuning {
constexpr int kDay1Coins = 500;
constexpr int kDay4Coins = 5000;
constexpr int kDay3Levels = 2;
constexpr float kSliderStep = 0.25f;
constexpr const char* kTemplate = "UI/DailyReward";
}  // namespace daily_reward_tuning

class DailyRewardScreen : public engine::Component {
 public:
  std::vector<engine::Handle<ui::Button>> buttonClaims;
  std::vector<engine::Handle<engine::GameObject>> claimed, redDot, greenDot, iconLock;
  engine::Handle<ui::Slider> sliderProgress;
  engine::Handle<ui::Button> backButton, watchADSButton;
  int dayReward = -1;
  engine::Handle<DailyRewardManager> rewardManager;
  audio::ClipRef claimSound;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void onDestroy() override;

  void OnClickClaimButton(int index);
  void GiveReward(int day);
  void WatchADSToClaimX2();
  void UpdateAllRewardUI();

  // Whether a day's reward can be doubled at all (days 1, 3 and 4).
  static bool Doublable(int day);

 private:
  void UnlockRandomLevels();
};
