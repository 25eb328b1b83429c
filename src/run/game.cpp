// Game: creation, scene references, the hooks other modules call, and the scene's end.
#include "run/game.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "audio/audio_source.h"
#include "audio/clip_loader.h"
#include "core/app.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "frontend/dynamic_text.h"
#include "screens/end_screen.h"
#include "screens/free_coins_window.h"
#include "frontend/indicator.h"
#include "core/music_manager.h"
#include "screens/selection_window.h"
#include "gameplay/camera_follow.h"
#include "gameplay/doll.h"
#include "gameplay/doll_pose.h"
#include "frontend/game_hud.h"
#include "gameplay/game_links.h"
#include "gameplay/goal_panel.h"
#include "run/power_bar.h"
#include "gameplay/score_panel.h"
#include "gameplay/vehicle.h"
#include "hazards/level.h"
#include "hazards/start_dismount.h"
#include "frontend/gui_shop.h"
#include "services/ads_bridge.h"
#include "run/scene_refs.h"
#include "ui/graphic.h"
#include "ui/text.h"

namespace {

template <class T> void sceneRef(engine::Engine& engine, const nlohmann::json& refs, const char* key, engine::Handle<T>& out) {
  scene_refs::Ref(engine, refs, key, "Game", out);
}

// Saturating a + b for counters.
int addSaturating(int a, int b) {
  // The sum is made in long long, where two ints cannot overflow, and then clamped: 2147483647 +
  // 10 stays 2147483647.
  long long s = static_cast<long long>(a) + b;
  if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (s < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(s);
}

}  // namespace

Game::Game() : StartDismount(StartDismountEvent()) {}

// Resets the pose, mode, props and vehicle chosen for a run. The doll's name is not among them, so
// the chosen character stays.
void Game::Clear() {
  _poseIndex = 0;
  _isManualMode = false;
  _propNames.reset();
  _vehicleName.clear();
}

void Game::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::Component::load(fields, ctx);
  // The whole object is kept because the scene references are looked up by key later, in awake.
  if (fields.is_object()) _refs = fields;
  engine::read(fields, "fireworksSound", _fireworksSoundName);
}

