// Game: the start of a run and its reset.
#include <algorithm>
#include <limits>

#include "core/app.h"
#include "core/game_data.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "core/loading.h"
#include "core/sl.h"
#include "gameplay/doll.h"
#include "run/game.h"
#include "frontend/game_hud.h"
#include "gameplay/game_links.h"
#include "run/power_bar.h"
#include "gameplay/vehicle.h"
#include "hazards/level.h"
#include "services/ads_bridge.h"
#include "tween/tween.h"

using game_hud::Side;
using game_hud::SlideIn;
using game_hud::SlideOut;

namespace {

void addToFloat(const GameDataPref<float>& pref, float amount) { pref.Set(pref.Get() + amount); }

// The sum is taken in 64 bits and clamped before it is stored, so a counter cannot wrap:
// 2147483647 plus 1 stays 2147483647, and 0 minus 1 with a floor of 0 stays 0.
void addToInt(const GameDataPref<int>& pref, int amount, int floor) {
  long long v = static_cast<long long>(pref.Get()) + amount;
  v = std::clamp<long long>(v, floor, std::numeric_limits<int>::max());
  pref.Set(static_cast<int>(v));
}

}  // namespace

void Game::StartSimulation(float powerRange) {
  // From here on a spell button arms its spell instead of opening the popup, because Tools::Press
  // tests this flag.
  if (RunSpells* spells = RunSpells::Current()) spells->SetCheckSimulator(true);
  if (MyButton* play = _playButton.get()) play->SetText(Sl::GetValue("RESET"));
  if (RunRecorder* recorder = ReplayManager())
    recorder->StartRecord(App::CustomLevel().get(), game_tuning::kRecordFramerate, 0);
  ::Vehicle* vehicle = _vehicle.get();
  bool vehicleActive = vehicle && vehicle->gameObject().activeInHierarchy();
  ::Doll* doll = _doll.get();
  // The bonus goes in before the doll starts, and the cast drops any fraction: 12.9 would add 12.
  // An inactive vehicle adds nothing.
  if (doll && vehicleActive) doll->HoldersBreakForce += static_cast<int>(vehicle->AddDollHoldersBreakForce());
  if (doll) doll->StartSimulate(powerRange);
  if (vehicleActive) SlideIn(_ejectButton, Side::Left, false);
  if (::Level* level = _level.get()) level->Spawn();
  if (vehicleActive) vehicle->StartSimulate(powerRange, _isManualMode);
  if (!StartDismount.empty()) StartDismount.emit();
  // Runs on a custom level are left out of this statistic.
  if (!App::CustomLevel()) App::UserData().AddStatistics(StatisticsName::StartsCount, 1);

  // A vehicle that is present but inactive is enough here, unlike the eject button and the vehicle
  // start above.
  if (vehicle) SlideOut(_changeModeButton, Side::Bottom);
  for (auto* h : {&_prevButton, &_nextButton, &_charButton, &_propsButton, &_vehicleButton}) SlideOut(*h, Side::Bottom);
  if (game_hud::IsShown(_freeCoinsButton)) SlideOut(_freeCoinsButton, Side::Left);

  // Both modes count the run and use up one CountPlayReward, which stops at 0; Normal also raises
  // totalDismount. Other modes change no counter here.
  if (GameData::mode == GameMode::OnlineFake) {
    game_hud::SetShown(_playButton, false);
    game_hud::SetShown(_powerBar, false);
    addToInt(GameData::totalDismountCurrent, 1, std::numeric_limits<int>::min());
    addToInt(game_keys::CountPlayReward, -1, 0);
  } else if (GameData::mode == GameMode::Normal) {
    addToFloat(GameData::totalDismount, 1);
    addToInt(GameData::totalDismountCurrent, 1, std::numeric_limits<int>::min());
    addToInt(game_keys::CountPlayReward, -1, 0);
  }
  if (AdsBridge::instance) AdsBridge::instance->ShowBannerAds();
}

// After a started run this takes the count back: totalDismountCurrent goes from 7 to 8 at the
// start and to 7 again here, while totalDismount keeps its increase.
void Game::ResetRun() {
  for (auto* h : {&_prevButton, &_nextButton, &_charButton, &_vehicleButton, &_propsButton})
    if (engine::GameObject* g = game_hud::ObjectOf(*h)) tween::kill(&g->transform());
  // The time scale sits on the engine's clock, not on an object of the scene, so it is put back
  // before the load.
  engine().time().timeScale = 1;
  if (GameData::mode == GameMode::OnlineFake || GameData::mode == GameMode::Normal) {
    addToInt(GameData::totalDismountCurrent, -1, std::numeric_limits<int>::min());
    addToInt(game_keys::CountPlayReward, 1, std::numeric_limits<int>::min());
  }
  Loading::Load("Game");
}
