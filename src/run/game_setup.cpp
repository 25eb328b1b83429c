// Game: the start routine that builds the run (first frame) and brings in the HUD (second frame).
#include <string>

#include "core/app.h"
#include "core/game_data.h"
#include "core/level_look.h"
#include "core/trial_unlocked.h"
#include "core/user_data.h"
#include "records/custom_level.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "frontend/dynamic_text.h"
#include "screens/end_screen.h"
#include "frontend/indicator.h"
#include "core/loading.h"
#include "screens/selection_window.h"
#include "core/sl.h"
#include "gameplay/camera_follow.h"
#include "gameplay/doll.h"
#include "gameplay/doll_pose.h"
#include "run/game.h"
#include "frontend/game_hud.h"
#include "gameplay/game_links.h"
#include "gameplay/goal_panel.h"
#include "gameplay/score_panel.h"
#include "gameplay/vehicle.h"
#include "hazards/level.h"
#include "hazards/prop_placeholder.h"
#include "frontend/gui_shop.h"
#include "render/camera.h"
#include "ui/graphic.h"
#include "ui/selectable.h"
#include "ui/text.h"
#include "ui/ui_system.h"

using game_hud::Side;
using game_hud::SetShown;
using game_hud::SlideIn;

namespace {

// The stored name of the running trial's doll or vehicle (written by the reward screen).
const GameDataPref<std::string> kDollNameReward{"DollNameReward", ""};
const GameDataPref<std::string> kVehicleNameReward{"VehicleNameReward", ""};

bool TrialUsedUp(int reward) {
  // True once the running trial is of this kind and has no plays left; with two plays left it is
  // false.
  return game_keys::CurrentReward.Get() == reward && game_keys::CountPlayReward.Get() == 0;
}

// The trial's item, unless the player owns it by a purchase (owned and not one the trial unlocked).
bool TrialItem(const std::string& name, const std::string& trialName) {
  // Not owned, or owned only through the trial, gives true; bought gives false. A different name
  // is false at once.
  return name == trialName && !(App::UserData().GetItemBuyStatus(name) && !trial_unlocked::Has(name));
}

}  // namespace

engine::Routine Game::SetUp() {
  // First frame: the run's pieces; second frame, once the HUD stands laid out: it slides in.
  WireOffers();
  LayOutHud();
  // The order of these steps matters. PlaceDoll searches the scene for a Doll, so it must run
  // before BuildLevel, which in the match makes the opponent's doll; after it, the search could
  // return the opponent as the player's doll. The props need the slots of the built level, the
  // vehicle is tied to the doll already placed, and ReadyControls subscribes to the level and the
  // doll.
  PlaceDoll();
  BuildLevel();
  PlaceProps();
  HidePropsButtonWithoutPlaces();
  PlaceVehicle();
  ReadyControls();
  co_await engine::wait::EndOfFrame{};
  SlideInHud();
  ShowRunInfo();
  if (GameData::mode == GameMode::OnlineFake) SetUpFakeModeSecondFrame();
}

void Game::WireOffers() {
  // The rate prompt and the ticket offer.
  auto wire = [this](engine::Handle<MyButton>& h, void (Game::*fn)()) {
    if (MyButton* b = h.get()) {
      b->AddOnClickListener([this, fn] { (this->*fn)(); });
      _wiredButtons.emplace_back(b);
    }
  };
  wire(_rateNow, &Game::RateNow);
  wire(_rateLater, &Game::RateLater);
  wire(_ticketButtonWatchAd, &Game::TicketWatchAd);
  wire(_ticketButtonLater, &Game::TicketLater);
  // Cleared at each set-up, as CheckShowTicket makes no offer while it is true.
  IsGetTicketInGame = false;
}

