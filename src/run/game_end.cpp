// Game: the end of a run: the countdown once the doll rests, the completion (record, goal,
// results screen, statistics, run record, progress), the fireworks of a record, and the two
// prompts that may follow a run (rate the game, the in-game ticket offer).
#include <limits>
#include <string>

#include "audio/audio_source.h"
#include "core/app.h"
#include "core/game_data.h"
#include "core/rounding.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "screens/end_screen.h"
#include "core/sl.h"
#include "frontend/window_wallet.h"
#include "gameplay/camera_follow.h"
#include "gameplay/doll.h"
#include "run/game.h"
#include "frontend/game_hud.h"
#include "gameplay/game_links.h"
#include "core/goal.h"
#include "core/particle_element.h"
#include "core/particles_manager.h"
#include "run/power_bar.h"
#include "gameplay/score_panel.h"
#include "gameplay/vehicle.h"
#include "hazards/level.h"
#include "frontend/gui_shop.h"
#include "prefs/process_store.h"
#include "records/dismount_data.h"
#include "services/ads_bridge.h"
#include "services/analytics_manager.h"
#include "services/brevak_bridge.h"
#include "tween/transform_tweens.h"
#include "tween/tween.h"
#include "ui/graphic.h"
#include "ui/text.h"

using game_hud::SetShown;
using game_hud::Side;
using game_hud::SlideIn;
using game_hud::SlideOut;

namespace {

// The sum is taken in long long and clamped to 0 and the largest int: INT_MAX plus 1 stays
// INT_MAX, and -5 plus 1 gives 0, so counters neither wrap nor go negative.
int saturatingAdd(int a, int b) {
  long long s = static_cast<long long>(a) + b;
  if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (s < 0) return 0;
  return static_cast<int>(s);
}

// Statistics categories of the broken bones, by limb name.
std::optional<StatisticsName> BoneCategory(std::string_view limb) {
  for (auto n : {"armRU", "armLU", "armLL", "armRL"})
    if (limb == n) return StatisticsName::BrokenArms;
  if (limb == "head") return StatisticsName::BrokenHead;
  for (auto n : {"spine1", "spine2", "spine3"})
    if (limb == n) return StatisticsName::BrokenSpine;
  for (auto n : {"legLU", "legLL", "legRU", "legRL", "footL", "footR"})
    if (limb == n) return StatisticsName::BrokenLegs;
  return std::nullopt;
}

// Keeps the highest value: with 40 stored, 35 or 40 writes nothing and 41 replaces it.
void setMax(UserData& user, StatisticsName name, int value) {
  if (user.GetStatistics(name) < value) user.SetStatistics(name, value);
}

// A plain counter of the controller, stored at once.
void storeNow(const GameDataPref<int>& pref, int value) {
  pref.Set(value);
  prefs::store().flush();
}

}  // namespace

// ---- the doll's rest --------------------------------------------------------------------------

void Game::DollOnMoveEnd() {
  // Set ahead of the early return so that MysteryPanelClosed can tell later whether the doll still
  // rests. The simulated match starts no countdown here; EndFakeMode brings its result.
  _dollResting = true;
  if (_completed || GameData::mode == GameMode::OnlineFake) return;
  StartEndCountDown();
}

void Game::DollOnMoveStart() {
  _dollResting = false;
  if (GameData::mode == GameMode::OnlineFake && !isStartSimulateFakeDoll) {
    // The opponent sets off a while after the player's doll first moves; a new start waits anew.
    stopRoutine(_startFakeDoll);
    _startFakeDoll = startRoutine(StartSimulateFakeDoll());
  }
  // After completion the routine must go on. EndCountDown sets _completed and then waits one more
  // step before Complete(); stopping it in that gap would leave the run without results, record or
  // statistics.
  if (_completed) return;
  stopRoutine(_countdown);
  _countdown = {};
  SetShown(_endCountText, false);
}

