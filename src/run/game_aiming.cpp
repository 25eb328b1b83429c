// Game: what the player does before the run starts: poses, the selection windows, props
// placement, drive mode, the play button's charge, the tip, pause.
#include <string>

#include "core/app.h"
#include "core/game_data.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "screens/free_coins_window.h"
#include "core/loading.h"
#include "frontend/message_box.h"
#include "frontend/message_box_config.h"
#include "screens/scroll_element.h"
#include "screens/selection_window.h"
#include "core/sl.h"
#include "gameplay/camera_follow.h"
#include "gameplay/doll.h"
#include "gameplay/doll_pose.h"
#include "run/game.h"
#include "frontend/game_hud.h"
#include "run/power_bar.h"
#include "gameplay/vehicle.h"
#include "hazards/level.h"
#include "hazards/prop_placeholder.h"
#include "render/camera.h"
#include "tween/transform_tweens.h"
#include "tween/tween.h"
#include "ui/graphic_tweens.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

using game_hud::SetShown;
using game_hud::Side;
using game_hud::SlideIn;
using game_hud::SlideOut;

// ---- poses ------------------------------------------------------------------------------------

const std::vector<std::shared_ptr<const DollPose>>& Game::CurrentPoses() const {
  ::Vehicle* v = _vehicle.get();
  // A vehicle's poses replace the doll's own while the vehicle exists and is active in the scene.
  // On foot, or with the vehicle hidden, the list kept in _poses applies. The result is a
  // reference into whichever object owns the list, so use it before the vehicle can change.
  if (v && v->gameObject().activeInHierarchy()) return v->Poses;
  return _poses;
}

void Game::NextPose() {
  if (IsRunning()) return;
  const auto& poses = CurrentPoses();
  if (poses.empty()) return;
  // The index is static and may have been set against a longer list, so the test is for a range
  // and not for equality with the end. With 4 poses, 3 wraps to 0, a leftover 7 also gives 0, and
  // the -1 set by SelectVehicle becomes 0.
  _poseIndex = _poseIndex + 1 >= static_cast<int>(poses.size()) || _poseIndex + 1 < 0 ? 0 : _poseIndex + 1;
  // A null entry in the list still takes up its index: the selection moves on and the doll keeps
  // the pose it had.
  if (::Doll* d = _doll.get(); d && poses[static_cast<size_t>(_poseIndex)]) d->SetPose(*poses[static_cast<size_t>(_poseIndex)]);
}

void Game::PrevPose() {
  if (IsRunning()) return;
  const auto& poses = CurrentPoses();
  if (poses.empty()) return;
  int last = static_cast<int>(poses.size()) - 1;
  // The same range check in the other direction, with out-of-range values landing on the last
  // pose. With 4 poses, 0 goes to 3, and a leftover 9 gives 8, which is past the end, so it also
  // becomes 3.
  _poseIndex = _poseIndex - 1 < 0 || _poseIndex - 1 > last ? last : _poseIndex - 1;
  if (::Doll* d = _doll.get(); d && poses[static_cast<size_t>(_poseIndex)]) d->SetPose(*poses[static_cast<size_t>(_poseIndex)]);
}

// ---- the play button --------------------------------------------------------------------------

void Game::ChargePowerBar() {
  PowerBar* bar = _powerBar.get();
  if (!bar) return;
  engine::Handle<PowerBar> h(bar);
  // The tween is registered on the bar itself, which lets ResetPowerBar and PlayClick stop it with
  // a kill on the bar, and PlayEnter ask whether it runs. One way takes 0.5 s. Starting from 0,
  // the ease-in leaves the value at 0.25 after half that time, so the upper part of the bar passes
  // fastest. The lambdas hold a handle because the endless loop may outlast the bar.
  tween::to<float>(
      tween::Target(bar, power_bar_tuning::kValueProperty), [h] { return h ? h->Value() : 0.0f; },
      [h](const float& v) {
        if (h) h->SetValue(v);
      },
      1.0f, game_tuning::kChargeSeconds)
      .setEase(tween::Ease::QuadIn)
      .setLoops(-1, tween::LoopKind::PingPong);
}

