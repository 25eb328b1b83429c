// Game in the simulated online match: a random level, an opponent doll on a random vehicle that
// sets off a while after the player's doll first moves, each side's score added up in its box,
// and the result table once both dolls have rested for a while.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/sl.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "frontend/game_hud.h"
#include "frontend/gui_shop.h"
#include "frontend/my_button.h"
#include "gameplay/camera_follow.h"
#include "gameplay/doll.h"
#include "gameplay/doll_pose.h"
#include "gameplay/game_links.h"
#include "gameplay/vehicle.h"
#include "hazards/level.h"
#include "run/game.h"
#include "services/ads_bridge.h"
#include "ui/text.h"

using game_hud::SetShown;

namespace fake_mode_tuning {
constexpr float kStartMinWait = 1.0f, kStartMaxWait = 2.5f;  // the opponent sets off after the player
constexpr float kBehind = 20;                                // the opponent starts this far to the left
constexpr float kEndWait = 5.0f;                             // both dolls rest this long before the result
}  // namespace fake_mode_tuning

namespace {

// A uniform entry of a name list; empty (logged once) when the list is.
std::string RandomName(engine::Engine& engine, const std::vector<std::string>& names, const char* what) {
  // Callers take an empty result as nothing to make and skip that piece, so an empty list leaves
  // the match without it. With three names the index runs from 0 to 2.
  if (names.empty()) {
    engine::log::warnOnce(std::string("fake-mode-empty:") + what,
                          fmt::format("Game: the list of {} is empty; the match has none", what));
    return {};
  }
  return names[static_cast<size_t>(engine.random().range(0, static_cast<int>(names.size())))];
}

std::string Decimal(float value) { return fmt::format("{}", value); }

// The vehicle part is the doll's own vehiclebreakScoreFake, while the vehicle getters below read
// scoreVehiclePartBreak from the vehicle. Parts of 100, 20, 30, 50 and 10 give 210, and a missing
// doll gives 0.
float TotalOf(const Doll* d) {
  return d ? d->damageScoreFake + d->airScoreFake + d->flipScoreFake + d->bonebreakScoreFake + d->vehiclebreakScoreFake : 0;
}

float VehicleScoreOf(const Vehicle* v) {
  return v ? static_cast<float>(v->scoreVehiclePartBreak) : 0;  // a destroyed vehicle reads absent
}

}  // namespace

::Doll* Game::DollFake() const { return _dollFake.get(); }
::Vehicle* Game::VehicleFake() const { return _vehicleFake.get(); }

// These getters read through weak handles on each call and give 0 for a doll or vehicle that was
// not made or is gone, so callers need no check.
float Game::GetDamageScoreDoll() const { return _doll ? _doll->damageScoreFake : 0; }
float Game::GetDamageScoreDollFake() const { return _dollFake ? _dollFake->damageScoreFake : 0; }
float Game::GetAirTimeScoreDoll() const { return _doll ? _doll->airScoreFake : 0; }
float Game::GetAirTimeScoreDollFake() const { return _dollFake ? _dollFake->airScoreFake : 0; }
float Game::GetFlipScoreDoll() const { return _doll ? _doll->flipScoreFake : 0; }
float Game::GetFlipScoreDollFake() const { return _dollFake ? _dollFake->flipScoreFake : 0; }
float Game::GetBoneBreakingDoll() const { return _doll ? _doll->bonebreakScoreFake : 0; }
float Game::GetBoneBreakingDollFake() const { return _dollFake ? _dollFake->bonebreakScoreFake : 0; }
float Game::GetVehicleBreakingDoll() const { return VehicleScoreOf(_vehicle.get()); }
float Game::GetVehicleBreakingDollFake() const { return VehicleScoreOf(_vehicleFake.get()); }
// Summed afresh from the doll's parts. The score boxes show totalScoreDoll instead, which is built
// up from the doll's reports.
float Game::GetTotalScoreDoll() const { return TotalOf(_doll.get()); }
float Game::GetTotalScoreDollFake() const { return TotalOf(_dollFake.get()); }