void Game::ResolveSceneReferences() {
  engine::Engine& e = engine();
  const nlohmann::json& r = _refs;
  sceneRef(e, r, "cameraFollow", _cameraFollow);
  sceneRef(e, r, "scorePanel", _scorePanel);
  sceneRef(e, r, "playButton", _playButton);
  sceneRef(e, r, "ejectButton", _ejectButton);
  sceneRef(e, r, "accelerateButton", _accelerateButton);
  sceneRef(e, r, "stopButton", _stopButton);
  sceneRef(e, r, "powerBar", _powerBar);
  sceneRef(e, r, "prevButton", _prevButton);
  sceneRef(e, r, "nextButton", _nextButton);
  sceneRef(e, r, "charButton", _charButton);
  sceneRef(e, r, "vehicleButton", _vehicleButton);
  sceneRef(e, r, "propsButton", _propsButton);
  sceneRef(e, r, "changeModeButton", _changeModeButton);
  sceneRef(e, r, "freeCoinsButton", _freeCoinsButton);
  sceneRef(e, r, "pauseButton", _pauseButton);
  sceneRef(e, r, "replayButton", _replayButton);
  sceneRef(e, r, "autoModeImage", _autoModeImage);
  sceneRef(e, r, "manualModeImage", _manualModeImage);
  sceneRef(e, r, "manualModeLock", _manualModeLock);
  sceneRef(e, r, "propsTitle", _propsTitle);
  sceneRef(e, r, "tipText", _tipText);
  sceneRef(e, r, "endCountText", _endCountText);
  sceneRef(e, r, "window", _window);
  sceneRef(e, r, "freeCoinsWindow", _freeCoinsWindow);
  sceneRef(e, r, "endScreen", _endScreen);
  sceneRef(e, r, "goalPanel", _goalPanel);
  sceneRef(e, r, "coinsText", _coinsText);
  sceneRef(e, r, "newVehiclesIndicator", _newVehiclesIndicator);
  sceneRef(e, r, "newPropsIndicator", _newPropsIndicator);
  sceneRef(e, r, "newCharsIndicator", _newCharsIndicator);
  sceneRef(e, r, "white", _white);
  sceneRef(e, r, "floor", _floor);
  sceneRef(e, r, "backGenerator", _backGenerator);
  sceneRef(e, r, "rateScreen", _rateScreen);
  sceneRef(e, r, "rateNow", _rateNow);
  sceneRef(e, r, "rateLater", _rateLater);
  sceneRef(e, r, "ticketScreen", _ticketScreen);
  sceneRef(e, r, "ticketButtonWatchAd", _ticketButtonWatchAd);
  sceneRef(e, r, "ticketButtonLater", _ticketButtonLater);
  sceneRef(e, r, "changeCharacterButton", _changeCharacterButton);
  sceneRef(e, r, "changeCharacterFakeButton", _changeCharacterFakeButton);
  // Handles of one type share a loop; each list needs a single pair type, so these and the four
  // below cannot be merged if their handle types differ.
  for (auto [key, ref] : {std::pair{"scoreMainCharacter", &_scoreMainCharacter}, std::pair{"scoreNPCCharacter", &_scoreNPCCharacter},
                          std::pair{"iconPlayer", &_iconPlayer}, std::pair{"endScreenFake", &_endScreenFake}})
    sceneRef(e, r, key, *ref);
  for (auto [key, ref] : {std::pair{"scoreP1", &_scoreP1}, std::pair{"scoreP2", &_scoreP2}, std::pair{"nameP1", &_nameP1},
                          std::pair{"nameP2", &_nameP2}})
    sceneRef(e, r, key, *ref);
  // The coin counter of the HUD is the wallet's, unless the scene gives its own.
  if (!_coinsText)
    if (GuiShop* shop = GuiShop::instance.get()) _coinsText = shop->_coinsText;
  if (!_fireworksSoundName.empty()) _fireworksSound = audio::loadClip(e.resources(), _fireworksSoundName);
}

// The order matters: the hooks are installed first so other modules can reach this object, and
// App::Init comes before the reads of user data, goals and doll names further down.
void Game::awake() {
  Instanse = this;
  GameHooks::Install(this);
  ReplayEventSink::Install(this);
  _audio = gameObject().getComponent<audio::AudioSource>();
  ResolveSceneReferences();
  App::Init();
  {
    // Every scene draws differently; the replay record keeps what a replay needs.
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // Only the millisecond part of the clock is used, so the seed lies between 0 and 999.
    // SeedForTests replaces it when a test needs the same draws each time.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000;
    engine().random().setSeed(SeedForTests ? *SeedForTests : static_cast<uint32_t>(ms));
  }
  _poses = DollPose::LoadFolder(engine().resources(), DollPose::kNoVehicleFolder);
  // A custom level looks up no goal. Otherwise an index outside the list, such as 12 with ten
  // goals, gives a null goal, so users of _goal must expect null. The pointer refers into
  // App::Goals(), so that list must not be rebuilt while it is in use.
  if (!App::CustomLevel()) {
    int index = App::UserData().GoalIndex().Value();
    const auto& goals = App::Goals();
    _goal = index >= 0 && static_cast<size_t>(index) < goals.size() ? &goals[static_cast<size_t>(index)] : nullptr;
  }
  // Set explicitly so that a slowed or stopped clock from earlier does not carry over into this
  // scene.
  engine().time().timeScale = 1;
  MusicManager::Init();
  MusicManager::StopMusic(false);
  // The first doll is only a fallback for when none has been chosen; with an empty list the name
  // stays empty.
  if (_dollName.empty() && !App::DollNames().empty()) _dollName = App::DollNames().front();
  _isManualModeOpened = true;
  game_hud::SetShown(_manualModeLock, false);
  if (AdsBridge::instance) AdsBridge::instance->HidenBannerAds();
  // The lambda captures nothing, so it stays valid after this Game has been destroyed.
  EndScreen::ClearRunSelection = [] { Game::Clear(); };
}