void Game::ResetPowerBar() {
  if (PowerBar* bar = _powerBar.get()) {
    // The charge must stop before the value is cleared, or its next step would overwrite the 0.
    tween::kill(bar);
    bar->SetValue(0);
  }
}

void Game::PlayDown() {
  // In props mode the button means "done" and during a run it means "reset", so a press in either
  // state must not start a charge.
  if (_propsMode || IsRunning()) return;
  ChargePowerBar();
  HideTip();
}

void Game::PlayEnter() {
  // Only a finger that slides back onto the button while still down charges again.
  if (!engine().input().pointerHeld) return;
  if (_propsMode || IsRunning()) return;
  // The press itself may already have started the charge. A second tween on the same bar would
  // fight the first over the value.
  if (PowerBar* bar = _powerBar.get(); bar && tween::isTweening(bar)) return;
  ChargePowerBar();
  HideTip();
}

void Game::PlayExit() {
  // Sliding off the button throws the charge away, so sliding back on begins again from 0.
  if (_propsMode || IsRunning()) return;
  ResetPowerBar();
}

void Game::PlayClick() {
  // One button does three jobs and the order of the checks decides which: close props mode, reset
  // a run in progress, or start a run.
  if (_propsMode) {
    LeavePropsMode();
    return;
  }
  if (IsRunning()) {
    ResetRun();
    return;
  }
  float power = 0;
  if (PowerBar* bar = _powerBar.get()) {
    // Stopping the charge freezes the bar, and the value it stopped at becomes the launch power: a
    // bar caught at 0.8 starts the run with 0.8. Without a bar the run starts with power 0.
    tween::kill(bar);
    power = bar->Value();
  }
  StartSimulation(power);
}

// ---- tip --------------------------------------------------------------------------------------

namespace {

// The tip with its running fade stopped; its colour as made is remembered the first time, so a
// fade cut short never becomes the colour faded back to.
ui::Text* stopTipFade(const engine::Handle<ui::Text>& handle, engine::Color& kept, bool& isKept) {
  ui::Text* tip = handle.get();
  if (!tip) return nullptr;
  tween::kill(tip);
  if (!isKept) {
    kept = tip->color;
    isKept = true;
  }
  return tip;
}

}  // namespace

void Game::ShowTip() {
  ui::Text* tip = stopTipFade(_tipText, _tipColor, _tipColorKept);
  if (!tip) return;
  engine::Color to = _tipColor;
  tip->gameObject().setActive(true);
  // The text is made active but fully transparent, so nothing shows during the delay before the
  // fade. The target is the remembered colour and not the current one, which may be half faded.
  tip->color = {to.r, to.g, to.b, 0};
  ui::colorTo(*tip, to, game_tuning::kTipShowSeconds)
      .setDelay(Loading::FadeTime())
      .setUpdate(tween::UpdateKind::RealTime);
}

void Game::HideTip() {
  ui::Text* tip = stopTipFade(_tipText, _tipColor, _tipColorKept);
  if (!tip) return;
  engine::Color kept = _tipColor;
  engine::Handle<ui::Text> h(tip);
  // Just the alpha is animated, from wherever it stands, so hiding a tip that is still fading in
  // does not make it jump to full strength first.
  tween::to<float>(
      tween::Target(tip, "color"), [h] { return h ? h->color.a : 0.0f; },
      [h](const float& a) {
        if (h) h->color.a = a;
      },
      0.0f, game_tuning::kTipHideSeconds)
      .setEase(tween::Ease::Linear)
      .setUpdate(tween::UpdateKind::RealTime)
      .onComplete([h, kept] {
        // The colour is put back after the object is switched off, so the restored alpha is not
        // seen. If ShowTip cuts this fade short, it sets the object active and the colour itself.
        if (!h) return;
        h->gameObject().setActive(false);
        h->color = kept;
      });
}

