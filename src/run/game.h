#pragma once
// The run controller of the game scene "Game": one per scene, reachable as Game::Instanse. It
// builds one run (the doll on its vehicle or on foot, the level, the props on the level's slots,
// the in-run HUD), answers the player while aiming (poses, selection windows, props placement,
// drive mode, the power bar on the play button, pause), starts the run, and ends it when the doll
// has come to rest: countdown, record, goal, results screen, statistics, run record, progress.
//
// The run's objects live under the controller's object, the topmost of the run's tree, where the
// replay recorder sits too; replays find them by path below it: the doll ("Doll"), the vehicle
// ("<template>(Clone)"), the level ("<template>(Clone)", its droppers' "spawned<k>" below it),
// and the props "prop<slot index>".
//
// The static selection (doll, vehicle, props, pose index, drive mode) survives scene reloads, so
// a restart keeps the player's choices; Clear() resets it on the way to the menu.
//
// Sources: game.cpp (creation, scene references, the scene's end, shared helpers),
// game_setup.cpp (the start routine), game_aiming.cpp (controls, poses, windows, props mode, drive
// mode, pause), game_start.cpp (StartSimulation, reset), game_end.cpp (countdown, completion,
// fireworks, rate prompt, ticket offer).
//
// The controller comes last in its scene file: its scene references (template fields, each a
// path from a scene root such as "GameHud/Bottom/Play"; a component is looked for on that object
// or below it) are resolved when it is created. Fields: "cameraFollow", "scorePanel",
// "playButton", "ejectButton", "accelerateButton", "stopButton", "powerBar", "prevButton",
// "nextButton", "charButton", "vehicleButton", "propsButton", "changeModeButton",
// "freeCoinsButton", "pauseButton", "replayButton", "autoModeImage", "manualModeImage",
// "manualModeLock", "propsTitle", "tipText", "endCountText", "window", "freeCoinsWindow",
// "endScreen", "goalPanel", "coinsText" (the wallet's counter when absent), "newVehiclesIndicator", "newPropsIndicator",
// "newCharsIndicator", "white", "floor", "backGenerator", "rateScreen", "rateNow", "rateLater",
// "ticketScreen", "ticketButtonWatchAd", "ticketButtonLater", "changeCharacterButton",
// "changeCharacterFakeButton", and for the simulated match "scoreMainCharacter", "scoreNPCCharacter",
// "scoreP1", "scoreP2", "nameP1", "nameP2", "iconPlayer", "endScreenFake"; "fireworksSound" (a clip name such as "Sounds/firework_pop_1").
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/audio_clip.h"
#include "core/game_data_pref.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "frontend/my_button.h"
#include "frontend/window_type.h"
#include "engine/signal.h"
#include "gameplay/replay_event_sink.h"
#include "gameplay/run_hooks.h"

namespace audio {
class AudioSource;
}
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace ui {
class Graphic;
class Text;
}  // namespace ui
class CameraFollow;
class Doll;
class DollPose;
class DynamicText;
class EndScreen;
class FreeCoinsWindow;
class Goal;
class GoalPanel;
class Indicator;
class Level;
class ParallaxBackGenerator;
class PowerBar;
class PropPlaceholder;
class RunRecorder;
class ScorePanel;
class ScrollElement;
class Vehicle;
class Window;