void Game::StartEndCountDown() {
  // DollOnMoveEnd and MysteryPanelClosed both lead here. Stopping the old routine first keeps a
  // single countdown, so a run completes once.
  stopRoutine(_countdown);
  _countdown = startRoutine(EndCountDown(game_tuning::kCountdownTicks));
}

void Game::MysteryPanelClosed() {
  // If the doll moved while the panel was open, _dollResting is false; its next rest starts the
  // countdown instead.
  if (_completed || !_dollResting || GameData::mode == GameMode::OnlineFake) return;
  StartEndCountDown();
}

// Each number is shown after a wait, and one more wait precedes completion. With an amount of 3,
// "3" appears after one step, "2" after two, "1" after three, and Complete() runs after four.
// DollOnMoveStart can stop the routine at a wait up to the last number, before the end-of-run
// values change.
engine::Routine Game::EndCountDown(int amount) {
  using namespace game_tuning;
  for (int i = 0; i < amount; ++i) {
    co_await engine::wait::Seconds{kCountdownStep};
    if (ui::Text* text = _endCountText.get()) {
      text->setText(std::to_string(amount - i));
      text->gameObject().setActive(true);
      text->transform().setLocalScale({0, 0, 0});
      tween::scaleLocal(text->transform(), {1, 1, 1}, kCountPopSeconds).setEase(tween::Ease::BackOut);
    }
    // The mystery-spell panel may take this rest instead (every N completed runs; N of 0 or less
    // means never).
    RunSpells* spells = RunSpells::Current();
    int threshold = BrevakBridge::instance ? BrevakBridge::instance->NumberShowSpell() : 0;
    bool panelOpen = spells && spells->IsMysteryPanelActive();
    bool due = threshold > 0 && game_keys::CountForShowMysterSpell.Get() >= threshold;
    if (spells && (due || panelOpen)) {
      // The doll still rests: when the panel closes without a spell the countdown starts again
      // (MysteryPanelClosed).
      spells->SetTimeScale(engine().time().timeScale);
      spells->SetPanel();
      // The reset lets the restarted countdown run through. With a threshold of 3 and a count of 3
      // the panel opens on the first tick and the count drops to 0, so it is not due again after
      // the panel closes.
      storeNow(game_keys::CountForShowMysterSpell, 0);
      SetShown(_endCountText, false);
      _countdown = {};
      co_return;
    }
  }
  storeNow(game_keys::CountForShowMysterSpell, saturatingAdd(game_keys::CountForShowMysterSpell.Get(), 1));
  _completed = true;
  if (::ScorePanel* panel = _scorePanel.get()) panel->IsDisabled = true;
  ::Doll* doll = _doll.get();
  if (doll) doll->IsUseSlowMo = false;
  _dismountsToVideo = saturatingAdd(_dismountsToVideo, 1);
  if (doll) {
    // Progress has to be added before Complete(), which tests the goal with CheckForComplete().
    // The score counts towards ScoreAlive only for a doll that is alive now.
    Goal::AddProgress(_goal, GoalType::Meters, doll->TotalMeters);
    if (doll->IsAlive())
      if (::ScorePanel* panel = _scorePanel.get()) Goal::AddProgress(_goal, GoalType::ScoreAlive, static_cast<float>(panel->Score()));
  }
  co_await engine::wait::Seconds{kCountdownStep};
  Complete();
  co_await engine::wait::Seconds{engine().random().range(kResultsMinWait, kResultsMaxWait)};
  if (GameData::mode == GameMode::OnlineFake) {
    SetShown(_replayButton, false);
  } else if (!game_hud::IsShown(_replayButton)) {
    // Complete() has stored App::Replay() and App::ReplayData() by now, so this run's data are in
    // place before the button slides in.
    SlideIn(_replayButton, Side::Left, false);
  }
  if (AdsBridge::instance) AdsBridge::instance->HidenBannerAds();
  _countdown = {};
}