// ---- props placement --------------------------------------------------------------------------

void Game::EnterPropsMode() {
  _propsMode = true;
  MyButton* play = _playButton.get();
  // The button stays disabled while the camera glides, 0.75 s, and the position tween's completion
  // enables it again. This keeps the player from leaving props mode halfway through the move.
  if (play) play->SetEnabled(false);
  ::Level* level = _level.get();
  if (level) level->SetPropPlaceholdersVisibility(true);
  if (::CameraFollow* follow = _cameraFollow.get()) {
    // Following has to be off before the glide, otherwise the follow logic and the tween would
    // both move the camera.
    follow->SetIsFollowTarget(false);
    engine::Transform& t = follow->transform();
    // Without a level the targets are the camera's present position and size. The tweens then
    // change nothing, but the position tween still runs to its end and gives the play button back.
    engine::Vec2 at = level ? level->CameraPropsPosition() : t.position().xy();
    float ortho = level ? level->CameraPropsOrtho() : follow->OrthoSize();
    engine::Handle<MyButton> playHandle(play);
    tween::to<engine::Vec3>(
        tween::Target(&t, "position"), [&t] { return t.position(); }, [&t](const engine::Vec3& p) { t.setPosition(p); },
        engine::Vec3{at, t.position().z}, game_tuning::kPropsCameraSeconds)
        .setEase(tween::Ease::ExpoOut)
        .onComplete([playHandle] {
          if (MyButton* b = playHandle.get()) b->SetEnabled(true);
        });
    engine::Handle<::CameraFollow> h(follow);
    tween::to<float>(
        tween::Target(follow, "OrthoSize"), [h] { return h ? h->OrthoSize() : 0.0f; },
        [h](const float& s) {
          if (h) h->SetOrthoSize(s);
        },
        ortho, game_tuning::kPropsCameraSeconds)
        .setEase(tween::Ease::ExpoOut);
  } else if (play) {
    // With no camera there is no glide whose end could enable the button, so it is enabled at
    // once.
    play->SetEnabled(true);
  }
  for (auto* h : {&_prevButton, &_nextButton, &_charButton, &_propsButton, &_vehicleButton}) SlideOut(*h, Side::Bottom);
  SlideIn(_propsTitle, Side::Bottom, false);
  if (play) play->SetText(Sl::GetValue("DONE"));
  if (_vehicle) {
    SlideOut(_changeModeButton, Side::Bottom);
    // In manual mode the play button had been slid off to the right. It comes back here to serve
    // as the "DONE" button, in place of the driving buttons. The early return skips HideTip, as
    // ChangeManualMode already hides the tip when manual mode is switched on.
    if (_isManualMode) {
      SlideIn(_playButton, Side::Right, true);
      SlideOut(_accelerateButton, Side::Bottom);
      SlideOut(_stopButton, Side::Bottom);
      return;
    }
  }
  HideTip();
}

void Game::LeavePropsMode() {
  _propsMode = false;
  if (::Level* level = _level.get()) level->SetPropPlaceholdersVisibility(false);
  if (::CameraFollow* follow = _cameraFollow.get()) {
    // The two glide tweens have different targets, the transform for the position and the follow
    // component for the size, so each needs its own kill. Both must be gone before following
    // resumes.
    tween::kill(&follow->transform());
    tween::kill(follow);
    follow->SetIsFollowTarget(true);
  }
  for (auto* h : {&_prevButton, &_nextButton, &_charButton, &_propsButton, &_vehicleButton}) SlideIn(*h, Side::Bottom, false);
  SlideOut(_propsTitle, Side::Bottom);
  if (MyButton* play = _playButton.get()) play->SetText(Sl::GetValue("START"));
  if (_vehicle) {
    SlideIn(_changeModeButton, Side::Bottom, true);
    // The reverse of the manual branch in EnterPropsMode: the play button leaves again and the
    // driving buttons return.
    if (_isManualMode) {
      SlideOut(_playButton, Side::Right);
      SlideIn(_accelerateButton, Side::Bottom, true);
      SlideIn(_stopButton, Side::Bottom, true);
    }
  }
}