void Game::OnChangeScoreGameDoll(float score) {
  // The argument is an increment: reports of 10 and then 5 leave 15. The sum is kept even without
  // a text, and SetUpFakeModeSecondFrame writes it again.
  totalScoreDoll += score;
  if (ui::Text* t = _scoreP1.get()) t->setText(Decimal(totalScoreDoll));
}

void Game::OnChangeScoreGameDollFake(float score) {
  totalScoreDollFake += score;
  if (ui::Text* t = _scoreP2.get()) t->setText(Decimal(totalScoreDollFake));
}

void Game::HookDollScore(::Doll& doll) {
  // Held weakly: a report after the scene has ended reaches nothing.
  engine::Handle<Game> self(this);
  // The callback slot holds one function, so hooking again replaces the old one; UnsubscribeDoll
  // empties it.
  doll.OnActionTotalScore = [self](float score) {
    if (Game* g = self.get()) g->OnChangeScoreGameDoll(score);
  };
}

::Level* Game::LoadLevelRandom() {
  // Called from BuildLevel for the match. Besides returning the level it makes the opponent's doll
  // and vehicle, and each piece can fail alone: the others are still made. A level already in the
  // scene is used before a random one.
  engine::Engine& e = engine();
  ::Level* level = e.findComponent<::Level>();
  if (!level) {
    std::string name = RandomName(e, GameData::listNameLevel, "levels");
    engine::GameObject* g = name.empty() ? nullptr : e.instantiate("LevelsRenew/" + name);
    level = g ? g->getComponent<::Level>() : nullptr;
    if (!level && !name.empty()) engine::log::error("Game: the level \"{}\" could not be made", name);
  }
  if (level) level->SetPropPlaceholdersVisibility(false);

  engine::Handle<Game> self(this);
  std::string dollName = RandomName(e, GameData::listNameDoll, "dolls");
  engine::GameObject* dg = dollName.empty() ? nullptr : e.instantiate("DollsRuvo/" + dollName, &gameObject());
  ::Doll* doll = dg ? dg->getComponent<::Doll>() : nullptr;
  // Only an object with a Doll component becomes the opponent. Its reports go to
  // OnChangeScoreGameDollFake, and an object without one is destroyed below.
  if (doll) {
    doll->SetHead();
    dg->setName("DollFake");
    doll->OnActionTotalScore = [self](float score) {
      if (Game* g = self.get()) g->OnChangeScoreGameDollFake(score);
    };
    _dollFake = doll;
  } else if (!dollName.empty()) {
    engine::log::error("Game: the opponent's doll \"{}\" could not be made", dollName);
    if (dg) e.destroy(dg);
  }

  std::string vehicleName = RandomName(e, GameData::listNameVehicle, "vehicles");
  engine::GameObject* vg = vehicleName.empty() ? nullptr : e.instantiate("VehiclesRuvo/" + vehicleName, &gameObject());
  _vehicleFake = vg ? vg->getComponent<::Vehicle>() : nullptr;
  if (::Vehicle* v = _vehicleFake.get()) {
    if (doll) v->SetDoll(doll);
  } else if (!vehicleName.empty()) {
    engine::log::error("Game: the opponent's vehicle \"{}\" could not be made; it runs on foot", vehicleName);
  }
  return level;
}