void Game::LayOutHud() {
  // Every HUD piece is laid out once while shown, so that its slides know its place; then the
  // pieces that come later are hidden.
  engine::Handle<engine::GameObject> banner = _goalPanel ? _goalPanel->_banner : engine::Handle<engine::GameObject>();
  SetShown(banner, true);
  if (ui::UiSystem* ui = ui::UiSystem::of(engine())) ui->layout();
  SetShown(banner, false);
  // EndCountDown brings back the count text and the replay button, Complete the flash, and
  // ShowRunInfo the free coins button once enough runs are done.
  SetShown(_propsTitle, false);
  SetShown(_endCountText, false);
  SetShown(_white, false);
  SetShown(_endScreen, false);
  SetShown(_replayButton, false);
  SetShown(_freeCoinsButton, false);
}

void Game::PlaceDoll() {
  // A used-up doll trial takes back its own doll, never one the player chose.
  if (TrialUsedUp(game_keys::kTrialDoll) && TrialItem(_dollName, kDollNameReward.Get()) && !App::DollNames().empty())
    _dollName = App::DollNames().front();

  ::Doll* doll = engine().findComponent<::Doll>();
  // A doll already in the scene is used as it is, and _dollName then makes nothing.
  if (!doll) {
    engine::GameObject* g = engine().instantiate("DollsRuvo/" + _dollName, &gameObject());
    doll = g ? g->getComponent<::Doll>() : nullptr;
    // The run goes on without a doll, so other methods test _doll before using it.
    if (!doll) engine::log::error("Game: the doll \"{}\" could not be made; the run has no doll", _dollName);
  }
  if (doll) {
    doll->gameObject().setParent(&gameObject(), true);
    doll->SetHead();
    _doll = doll;
    if (::CameraFollow* camera = _cameraFollow.get())
      if (engine::GameObject* follow = doll->TransformToFollow.get()) camera->SetTarget(&follow->transform());
  }
}

void Game::HidePropsButtonWithoutPlaces() {
  // A level without prop places (and the simulated match) has no props button.
  ::Level* level = _level.get();
  if (!level || level->PropPlaceholders.empty() || GameData::mode == GameMode::OnlineFake) {
    if (MyButton* props = _propsButton.get()) {
      // SlideInHud later slides this button in with the others, so here it is disabled and lowered
      // rather than hidden.
      props->SetEnabled(false);
      engine::Vec3 p = props->transform().localPosition();
      props->transform().setLocalPosition({p.x, p.y - game_tuning::kPropsButtonAway, p.z});
    }
  }
}

void Game::PlaceVehicle() {
  if (!_vehicleName.empty()) {
    engine::GameObject* g = engine().instantiate("VehiclesRuvo/" + _vehicleName, &gameObject());
    _vehicle = g ? g->getComponent<::Vehicle>() : nullptr;
    if (::Vehicle* v = _vehicle.get()) {
      if (::Doll* doll = _doll.get()) v->SetDoll(doll);
      NextPose();
    } else {
      engine::log::error("Game: the vehicle \"{}\" could not be made; the run is on foot", _vehicleName);
    }
  }

  // A used-up vehicle trial takes back its own vehicle, never one the player chose.
  if (TrialUsedUp(game_keys::kTrialVehicle) && !_vehicleName.empty() && _vehicleName != "None" &&
      TrialItem(_vehicleName, kVehicleNameReward.Get())) {
    // The vehicle has already been made and tied to the doll, so taking it back means undoing what
    // follows from it: the object, the handle, the name, manual mode and the mode button.
    if (::Vehicle* v = _vehicle.get()) engine().destroy(&v->gameObject());
    _vehicle.reset();
    _vehicleName.clear();
    if (_isManualMode) ChangeManualMode();
    SetShown(_changeModeButton, false);
    // With the index at -1, NextPose lands on the first pose for a doll on foot.
    _poseIndex = -1;
    NextPose();
    game_hud::LogPlayEvent("Play_vehicle_", _vehicleName);
  }
}