void Game::OnPropPlaceholderClick(PropPlaceholder& placeholder) {
  ::Window* window = _window.get();
  // A click while the window is up is ignored, so the remembered slot cannot change under a
  // selection in progress.
  if (!window || window->IsVisible) return;
  // The window reports just a prop name, and SelectProp reads the slot to fill from here.
  _propPlaceholder = &placeholder;
  engine::Vec2 at{};
  if (render::Camera* camera = render::Camera::main(engine()))
    at = camera->worldToScreenPoint(placeholder.transform().position().xy());
  window->Show(WindowType::Props, at);
}

// ---- selection windows ------------------------------------------------------------------------

void Game::ShowWindow(WindowType type, engine::GameObject* from) {
  ::Window* window = _window.get();
  if (!window) return;
  engine::Vec2 at{};
  if (from)
    if (auto* rt = from->getComponent<ui::RectTransform>()) at = rt->localToScreen(rt->rect().center());
  window->Show(type, at);
}

void Game::WindowOnElementClick(WindowType type, ScrollElement& cell) {
  if (!cell.IsLocked()) {
    SelectWindowElement(type, cell);
    return;
  }
  // With too few coins nothing happens here (the cell opens the coin shop itself). The window
  // checks the price and ownership again at OK.
  engine::Handle<ScrollElement> c(&cell);
  ::Window::OfferPurchase(cell, [this, type, c] {
    // This runs after a purchase, possibly long after the click. The badges are refreshed even if
    // the cell has gone by then; the selection needs the cell to be alive.
    RefreshBadges();
    if (ScrollElement* e = c.get()) SelectWindowElement(type, *e);
  });
}

void Game::SelectWindowElement(WindowType type, ScrollElement& cell) {
  std::string name = cell.Name;
  switch (type) {
    case WindowType::Doll: SelectDoll(name); break;
    case WindowType::Vehicles: SelectVehicle(name); break;
    case WindowType::Props: SelectProp(name); break;
  }
  // The window closes whatever the outcome, including a choice that was already active or an
  // object that could not be made.
  if (::Window* window = _window.get()) window->Hide();
}

void Game::SelectDoll(const std::string& name) {
  // Choosing the current doll again keeps the object, its pose and its subscriptions.
  if (name == _dollName) return;
  // The new doll is made before the old one is touched, so a failure leaves name, doll and vehicle
  // as they were. The old doll is destroyed only after the new one has its head, vehicle,
  // subscriptions and pose.
  engine::GameObject* g = engine().instantiate("DollsRuvo/" + name, &gameObject());
  ::Doll* doll = g ? g->getComponent<::Doll>() : nullptr;
  if (!doll) {
    engine::log::warn("Game: the doll \"{}\" could not be made; the doll stays", name);
    if (g) engine().destroy(g);
    return;
  }
  _dollName = name;
  doll->SetHead();
  if (::Vehicle* v = _vehicle.get()) v->SetDoll(doll);
  SubscribeDoll(*doll);
  const auto& poses = CurrentPoses();
  if (!poses.empty() && poses.front()) doll->SetPose(*poses.front());
  if (::Doll* old = _doll.get()) engine().destroy(&old->gameObject());
  _doll = doll;
  // The camera was aimed at a part of the old doll, so it has to be pointed at the new one.
  if (::CameraFollow* camera = _cameraFollow.get())
    if (engine::GameObject* follow = doll->TransformToFollow.get()) camera->SetTarget(&follow->transform());
  game_hud::LogPlayEvent("Play_doll_", name);
}