namespace game_tuning {
// Power bar charge: one way of an endless ping-pong from 0 to 1.
constexpr float kChargeSeconds = 0.5f;
// Countdown: three ticks, then completion one more step later.
constexpr int kCountdownTicks = 3;
constexpr float kCountdownStep = 0.75f;
constexpr float kCountPopSeconds = 0.35f;
// Completion: the end text shrinks to this share of its size, rises and pops.
constexpr float kEndTextFontShare = 0.45f;
constexpr float kEndTextRise = 150;
constexpr float kEndTextSeconds = 0.5f;
constexpr float kFlashSeconds = 0.5f;
constexpr float kAwayDistance = 500;  // play button and power bar leave to the right
constexpr float kAwaySeconds = 0.5f;
constexpr float kResultsMinWait = 0.5f, kResultsMaxWait = 1.0f;
// Props placement: the camera glides to the level's framing.
constexpr float kPropsCameraSeconds = 0.75f;
// Tip text fades.
constexpr float kTipShowSeconds = 0.5f;
constexpr float kTipHideSeconds = 0.25f;
// Drive-mode toggle flip.
constexpr float kModeShrinkSeconds = 0.25f;
constexpr float kModeGrowSeconds = 0.5f;
// The free-coins offer comes after this many completed runs without it.
constexpr int kFreeCoinsAfterRuns = 9;
// Level progress per completed run, and the value past which the level counts as mastered.
constexpr int kProgressStep = 25;
constexpr int kProgressFull = 99;
// The rate prompt shows on the run after this many completed runs.
constexpr int kRateAfterRuns = 4;
constexpr int kRateCoins = 50000;
// The in-game ticket offer shows while the player holds at most this many tickets.
constexpr int kTicketOfferMax = 7;
// The props button hides this far down when the level has no slots.
constexpr float kPropsButtonAway = 500;
// Recording: samples per second.
constexpr int kRecordFramerate = 15;
// Fireworks: spread around the camera, depth in front of it, pauses between bursts.
constexpr float kFireworksSpreadX = 10, kFireworksSpreadY = 7, kFireworksDepth = 20;
constexpr float kFireworksMinPause = 0.5f, kFireworksMaxPause = 1.5f;
constexpr const char* kFireworksParticles = "FireWorks";
// Time scales at which the pause dialog may open: normal speed and slow motion.
constexpr float kNormalTimeScale = 1.0f;
constexpr float kSlowTimeScale = 0.2f;
}  // namespace game_tuning

// Plain stored counters of the run controller and the trial-offer counters it moves.
namespace game_keys {
inline constexpr GameDataPref<int> CountForShowMysterSpell{"CountForShowMysterSpell", 0};
inline constexpr GameDataPref<int> PlayCountForRate{"PlayCountForRate", 0};
inline constexpr GameDataPref<int> RateTheGame{"RateTheGame", 0};
// Written by the reward screen (the trial offers); the run counts them down.
inline constexpr GameDataPref<int> CountPlayReward{"CountPlayReward", 0};
inline constexpr GameDataPref<int> CurrentReward{"CurrentReward", 0};
constexpr int kTrialVehicle = 1;
constexpr int kTrialDoll = 2;
}  // namespace game_keys

class Game : public engine::Component, public GameHooks, public ReplayEventSink {
 public:
  // The controller of the current game scene; set when it is created and never cleared, so
  // outside a game scene it reads empty.
  static inline engine::Handle<Game> Instanse;
  // Tests fix the run's random seed here; the game itself seeds from the clock.
  static inline std::optional<uint32_t> SeedForTests;

  // The static selection, kept from one run to the next.
  static inline std::string _dollName;
  static inline std::string _vehicleName;
  // One prop name per slot of the level (empty: no prop); none until a level sizes it.
  static inline std::optional<std::vector<std::string>> _propNames;
  static inline int _poseIndex = 0;
  static inline bool _isManualMode = false;
  // Completed runs since the free-coins offer was last taken.
  static inline int _dismountsToVideo = 0;
  // Real seconds of the process at which played time was last credited.
  static inline double _lastTime = 0;

  // Back to a fresh selection (pose 0, auto mode, no props, no vehicle); the doll stays.
  static void Clear();

  Game();
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  // GameHooks.
  ::Vehicle* Vehicle() const override;
  const ::Goal* Goal() const override { return _goal; }
  ::ScorePanel* ScorePanel() const override;
  const std::vector<std::shared_ptr<const DollPose>>& Poses() const override { return _poses; }
  // ReplayEventSink: events go to the recorder while it records.
  bool IsRecording() const override;
  float RecordTime() const override;
  void AddEvent(const std::string& relativePath, const std::string& methodName,
                const engine::CallArg& parameter) override;