void Game::ReadyControls() {
  if (MyButton* play = _playButton.get()) play->SetText(Sl::GetValue("START"));
  SetShown(_ejectButton, false);

  WireControls();
  ShowModeFaces();
  if (::Doll* doll = _doll.get()) SubscribeDoll(*doll);

  // The remembered pose again (with a vehicle, one further than last time).
  _poseIndex -= 1;
  // Stepping back first makes NextPose return to the same index: 2 becomes 1 and then 2 again.
  // With a vehicle, PlaceVehicle has already called NextPose, so a remembered 2 is 3 by now and
  // stays 3.
  NextPose();

  if (::ScorePanel* panel = _scorePanel.get()) {
    ::Level* level = _level.get();
    panel->ClearScore();
    // The stored record is the starting best score. Complete reads BestScore() back and compares
    // it with the record under the same level name.
    panel->SetBestScore(level ? App::UserData().GetLevelRecord(level->Name) : 0);
  }
  if (::Window* window = _window.get()) window->Init(window_tuning::kCellCount);
}

void Game::BuildLevel() {
  const auto& custom = App::CustomLevel();
  ::Level* level = nullptr;
  // The level has three sources: the match draws a random one, a custom level is built on the
  // scene's floor, and otherwise a level in the scene is used before one is made from the current
  // name. The result may be null, and the steps after it allow for that.
  if (GameData::mode == GameMode::OnlineFake) {
    level = LoadLevelRandom();
  } else if (custom) {
    if (engine::GameObject* floor = _floor.get()) level = game_links::LoadCustomLevel(*custom, *floor);
    else engine::log::error("Game: the scene has no floor for the custom level");
    SetShown(_backGenerator, true);
  } else {
    level = engine().findComponent<::Level>();
    if (!level) {
      engine::GameObject* g = engine().instantiate("LevelsRenew/" + App::CurrentLevelName());
      level = g ? g->getComponent<::Level>() : nullptr;
      if (!level) engine::log::error("Game: the level \"{}\" could not be made", App::CurrentLevelName());
    }
    if (level) level->SetPropPlaceholdersVisibility(false);
  }
  // The match's HUD (camera buttons, score boxes, the player's icon) shows only in the match.
  const bool match = GameData::mode == GameMode::OnlineFake;
  for (auto* h : {&_changeCharacterButton, &_changeCharacterFakeButton, &_scoreMainCharacter, &_scoreNPCCharacter, &_iconPlayer})
    SetShown(*h, match);
  SetShown(_endScreenFake, false);
  _level = level;
  render::Camera* camera = _cameraFollow ? _cameraFollow->Camera() : nullptr;
  if (level) level->gameObject().setParent(&gameObject(), true);
  App::SetLevelColors(camera, level ? &level->gameObject() : nullptr);
  // Only red, green and blue change; the alpha stays, because Complete fades the flash up to it.
  if (ui::Graphic* white = _white.get()) {
    // The flash takes the sky the level is drawn with.
    if (auto c = App::BackGroundColorFor(LevelLook::Of(level ? &level->gameObject() : nullptr)))
      white->color = {c->r, c->g, c->b, white->color.a};
  }
}

void Game::PlaceProps() {
  ::Level* level = _level.get();
  size_t slots = level ? level->PropPlaceholders.size() : 0;
  // Sized to this level: a list kept from another level keeps what fits.
  if (!_propNames) _propNames.emplace();
  // Five kept names on a level with three slots lose the last two; on seven slots two empty ones
  // are added. Index i then means the same slot in PropPlaceholders, _propNames and _props.
  _propNames->resize(slots);
  _props.assign(slots, {});
  for (size_t i = 0; i < slots; ++i) {
    const std::string& name = (*_propNames)[i];
    PropPlaceholder* slot = level->PropPlaceholders[i].get();
    if (name.empty() || !slot) continue;
    engine::GameObject* prop = engine().instantiate("propsVer/" + name);
    // The name is cleared as well, since Complete writes _propNames into the replay record, which
    // would otherwise list a prop that was not there.
    if (!prop) {
      engine::log::warn("Game: the prop \"{}\" could not be made; slot {} stays empty", name, i);
      (*_propNames)[i].clear();
      continue;
    }
    prop->transform().setPosition(slot->transform().position());
    prop->transform().setAngle(slot->transform().angle());
    prop->setParent(&gameObject(), true);
    prop->setName("prop" + std::to_string(i));
    _props[i] = prop;
  }
}