void Game::SelectVehicle(const std::string& name) {
  // "None" and an empty stored name both mean on foot. The name is stored empty, so choosing
  // "None" while on foot has to be caught separately.
  if (name == _vehicleName || (name == "None" && _vehicleName.empty())) return;
  // Unlike in SelectDoll, the old vehicle goes first. If the new one cannot be made, the run
  // continues on foot with an empty name.
  if (::Vehicle* v = _vehicle.get()) engine().destroy(&v->gameObject());
  _vehicle.reset();
  _vehicleName = name;
  if (name == "None") {
    _vehicleName.clear();
    // Manual driving needs a vehicle. ChangeManualMode is a toggle, so the check matters: an
    // unconditional call would switch manual mode on for a player in auto mode.
    if (_isManualMode) ChangeManualMode();
  } else {
    engine::GameObject* g = engine().instantiate("VehiclesRuvo/" + name, &gameObject());
    _vehicle = g ? g->getComponent<::Vehicle>() : nullptr;
    if (::Vehicle* v = _vehicle.get()) {
      if (::Doll* d = _doll.get()) v->SetDoll(d);
    } else {
      engine::log::warn("Game: the vehicle \"{}\" could not be made; the run is on foot", name);
      _vehicleName.clear();
    }
  }
  SetShown(_changeModeButton, static_cast<bool>(_vehicle));
  // The new vehicle brings its own pose list. Starting from -1 makes NextPose land on pose 0 and
  // apply it to the doll.
  _poseIndex = -1;
  NextPose();
  game_hud::LogPlayEvent("Play_vehicle_", _vehicleName);
}

void Game::SelectProp(const std::string& name) {
  PropPlaceholder* slot = _propPlaceholder.get();
  // Needs a slot remembered by OnPropPlaceholderClick and a name list already sized by a level.
  if (!slot || !_propNames) return;
  // The cast turns a negative index into a huge one, so the upper bounds check below rejects it
  // too.
  size_t index = static_cast<size_t>(slot->Index);
  if (index >= _propNames->size() || index >= _props.size()) return;
  if ((*_propNames)[index] == name) return;
  if (engine::GameObject* old = _props[index].get()) engine().destroy(old);
  _props[index].reset();
  (*_propNames)[index] = name;
  engine::GameObject* prop = engine().instantiate("propsVer/" + name);
  if (!prop) {
    // The old prop is already gone at this point. Clearing the name keeps the stored selection
    // from listing a prop that does not exist.
    engine::log::warn("Game: the prop \"{}\" could not be made; slot {} stays empty", name, index);
    (*_propNames)[index].clear();
    return;
  }
  engine::Vec3 at = slot->transform().position();
  // The prop takes x, y and angle from the slot but is put at depth 0, whatever the slot's own z:
  // a slot at (3, 2, 5) gives (3, 2, 0).
  prop->transform().setPosition({at.x, at.y, 0});
  prop->transform().setAngle(slot->transform().angle());
  // Under the run root like the props of the set-up, so a replay finds it by the same path.
  prop->setParent(&gameObject(), true);
  prop->setName("prop" + std::to_string(index));
  _props[index] = prop;
}

// ---- drive mode -------------------------------------------------------------------------------

void Game::ShowModeFaces() {
  // The image shown is that of the other mode: the auto image is up in manual mode and the manual
  // image in auto mode.
  SetShown(_autoModeImage, _isManualMode);
  SetShown(_manualModeImage, !_isManualMode);
}