  ::Doll* Doll() const override;
  ::Level* Level() const;
  ::CameraFollow* CameraFollow() const;
  // The replay recorder on the run root; nullptr without one.
  RunRecorder* ReplayManager() const override;
  PowerBar* GetPowerBar() const;

  // Raised when a run starts (the hazards' start-of-run event).
  engine::Signal<>& StartDismount;
  // Set by a reward chest that granted a ticket during the run.
  bool IsGetTicketInGame = false;

  // Aiming (game_aiming.cpp).
  void NextPose();
  void PrevPose();
  void ChangeManualMode();
  void WindowOnElementClick(WindowType type, ScrollElement& cell);
  void SelectWindowElement(WindowType type, ScrollElement& cell);
  void ShowTip();
  void HideTip();
  // Opens the pause dialog; false when the time scale is neither 1 nor 0.2.
  bool Pause();

  // Start (game_start.cpp).
  void StartSimulation(float powerRange);

  // End of run (game_end.cpp).
  void StartEndCountDown();
  // The mystery panel closed: a resting doll counts down again.
  void MysteryPanelClosed();
  void CheckShowRate();
  void CheckShowTicket();

  // Run state.
  bool IsPropsMode() const { return _propsMode; }
  bool IsCompleted() const { return _completed; }
  bool IsRunning() const;
  bool IsCountingDown() const;
  const std::vector<engine::Handle<engine::GameObject>>& Props() const { return _props; }

  // The simulated match (game_online_fake.cpp): the opponent's doll and vehicle, each side's
  // scores as the result table reads them, and the end check the dolls start while they rest.
  ::Doll* DollFake() const override;
  ::Vehicle* VehicleFake() const override;
  engine::Routine EndFakeMode() override;
  float GetDamageScoreDoll() const;
  float GetDamageScoreDollFake() const;
  float GetAirTimeScoreDoll() const;
  float GetAirTimeScoreDollFake() const;
  float GetFlipScoreDoll() const;
  float GetFlipScoreDollFake() const;
  float GetBoneBreakingDoll() const;
  float GetBoneBreakingDollFake() const;
  float GetVehicleBreakingDoll() const;
  float GetVehicleBreakingDollFake() const;
  float GetTotalScoreDoll() const;
  float GetTotalScoreDollFake() const;
  void OnChangeScoreGameDoll(float score);
  void OnChangeScoreGameDollFake(float score);
  bool isStartSimulateFakeDoll = false;
  float totalScoreDoll = 0;
  float totalScoreDollFake = 0;
  bool IsEndFakeMode = false;

 private:
  friend class GameTestAccess;

  // game.cpp
  void ResolveSceneReferences();
  void UnwireControls();
  // game_setup.cpp
  engine::Routine SetUp();
  // SetUp's steps, in order: first frame WireOffers to ReadyControls, second SlideInHud, ShowRunInfo.
  void WireOffers();
  void LayOutHud();
  void PlaceDoll();
  void BuildLevel();
  void PlaceProps();
  void HidePropsButtonWithoutPlaces();
  void PlaceVehicle();
  void ReadyControls();
  void SlideInHud();
  void ShowRunInfo();
  void SubscribeDoll(::Doll& doll);
  void UnsubscribeDoll();
  void WireControls();
  void RefreshBadges();
  // game_aiming.cpp
  const std::vector<std::shared_ptr<const DollPose>>& CurrentPoses() const;
  void ChargePowerBar();
  void ResetPowerBar();
  void PlayDown();
  void PlayEnter();
  void PlayExit();
  void PlayClick();
  void OnPropPlaceholderClick(PropPlaceholder& placeholder);
  void EnterPropsMode();
  void LeavePropsMode();
  void ShowWindow(WindowType type, engine::GameObject* from);
  void ShowModeFaces();
  void SelectDoll(const std::string& name);
  void SelectVehicle(const std::string& name);
  void SelectProp(const std::string& name);
  void DollOnBreakHolders();
  void OpenFreeCoins();
  // game_start.cpp
  void ResetRun();
  // game_end.cpp
  void DollOnMoveEnd();
  void DollOnMoveStart();
  engine::Routine EndCountDown(int amount);
  void Complete();
  void WriteStatistics();
  engine::Routine Fireworks();
  // game_online_fake.cpp
  ::Level* LoadLevelRandom();
  void SetUpFakeModeSecondFrame();
  void HookDollScore(::Doll& doll);
  engine::Routine StartSimulateFakeDoll();
  void RemoveFakeMode();
  void RateNow();
  void RateLater();
  void TicketWatchAd();
  void TicketLater();

