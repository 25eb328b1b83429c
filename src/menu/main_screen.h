#pragma once
// The menu's hub: the first screen of the menu scene, from which every other screen and popup
// opens. Besides its buttons it holds the fold-out options panel (sound and slow-motion
// switches), the weekly ticket-spin event (its window of weekdays from remote values, the
// countdown to its end and the reset of the event's gifts and tickets), the daily check that
// opens the daily-reward panel after an absence, the backup dialogs, the privacy-options button,
// the badge of newly affordable levels and a hidden coin grant for testers.
//
// A button whose target is not in the scene is hidden. The popups (match, daily reward, online
// bonus, achievements) are found below the scene object named by "popups", on a canvas above the
// wallet; the dimmed background behind them ("PanelBg") is the hub's own; the screens go through
// the screen manager.
//
// Template fields: the menu screen's, and paths below the hub: "title", "buttons", "spinTicketText",
// "levelsIndicator", "optionsButton", "optionsPanel", "soundButton", "soundOn", "soundOff",
// "slowmoButton", "slowmoOn", "slowmoOff", "playButton", "editorButton", "replaysButton",
// "customizationButton", "statisticsButton", "backupButton", "pvpButton", "spinButton",
// "spinTicketButton", "archiveButton", "onlineBonusButton", "dailyRewardButton", "timerScreen",
// "gdprButton"; "popups" (scene path of the popups' root); "isEditorOpen".
#include <string>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/wall_clock.h"
#include "frontend/base_menu_screen.h"
#include "tween/tween.h"

namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
class Indicator;
class LevelSelectPanel;
class TimerScreen;

namespace main_screen_tuning {
constexpr float kEntranceDelay = 0.6f;
constexpr float kEntranceTime = 0.25f;
constexpr float kTitleRise = 500;      // canvas units the title starts above its place
constexpr float kButtonsShift = 1000;  // canvas units the button group starts to the right
constexpr float kFoldTime = 0.35f;
constexpr int kCheatCoins = 1000000;
constexpr const char* kCheatPattern = "0110100110010110";  // sound 0, slow motion 1
constexpr const char* kLastSpinEventKey = "LastSpinEventId";
constexpr const char* kLastLoginDayKey = "LastLoginDayDaily";
constexpr const char* kPopupsPath = "MenuPopups";
}  // namespace main_screen_tuning

class MainScreen : public BaseMenuScreen {
 public:
  static inline engine::Handle<MainScreen> instance;

  std::string rewardStartDayStr = "2", rewardEndDayStr = "4";
  int rewardStartDay = 1, rewardEndDay = 3;  // weekdays, 0 Sunday .. 6 Saturday
  bool isInMondayToWednesday = false;
  long long countdown = 0;  // seconds left in the event window
  std::string _cheatBits;
  std::string _cheatValue = main_screen_tuning::kCheatPattern;
  bool _isEditorOpen = true;
  tween::Tween _tween;

  engine::Handle<ui::Text> _titleText, _TimeSpinTicketText;
  engine::Handle<ui::RectTransform> _buttons, _optionsButtonsTransform;
  engine::Handle<Indicator> _levelsIndicator;
  engine::Handle<ui::Button> _optionsButton, _soundButton, _slowmoButton;
  engine::Handle<engine::GameObject> _soundOnImage, _soundOffImage, _slowmoOnImage, _slowmoOffImage;
  engine::Handle<ui::Button> _playButton, _editorButton, _replaysButton, _customizationButton, _statisticsButton,
      _backupButton, _PvPButton, _SpinButton, _SpinTicketButton, _ArchiveButton, _OnlineBonusButton, _DailyRewardButton;
  engine::Handle<engine::GameObject> _panelBg, _panelFindMatch, _panelOnlineBonus, _panelDailyReward, _panelArchivement;
  engine::Handle<LevelSelectPanel> _levelSelect;
  engine::Handle<TimerScreen> _timerScreen;
  engine::Handle<engine::GameObject> btnGDPR;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  void Show(float time) override;

  int RewardStartDay() const { return rewardStartDay; }
  int RewardEndDay() const { return rewardEndDay; }
  bool IsInRewardPeriod() const;
  void CheckLastWeekSpinTicket();
  // "2" Monday .. "8" Sunday (trimmed, any case); anything else is Sunday, and an empty value
  // (the offline norm) warns once per process.
  static int ConvertVietnameseToDayOfWeek(const std::string& value);
  // The event id: both weekdays and the date the current window began ("Monday-Wednesday-20260105").
  std::string EventId(const engine::LocalDateTime& now) const;
  // Seconds from `now` to 23:59:59 of the window's last day (0 when past).
  long long SecondsToWindowEnd(const engine::LocalDateTime& now) const;
  // "hh:mm:ss" with the whole hours of the total (more than two digits when days away).
  static std::string FormatCountdown(long long seconds);

  void ToLevel();
  void CheckLevel();
  void OnCornfirmAds();

  // The button actions, as the buttons run them.
  void OnPlay();
  void OnEditor();
  void OnReplays();
  void OnCustomization();
  void OnStatistics();
  void OnOptions();
  void OnSound();
  void OnSlowmo();
  void OnPvP();
  void OnSpin();
  void OnSpinTicket();
  void OnArchive();
  void OnOnlineBonus();
  void OnDailyReward();

 private:
  engine::Routine StartRoutine();
  void findSceneTargets();
  void WireButtons();
  void Entrance();
  void ShowSwitchIcons();
  void DailyCheck();
  void RefreshCountdown();
  void AddCheatBit(char bit);
  void RequestMenuInterstitial();
  void showPanel(engine::Handle<engine::GameObject>& panel);

  std::string _popupsPath = main_screen_tuning::kPopupsPath;
  bool _wired = false;
};