// SetUp runs as a routine, so its work can spread over several frames after awake.
void Game::start() { startRoutine(SetUp()); }

// Listeners and hooks are taken off here because the objects they are attached to can outlive this
// one.
void Game::onDestroy() {
  App::UserData().GoalValue().Revert();
  UnwireControls();
  UnsubscribeDoll();
  RemoveFakeMode();
  // Played time: whole real seconds since the last credit.
  double now = engine().time().unscaledTime;
  // Unscaled time keeps counting while the game is paused or slowed. The difference is cut to
  // whole seconds: 90.8 credits 90, and less than one second saves nothing.
  double elapsed = std::trunc(now - _lastTime);
  if (elapsed > 0) {
    // Clamped before the cast, since converting a double beyond the int range is undefined.
    int seconds = elapsed >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(elapsed);
    auto& played = App::UserData().PlayedTime();
    played.SetAndSave(addSaturating(played.Value(), seconds));
  }
  _lastTime = now;
  // Uninstalled only if still ours: when the next Game has already installed itself, clearing the
  // hook would cut that one off. The event sink below follows the same rule.
  if (GameHooks::Instanse() == this) GameHooks::Install(nullptr);
  if (ReplayEventSink::Current() == this) ReplayEventSink::Install(nullptr);
}

// Takes off what was wired to the buttons, the level and the window. Each list or handle is
// emptied afterwards, so a second call finds nothing to do. RemoveAllListeners also drops
// listeners that others added to these buttons.
void Game::UnwireControls() {
  for (auto& h : _wiredButtons)
    if (MyButton* b = h.get()) b->RemoveAllListeners();
  _wiredButtons.clear();
  if (::Level* level = _subscribedLevel.get()) level->PropPlaceholderClick.remove(_placeholderToken);
  _subscribedLevel.reset();
  if (::Window* window = _subscribedWindow.get()) window->ElementClick.remove(_windowToken);
  _subscribedWindow.reset();
}

::Vehicle* Game::Vehicle() const { return _vehicle.get(); }
::ScorePanel* Game::ScorePanel() const { return _scorePanel.get(); }
::Doll* Game::Doll() const { return _doll.get(); }
::Level* Game::Level() const { return _level.get(); }
::CameraFollow* Game::CameraFollow() const { return _cameraFollow.get(); }
PowerBar* Game::GetPowerBar() const { return _powerBar.get(); }

// Searches the components on every call and keeps no pointer, so a recorder added or removed later
// is noticed. Those no longer alive are skipped. The result is null without a recorder, and the
// three methods below then answer false, answer 0 or drop the event.
RunRecorder* Game::ReplayManager() const {
  for (const auto& c : gameObject().components())
    if (c->alive())
      if (auto* r = dynamic_cast<RunRecorder*>(c.get())) return r;
  return nullptr;
}

bool Game::IsRecording() const {
  RunRecorder* r = ReplayManager();
  return r && r->IsRecording();
}

float Game::RecordTime() const {
  RunRecorder* r = ReplayManager();
  return r ? r->RecordTime() : 0.0f;
}

void Game::AddEvent(const std::string& relativePath, const std::string& methodName, const engine::CallArg& parameter) {
  if (RunRecorder* r = ReplayManager()) r->AddEvent(relativePath, methodName, parameter);
}

// A run counts as going on exactly while the doll is simulating; without a doll the answer is
// false.
bool Game::IsRunning() const {
  ::Doll* d = _doll.get();
  return d && d->IsSimulating;
}

// The handle can outlast its routine, so it must both be set and still be running.
bool Game::IsCountingDown() const { return static_cast<bool>(_countdown) && engine().routines().running(_countdown); }