void Game::SetUpFakeModeSecondFrame() {
  auto follow = [this](engine::Handle<engine::GameObject>& button, bool opponent) {
    MyButton* b = button ? button->getComponent<MyButton>() : nullptr;
    if (!b) return;
    // The doll is looked up at the click, not now, so the camera goes to whichever doll is current
    // then and stays put if it is gone.
    b->AddOnClickListener([this, opponent] {
      ::Doll* d = opponent ? _dollFake.get() : _doll.get();
      engine::GameObject* target = d ? d->TransformToFollow.get() : nullptr;
      if (::CameraFollow* camera = _cameraFollow.get(); camera && target) camera->SetTarget(&target->transform());
    });
    _wiredButtons.emplace_back(b);
  };
  follow(_changeCharacterButton, false);
  follow(_changeCharacterFakeButton, true);

  const std::string player = GameData::nameDoll.Get();
  if (ui::Text* t = _nameP1.get()) t->setText(player.empty() ? Sl::GetValue("No name") : player);
  if (ui::Text* t = _nameP2.get()) t->setText(GameData::nameDollFake);
  if (ui::Text* t = _scoreP1.get()) t->setText(Decimal(totalScoreDoll));
  if (ui::Text* t = _scoreP2.get()) t->setText(Decimal(totalScoreDollFake));

  ::Doll* doll = _dollFake.get();
  ::Vehicle* vehicle = _vehicleFake.get();
  // An empty pose list has no valid index to draw, so it is tested first.
  if (doll && vehicle && !vehicle->Poses.empty()) {
    const auto& pose = vehicle->Poses[static_cast<size_t>(engine().random().range(0, static_cast<int>(vehicle->Poses.size())))];
    if (pose) doll->SetPose(*pose);
  }
  // Both are moved by the same distance after the pose is set, which keeps the doll and vehicle
  // together: an x of 3 becomes -17. On foot the doll moves alone.
  for (engine::Component* c : {static_cast<engine::Component*>(vehicle), static_cast<engine::Component*>(doll)}) {
    if (!c) continue;
    engine::Vec3 p = c->transform().localPosition();
    c->transform().setLocalPosition({p.x - fake_mode_tuning::kBehind, p.y, p.z});
  }
}

engine::Routine Game::StartSimulateFakeDoll() {
  using namespace fake_mode_tuning;
  co_await engine::wait::Seconds{engine().random().range(kStartMinWait, kStartMaxWait)};
  // Raised only after the wait. Until then a new move of the player's doll restarts this routine
  // from DollOnMoveStart; afterwards it no longer can, so the opponent starts once.
  isStartSimulateFakeDoll = true;
  ::Doll* doll = _dollFake.get();
  ::Vehicle* vehicle = _vehicleFake.get();
  bool vehicleActive = vehicle && vehicle->gameObject().activeInHierarchy();
  // The grip takes its strength when the doll starts, so the vehicle's share comes first.
  if (doll && vehicleActive) doll->HoldersBreakForce += static_cast<int>(vehicle->AddDollHoldersBreakForce());
  // An opponent with no active vehicle still sets off, on foot.
  if (doll) doll->StartSimulate(1);
  if (vehicleActive) vehicle->StartSimulate(1, _isManualMode);
}

engine::Routine Game::EndFakeMode() {
  if (IsEndFakeMode) co_return;
  engine::Handle<Game> self(this);
  // The Game can be destroyed, or another call can finish the match, during this wait. The handle
  // is therefore tested before a member is read, and IsEndFakeMode a second time.
  co_await engine::wait::Seconds{fake_mode_tuning::kEndWait};
  if (!self || IsEndFakeMode) co_return;
  ::Doll* player = _doll.get();
  ::Doll* opponent = _dollFake.get();
  // Both dolls must be at rest at the end of the wait. If one has moved again, this call gives up
  // without a result and a later call has to bring it.
  if (!player || !opponent || !player->IsEndSimulation || !opponent->IsEndSimulation) co_return;
  // Set before the screens change, so overlapping calls show the result once.
  IsEndFakeMode = true;
  if (GuiShop* shop = GuiShop::instance.get()) SetShown(shop->coinsScreen, true);
  for (auto* h : {&_changeCharacterButton, &_changeCharacterFakeButton, &_iconPlayer, &_scoreMainCharacter, &_scoreNPCCharacter})
    SetShown(*h, false);
  SetShown(_pauseButton, false);
  // Nothing replays a match: its recording stops and is dropped.
  if (RunRecorder* recorder = ReplayManager(); recorder && recorder->IsRecording()) recorder->StopRecord();
  SetShown(_endScreenFake, true);
  if (AdsBridge::instance) AdsBridge::instance->HidenBannerAds();
}

void Game::RemoveFakeMode() {
  // A start still waiting would otherwise set the opponent off later. Only the opponent's callback
  // is cleared here; UnsubscribeDoll does it for the player's doll.
  stopRoutine(_startFakeDoll);
  if (::Doll* d = _dollFake.get()) d->OnActionTotalScore = nullptr;
}