// ---- completion -------------------------------------------------------------------------------

void Game::Complete() {
  using namespace game_tuning;
  UserData& user = App::UserData();
  ::Doll* doll = _doll.get();
  ::Level* level = _level.get();
  ::ScorePanel* panel = _scorePanel.get();
  const std::string levelName = level ? level->Name : std::string();
  const int bestScore = panel ? panel->BestScore() : 0;
  const int score = panel ? panel->Score() : 0;

  if (ui::Text* text = _endCountText.get()) {
    // The font size is changed in place, so a second call in the same run would shrink the text
    // again.
    text->fontSize = static_cast<float>(RoundToEven(text->fontSize * kEndTextFontShare));
    text->transform().setLocalScale({0, 0, 0});
    text->gameObject().setActive(true);
    // A score equal to the stored record is not a new record.
    if (user.GetLevelRecord(levelName) < bestScore) {
      text->setText(Sl::GetValue("LEVEL RECORD"));
      user.SetAndSaveLevelRecord(levelName, bestScore);
      startRoutine(Fireworks());
    } else {
      text->setText(Sl::GetValue("DISMOUNT COMPLETED"));
    }
    engine::Vec3 p = text->transform().localPosition();
    tween::moveLocal(text->transform(), {p.x, p.y + kEndTextRise, p.z}, kEndTextSeconds).setEase(tween::Ease::BackOut);
    tween::scaleLocal(text->transform(), {1, 1, 1}, kEndTextSeconds).setEase(tween::Ease::BackOut);
  } else if (user.GetLevelRecord(levelName) < bestScore) {
    user.SetAndSaveLevelRecord(levelName, bestScore);
    startRoutine(Fireworks());
  }

  if (ui::Graphic* white = _white.get()) {
    white->gameObject().setActive(true);
    // The target is the colour the graphic already has, which BuildLevel may have tinted, so the
    // tween changes only alpha, from 0 up to that value. The handle in the callback covers a
    // graphic destroyed while the tween runs.
    engine::Color to = white->color;
    engine::Handle<ui::Graphic> h(white);
    tween::fromTo<engine::Color>(
        tween::Target(white, "color"),
        [h](const engine::Color& c) {
          if (h) h->color = c;
        },
        engine::Color{to.r, to.g, to.b, 0}, to, kFlashSeconds)
        .setEase(tween::Ease::Linear);
  }
  for (engine::GameObject* g : {game_hud::ObjectOf(_playButton), game_hud::ObjectOf(_powerBar)}) {
    if (!g) continue;
    engine::Vec3 p = g->transform().localPosition();
    engine::Handle<engine::GameObject> h(g);
    tween::moveLocal(g->transform(), {p.x + kAwayDistance, p.y, p.z}, kAwaySeconds)
        .setEase(tween::Ease::BackOut)
        .onComplete([h] {
          if (h) h->setActive(false);
        });
  }

  EndScreen* results = _endScreen.get();
  // The reference below needs an object that outlives the expression, so a missing panel gets this
  // lasting empty map.
  static const std::map<ScoreType, int> kNoScores;
  const auto& scores = panel ? panel->Scores() : kNoScores;
  // A custom level gets results without a goal and leaves statistics and goal progress alone; the
  // level record and the level progress are handled for both kinds.
  if (App::CustomLevel()) {
    CheckShowRate();
    if (results) results->Show(doll, _vehicle.get(), scores, nullptr, false, nullptr, true);
  } else {
    bool completed = false;
    const ::Goal* newGoal = nullptr;
    if (_goal && _goal->CheckForComplete()) {
      auto& index = user.GoalIndex();
      // The index moves on before the next goal is looked up. With ten goals, completing index 4
      // offers goals[5]; completing index 9 stores 10, which is past the end, and newGoal stays
      // null.
      index.SetAndSave(saturatingAdd(index.Value(), 1));
      // The goal pays its reward with its completion (the results screen rolls its counter down).
      if (_goal->Reward() > 0) window_wallet::AddCoins(_goal->Reward());
      const auto& goals = App::Goals();
      if (index.Value() >= 0 && static_cast<size_t>(index.Value()) < goals.size())
        newGoal = &goals[static_cast<size_t>(index.Value())];
      completed = true;
    }
    CheckShowRate();
    if (results) results->Show(doll, _vehicle.get(), scores, _goal, completed, newGoal, false);
    WriteStatistics();
    auto& progress = user.GoalValue();
    // Progress starts over after a completed goal, without a goal, or when the goal must be met in
    // one dismount. Otherwise it carries into the next run.
    if (completed || !_goal || _goal->InOneDismount()) progress.Set(0);
    progress.Save();
  }

  SlideOut(_pauseButton, Side::Left);
  if (game_hud::IsShown(_ejectButton)) SlideOut(_ejectButton, Side::Left);

  RunRecorder* recorder = ReplayManager();
  App::Replay() = recorder ? recorder->StopRecord() : nullptr;
  DismountData record(doll ? doll->Name : _dollName, levelName, _poseIndex, _vehicleName,
                      _propNames.value_or(std::vector<std::string>{}), score);
  if (level && !level->Spawners.empty()) record.SpawnedIds = ::Level::SpawnIds();
  App::ReplayData() = std::move(record);

  if (_isManualMode) {
    SlideOut(_accelerateButton, Side::Bottom);
    SlideOut(_stopButton, Side::Bottom);
  }

  const std::string& progressName = App::CurrentLevelName();
  int progress = user.GetLevelProgess(progressName);
  // The value may pass the full mark once. If full were 100 and the step 40, a stored 80 would
  // become 120 and set off SetTextFly(); the next run finds 120 and skips this block.
  if (progress <= kProgressFull) {
    progress = saturatingAdd(progress, kProgressStep);
    user.SetAndSaveLevelProgress(progressName, progress);
    if (progress > kProgressFull && results) results->SetTextFly();
  }
}