void Game::ChangeManualMode() {
  _isManualMode = !_isManualMode;
  if (MyButton* toggle = _changeModeButton.get()) {
    // Disabled for the whole flip, 0.25 s of shrinking and 0.5 s of growing, so a second tap
    // cannot start an overlapping one. The mode itself and the rest of the HUD change at once.
    toggle->SetEnabled(false);
    engine::Transform& t = toggle->transform();
    engine::Handle<MyButton> h(toggle);
    tween::scaleLocal(t, {0, 0, 0}, game_tuning::kModeShrinkSeconds)
        .setUpdate(tween::UpdateKind::RealTime)
        .onComplete([this, h] {
          MyButton* b = h.get();
          if (!b) return;
          // The faces are swapped while the button is scaled to zero, which hides the change.
          ShowModeFaces();
          tween::scaleLocal(b->transform(), {1, 1, 1}, game_tuning::kModeGrowSeconds)
              .setEase(tween::Ease::BackOut)
              .setUpdate(tween::UpdateKind::RealTime)
              .onComplete([h] {
                if (MyButton* bb = h.get()) bb->SetEnabled(true);
              });
        });
  } else {
    ShowModeFaces();
  }
  if (_isManualMode) {
    HideTip();
    SlideOut(_playButton, Side::Right);
    SlideIn(_stopButton, Side::Bottom, true);
    SlideIn(_accelerateButton, Side::Bottom, true);
  } else {
    ShowTip();
    SlideIn(_playButton, Side::Right, true);
    SlideOut(_accelerateButton, Side::Bottom);
    SlideOut(_stopButton, Side::Bottom);
  }
}

void Game::DollOnBreakHolders() {
  // The eject button leaves in both modes; what follows concerns manual driving alone.
  SlideOut(_ejectButton, Side::Left);
  if (!_isManualMode) return;
  SlideOut(_stopButton, Side::Bottom);
  SlideOut(_accelerateButton, Side::Bottom);
  if (::Vehicle* v = _vehicle.get()) v->DismountPower = 0;
  // Manual mode had the play button off screen. It is needed again now, since a click on it during
  // a run resets the run.
  SlideIn(_playButton, Side::Right, true);
}

// ---- free coins, pause ------------------------------------------------------------------------

void Game::OpenFreeCoins() {
  if (IsRunning()) return;
  FreeCoinsWindow* window = _freeCoinsWindow.get();
  if (!window) return;
  window->Show([this] {
    // Runs when the window calls back, not when it opens. The count starts again from 0, so the
    // offer has to be earned by further completed runs.
    _dismountsToVideo = 0;
    SlideOut(_freeCoinsButton, Side::Left);
    RefreshBadges();
  });
}

bool Game::Pause() {
  float scale = engine().time().timeScale;
  // A time scale of 0 is refused as well, so a second pause cannot store 0 as the scale to return
  // to.
  if (scale != game_tuning::kNormalTimeScale && scale != game_tuning::kSlowTimeScale) return false;
  // A dialog already up would drop this one and leave the game frozen.
  if (MessageBox::IsShowing()) return false;
  // Resuming brings back the speed that was running: a pause in slow motion at 0.2 continues at
  // 0.2, not at 1.
  _pauseTimeScale = scale;
  engine().time().timeScale = 0;
  // The dialog may outlive the controller, so its actions hold a handle and do nothing to the time
  // scale once the controller is gone.
  engine::Handle<Game> self(this);
  auto resume = [self] {
    if (Game* g = self.get()) g->engine().time().timeScale = g->_pauseTimeScale;
  };
  MessageBoxConfig config;
  config.SetCancelButton(true)
      .SetCancelButtonText(Sl::GetValue("ToMenu"))
      .SetOkButtonText(Sl::GetValue("Resume"))
      .SetOkAction([resume](const std::string&) { resume(); })
      .SetCancelAction([resume](const std::string&) {
        // The time scale belongs to the engine and not to the scene, so it is restored before the
        // menu loads; otherwise the 0 would carry over.
        resume();
        Game::Clear();
        Loading::Load("Menu");
      });
  if (App::CustomLevel())
    config.SetAdditionalButton(true)
        .SetAdditionalButtonText(Sl::GetValue("Editor"))
        .SetAdditionalAction([](const std::string&) { Loading::Load("LevelEditor"); });
  MessageBox::Show(Sl::GetValue("Pause Game"), config);
  MessageBox::HideButton(true);
  return true;
}