  // Scene references.
  nlohmann::json _refs;
  engine::Handle<::CameraFollow> _cameraFollow;
  engine::Handle<::ScorePanel> _scorePanel;
  engine::Handle<audio::AudioSource> _audio;
  engine::Handle<MyButton> _playButton, _ejectButton, _accelerateButton, _stopButton;
  engine::Handle<PowerBar> _powerBar;
  engine::Handle<MyButton> _prevButton, _nextButton, _charButton, _vehicleButton, _propsButton, _changeModeButton,
      _freeCoinsButton, _pauseButton, _replayButton;
  engine::Handle<engine::GameObject> _autoModeImage, _manualModeImage, _manualModeLock;
  engine::Handle<ui::Text> _propsTitle, _tipText, _endCountText;
  engine::Handle<::Window> _window;
  engine::Handle<FreeCoinsWindow> _freeCoinsWindow;
  engine::Handle<EndScreen> _endScreen;
  engine::Handle<GoalPanel> _goalPanel;
  engine::Handle<DynamicText> _coinsText;
  engine::Handle<Indicator> _newVehiclesIndicator, _newPropsIndicator, _newCharsIndicator;
  engine::Handle<ui::Graphic> _white;
  engine::Handle<engine::GameObject> _floor;
  engine::Handle<engine::GameObject> _backGenerator;
  std::string _fireworksSoundName;
  audio::ClipRef _fireworksSound;
  engine::Handle<engine::GameObject> _rateScreen;
  engine::Handle<MyButton> _rateNow, _rateLater;
  engine::Handle<engine::GameObject> _ticketScreen;
  engine::Handle<MyButton> _ticketButtonWatchAd, _ticketButtonLater;
  engine::Handle<engine::GameObject> _changeCharacterButton, _changeCharacterFakeButton;
  engine::Handle<engine::GameObject> _scoreMainCharacter, _scoreNPCCharacter, _iconPlayer, _endScreenFake;
  engine::Handle<ui::Text> _scoreP1, _scoreP2, _nameP1, _nameP2;

  // The run.
  engine::Handle<::Doll> _doll;
  engine::Handle<::Vehicle> _vehicle;
  engine::Handle<::Level> _level;
  const ::Goal* _goal = nullptr;
  std::vector<std::shared_ptr<const DollPose>> _poses;
  std::vector<engine::Handle<engine::GameObject>> _props;
  engine::Handle<PropPlaceholder> _propPlaceholder;
  bool _propsMode = false;
  bool _completed = false;
  bool _isManualModeOpened = false;
  bool _isRateScreenActive = false;
  // The doll's last movement event was a rest (MoveEnd after MoveStart, or the first MoveEnd).
  bool _dollResting = false;
  float _pauseTimeScale = 1;
  engine::RoutineHandle _countdown;
  // The simulated match's opponent and its start.
  engine::Handle<::Doll> _dollFake;
  engine::Handle<::Vehicle> _vehicleFake;
  engine::RoutineHandle _startFakeDoll;
  engine::Color _tipColor{1, 1, 1, 1};
  bool _tipColorKept = false;

  // Subscriptions.
  uint64_t _moveStartToken = 0, _moveEndToken = 0, _breakHoldersToken = 0;
  engine::Handle<::Doll> _subscribedDoll;
  uint64_t _placeholderToken = 0;
  engine::Handle<::Level> _subscribedLevel;
  uint64_t _windowToken = 0;
  engine::Handle<::Window> _subscribedWindow;
  // Every button the controller gave listeners; they lose them all when the scene ends.
  std::vector<engine::Handle<MyButton>> _wiredButtons;
};