void Game::WriteStatistics() {
  UserData& user = App::UserData();
  ::Doll* doll = _doll.get();
  if (::ScorePanel* panel = _scorePanel.get()) setMax(user, StatisticsName::BestScore, panel->Score());
  if (!doll) return;
  user.AddStatistics(StatisticsName::BrokenBones, doll->TotalBoneBreaksCount);
  setMax(user, StatisticsName::MaxBrokenBones, doll->TotalBoneBreaksCount);
  for (const auto& [limb, breaks] : doll->BrokenBones)
    if (auto category = BoneCategory(limb)) user.AddStatistics(*category, breaks);
  if (::Vehicle* v = _vehicle.get()) user.AddStatistics(StatisticsName::BrokenVehicleParts, v->GetBrokenPartsCount());
  user.AddStatistics(StatisticsName::FlipsCount, doll->TotalFlipCount);
  setMax(user, StatisticsName::MaxFlipsCount, doll->TotalFlipCount);
  // Rounded once, so the sum and the maximum take the same whole number.
  int air = RoundToEven(doll->TotalAirTime);
  user.AddStatistics(StatisticsName::AirTime, air);
  setMax(user, StatisticsName::MaxAirTime, air);
  user.AddStatistics(StatisticsName::TotalDismemberments, static_cast<int>(doll->TearedParts.size()));
}