void Game::SubscribeDoll(::Doll& doll) {
  // Dropping the old subscription first keeps a swapped or repeated doll from reporting twice.
  UnsubscribeDoll();
  _subscribedDoll = &doll;
  _moveStartToken = doll.MoveStart.add([this] { DollOnMoveStart(); });
  _moveEndToken = doll.MoveEnd.add([this] { DollOnMoveEnd(); });
  _breakHoldersToken = doll.BreakHolders.add([this] { DollOnBreakHolders(); });
  if (GameData::mode == GameMode::OnlineFake) HookDollScore(doll);
}

void Game::UnsubscribeDoll() {
  // Goes by _subscribedDoll rather than _doll, since _doll may already name another one and the
  // tokens belong to the doll they came from. A destroyed doll reads null, and there is nothing to
  // remove.
  if (::Doll* d = _subscribedDoll.get()) {
    d->MoveStart.remove(_moveStartToken);
    d->MoveEnd.remove(_moveEndToken);
    d->BreakHolders.remove(_breakHoldersToken);
    d->OnActionTotalScore = nullptr;
  }
  _subscribedDoll.reset();
}

void Game::WireControls() {
  auto keep = [this](MyButton* b) { _wiredButtons.emplace_back(b); };
  if (MyButton* b = _playButton.get()) {
    b->AddOnClickListener([this] { PlayClick(); });
    b->AddOnDownListener([this] { PlayDown(); });
    b->AddOnEnterListener([this] { PlayEnter(); });
    b->AddOnExitListener([this] { PlayExit(); });
    keep(b);
  }
  if (MyButton* b = _ejectButton.get()) {
    b->AddOnDownListener([this] {
      if (::Doll* d = _doll.get()) d->Eject();
    });
    keep(b);
  }
  auto click = [&](engine::Handle<MyButton>& h, auto fn) {
    if (MyButton* b = h.get()) {
      b->AddOnClickListener(fn);
      keep(b);
    }
  };
  click(_prevButton, [this] { PrevPose(); });
  click(_nextButton, [this] { NextPose(); });
  click(_propsButton, [this] {
    GameData::stateScreen = StateScreen::Prop;
    if (!_propsMode && !IsRunning()) EnterPropsMode();
  });
  click(_vehicleButton, [this] {
    // A click during the run is ignored, so the vehicle window opens only before the start.
    if (IsRunning()) return;
    GameData::stateScreen = StateScreen::Vehicle;
    ShowWindow(WindowType::Vehicles, game_hud::ObjectOf(_vehicleButton));
  });
  click(_charButton, [this] {
    if (IsRunning()) return;
    GameData::stateScreen = StateScreen::Doll;
    ShowWindow(WindowType::Doll, game_hud::ObjectOf(_charButton));
  });
  click(_freeCoinsButton, [this] { OpenFreeCoins(); });
  click(_pauseButton, [this] { Pause(); });
  click(_replayButton, [this] {
    if (engine().hasScene("Replay")) Loading::Load("Replay");
    else engine::log::warn("Game: there is no replay scene yet");
  });
  click(_changeModeButton, [this] { ChangeManualMode(); });
  if (::Level* level = _level.get()) {
    // The token is kept with the object it came from (_subscribedLevel, and _subscribedWindow
    // below), so the listener can be removed from that same object even after _level has changed.
    _placeholderToken = level->PropPlaceholderClick.add([this](PropPlaceholder& p) { OnPropPlaceholderClick(p); });
    _subscribedLevel = level;
  }
  if (::Window* window = _window.get()) {
    _windowToken = window->ElementClick.add([this](WindowType t, ScrollElement& cell) { WindowOnElementClick(t, cell); });
    _subscribedWindow = window;
  }
  if (MyButton* b = _accelerateButton.get()) {
    b->AddOnDownListener([this] {
      // This button also starts a manual run: the first press calls StartSimulation(1), and later
      // ones set the vehicle's power to 1 while held. Release sets 0. The stop button writes -1
      // and 0 to the same field, so whichever event comes last decides.
      if (IsRunning()) {
        if (::Vehicle* v = _vehicle.get()) v->DismountPower = 1;
      } else {
        StartSimulation(1);
      }
    });
    b->AddOnUpListener([this] {
      if (::Vehicle* v = _vehicle.get()) v->DismountPower = 0;
    });
    keep(b);
  }
  if (MyButton* b = _stopButton.get()) {
    b->AddOnDownListener([this] {
      if (::Vehicle* v = _vehicle.get()) v->DismountPower = -1;
    });
    b->AddOnUpListener([this] {
      if (::Vehicle* v = _vehicle.get()) v->DismountPower = 0;
    });
    keep(b);
  }
}