engine::Routine Game::Fireworks() {
  using namespace game_tuning;
  ParticleElement* first = ParticlesManager::Get(kFireworksParticles);
  if (!first) co_return;
  engine::Handle<ParticleElement> element(first);
  engine::Random& random = engine().random();
  // Runs until the particle element is gone. The handle is read again after each wait because the
  // element can be destroyed during the pause.
  while (true) {
    ParticleElement* burst = element.get();
    if (!burst) co_return;
    // One p in -1 to 1 sets both the stereo pan and the sideways offset, so the sound comes from
    // the side of the burst.
    float p = random.range(-1.0f, 1.0f);
    float h = random.range(-kFireworksSpreadY, kFireworksSpreadY);
    float v = random.range(0.5f, 1.0f);
    // The upper bound is left out, as in the index picks elsewhere in Game, so this gives 1 to 3
    // emissions.
    int n = random.range(1, 4);
    if (App::UserData().Sound().Value())
      if (audio::AudioSource* source = _audio.get(); source && _fireworksSound) {
        source->setPan(p);
        // A louder shot is deeper: v of 0.5 gives pitch 1, and v of 1 gives 0.625.
        source->setPitch(1 - 0.75f * (v - 0.5f));
        source->playOneShot(_fireworksSound, v);
      }
    engine::Vec3 at{};
    if (::CameraFollow* camera = _cameraFollow.get()) at = camera->transform().position();
    for (int i = 0; i < n; ++i)
      burst->Emit(engine::Vec3{at.x + kFireworksSpreadX * p, at.y + h, at.z + kFireworksDepth}, 0,
                  v + random.range(-0.25f, 0.25f));
    co_await engine::wait::Seconds{random.range(kFireworksMinPause, kFireworksMaxPause)};
  }
}

// ---- rate prompt and ticket offer -------------------------------------------------------------

void Game::CheckShowRate() {
  if (game_keys::RateTheGame.Get() == 0) {
    int count = saturatingAdd(game_keys::PlayCountForRate.Get(), 1);
    game_keys::PlayCountForRate.Set(count);
    // If the limit were 5, the sixth counted run would show the prompt. The counter then restarts,
    // so RateLater leads to another full round.
    if (count > game_tuning::kRateAfterRuns) {
      SetShown(_rateScreen, true);
      game_keys::PlayCountForRate.Set(0);
      // Set before CheckShowTicket() below, which holds the ticket offer back while this prompt is
      // open. RateNow and RateLater clear the flag and ask again.
      _isRateScreenActive = true;
    }
  }
  CheckShowTicket();
}

void Game::CheckShowTicket() {
  if (!IsGetTicketInGame && !_isRateScreenActive && App::UserData().Ticket().Value() <= game_tuning::kTicketOfferMax &&
      GameData::inEventSpin.Get() == 1)
    SetShown(_ticketScreen, true);
}

void Game::RateNow() {
  // Stored first and whatever the bridge says, so the prompt does not return even when no coins
  // are paid.
  game_keys::RateTheGame.Set(1);
  BrevakBridge* hub = BrevakBridge::instance.get();
  if (hub && hub->analytics && hub->analytics->RateType() == 1) {
    game_hud::SetWalletCoins(saturatingAdd(App::UserData().Coins().Value(), game_tuning::kRateCoins));
    hub->RateGame();
  }
  SetShown(_rateScreen, false);
  _isRateScreenActive = false;
  CheckShowTicket();
}

void Game::RateLater() {
  SetShown(_rateScreen, false);
  _isRateScreenActive = false;
  CheckShowTicket();
}

void Game::TicketWatchAd() {
  if (!AdsBridge::instance) return;
  // The callback can come after the scene has ended. The ticket is credited regardless, and only
  // hiding the screen needs the Game, hence the weak handle.
  engine::Handle<Game> self(this);
  AdsBridge::instance->ShowRewarAds([self] {
    UserData& user = App::UserData();
    user.Ticket().SetAndSave(saturatingAdd(user.Ticket().Value(), 1));
    if (GuiShop* shop = GuiShop::instance.get()) shop->SetTickets(saturatingAdd(user.CurrenTicket().Value(), 1));
    if (Game* g = self.get()) SetShown(g->_ticketScreen, false);
    if (BrevakBridge::instance) BrevakBridge::instance->LogEvent("reward_ticket");
  });
}

void Game::TicketLater() { SetShown(_ticketScreen, false); }