void Game::RefreshBadges() {
  // The counts are asked for on each call, so calling this again brings the badges up to date.
  if (Indicator* i = _newVehiclesIndicator.get()) i->SetValue(App::GetAvailableVehiclesCount());
  if (Indicator* i = _newPropsIndicator.get()) i->SetValue(App::GetAvailablePropsCount());
  if (Indicator* i = _newCharsIndicator.get()) i->SetValue(App::GetAvailableDollsCount());
}

void Game::SlideInHud() {
  // False also when PlaceVehicle has taken back a trial vehicle, so the mode button goes with it.
  bool withVehicle = static_cast<bool>(_vehicle);
  if (_isManualMode) {
    SetShown(_playButton, false);
    HideTip();
  } else {
    SlideIn(_playButton, Side::Right, true);
  }
  for (auto* h : {&_prevButton, &_nextButton, &_charButton, &_propsButton, &_vehicleButton}) SlideIn(*h, Side::Bottom, true);
  if (withVehicle) SlideIn(_changeModeButton, Side::Bottom, true);
  else SetShown(_changeModeButton, false);
  if (_isManualMode) {
    SlideIn(_accelerateButton, Side::Bottom, true);
    SlideIn(_stopButton, Side::Bottom, true);
  } else {
    SetShown(_accelerateButton, false);
    SetShown(_stopButton, false);
  }
  // The match uses its own score boxes, so the panel slides in only for the normal and editor
  // modes.
  if (GameData::mode == GameMode::Normal || GameData::mode == GameMode::Editor) SlideIn(_scorePanel, Side::Right, true);
  SlideIn(_pauseButton, Side::Left, true);
  ShowTip();
}

void Game::ShowRunInfo() {
  if (DynamicText* coins = _coinsText.get()) coins->Clear(App::UserData().Coins().Value());
  RefreshBadges();
  // Custom levels have no goal in Complete either, so the goal panel shows only in a normal run.
  if (!App::CustomLevel() && GameData::mode == GameMode::Normal)
    if (GoalPanel* panel = _goalPanel.get()) panel->ShowAndHide(Loading::FadeTime(), 2.0f, _goal);
  // The count grows by one per completed run: with a limit of 3 the button first appears when it
  // reaches 4.
  if (_dismountsToVideo > game_tuning::kFreeCoinsAfterRuns) SlideIn(_freeCoinsButton, Side::Left, true);

  const auto& poses = CurrentPoses();
  if (::Doll* doll = _doll.get(); doll && !poses.empty() && poses.front()) doll->SetPose(*poses.front());
  if (GuiShop* shop = GuiShop::instance.get()) shop->SetOnTicket(true);
  game_hud::LogPlayEvent("Play_doll_", _dollName);
}
