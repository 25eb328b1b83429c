// ReplayScene's controls: play and pause, the speeds, rewind and fast forward while held, and
// showing or hiding the controls.
#include <algorithm>

#include "core/app.h"
#include "engine/engine.h"
#include "fmt/format.h"
#include "core/loading.h"
#include "core/sl.h"
#include "gameplay/doll.h"
#include "render/particle_emitter.h"
#include "replay/replay_manager.h"
#include "replay/replay_scene.h"
#include "tween/transform_tweens.h"
#include "tween/tween.h"
#include "ui/text.h"

using namespace replay_scene_tuning;

// Connects the buttons once the scene references are resolved. The listeners are kept in members
// because Unwire has to hand the same ones back to remove them; a button added here needs its
// counterpart there.
void ReplayScene::Wire() {
  _onShowHide = MyButton::Listener([this] { ShowHideControls(); });
  // The target is chosen at the click, while ReplayFromMenu still holds its value; onDestroy
  // resets it.
  _onExit = MyButton::Listener([] { Loading::Load(App::ReplayFromMenu() ? "Menu" : "Game"); });
  _onPlay = MyButton::Listener([this] { SetPlaying(!_playing); });
  _onBackDown = MyButton::Listener([this] { RewindStart(); });
  _onBackUp = MyButton::Listener([this] { RewindEnd(); });
  _onForwardDown = MyButton::Listener([this] { FastForwardStart(); });
  _onForwardUp = MyButton::Listener([this] { FastForwardEnd(); });
  // No range check is needed here, as SetSpeedIndex clamps the index.
  _onSpeedDown = MyButton::Listener([this] { SetSpeedIndex(_speedIndex - 1); });
  _onSpeedUp = MyButton::Listener([this] { SetSpeedIndex(_speedIndex + 1); });
  _onSave = MyButton::Listener([this] { SaveDialog(); });
  if (MyButton* b = _showHideButton.get()) b->AddOnClickListener(_onShowHide);
  if (MyButton* b = _exitButton.get()) b->AddOnClickListener(_onExit);
  if (MyButton* b = _playButton.get()) b->AddOnClickListener(_onPlay);
  if (MyButton* b = _backwardsButton.get()) {
    b->AddOnDownListener(_onBackDown);
    b->AddOnUpListener(_onBackUp);
  }
  if (MyButton* b = _forwardsButton.get()) {
    b->AddOnDownListener(_onForwardDown);
    b->AddOnUpListener(_onForwardUp);
  }
  if (MyButton* b = _speedDownButton.get()) b->AddOnClickListener(_onSpeedDown);
  if (MyButton* b = _speedUpButton.get()) b->AddOnClickListener(_onSpeedUp);
  if (MyButton* b = _saveButton.get()) b->AddOnClickListener(_onSave);
}

void ReplayScene::Unwire() {
  if (MyButton* b = _showHideButton.get()) b->RemoveOnClickListeners(_onShowHide);
  if (MyButton* b = _exitButton.get()) b->RemoveOnClickListeners(_onExit);
  if (MyButton* b = _playButton.get()) b->RemoveOnClickListeners(_onPlay);
  if (MyButton* b = _backwardsButton.get()) {
    b->RemoveOnDownListeners(_onBackDown);
    b->RemoveOnUpListeners(_onBackUp);
  }
  if (MyButton* b = _forwardsButton.get()) {
    b->RemoveOnDownListeners(_onForwardDown);
    b->RemoveOnUpListeners(_onForwardUp);
  }
  if (MyButton* b = _speedDownButton.get()) b->RemoveOnClickListeners(_onSpeedDown);
  if (MyButton* b = _speedUpButton.get()) b->RemoveOnClickListeners(_onSpeedUp);
  if (MyButton* b = _saveButton.get()) b->RemoveOnClickListeners(_onSave);
}

void ReplayScene::ShowPlayFaces() {
  if (engine::GameObject* g = _playImage.get()) g->setActive(!_playing);
  if (engine::GameObject* g = _pauseImage.get()) g->setActive(_playing);
}

// Pausing freezes the engine's time and leaves the clip where it is, still playing as far as the
// manager knows. Resuming then only needs the time scale back.
void ReplayScene::SetPlaying(bool playing) {
  _playing = playing;
  if (playing) {
    ReplaySystem::ReplayManager* manager = _replayManager.get();
    // True when the clip has stopped, for example after its end. Play then starts it over, and the
    // one-shot particles left from the last pass are cleared.
    if (manager && !manager->IsPlaying()) {
      manager->Play(false);
      StopParticles();
    }
    // Brings back the chosen speed after a pause. It relies on _playing being set above, because
    // SetSpeedIndex touches the time scale only while playing.
    SetSpeedIndex(_speedIndex);
  } else {
    engine().time().timeScale = 0;
  }
  ShowPlayFaces();
}

// Replayed slow motion ("SlowMo") acts only at the default speed.
void ReplayScene::ApplySlowMoPermission() {
  if (::Doll* doll = _doll.get()) {
    doll->IsUseSlowMo = _speedIndex == _defaultSpeedIndex;
    tween::kill(doll);
  }
}

void ReplayScene::SetSpeedIndex(int index) {
  // Keeps the index within the table: -1 gives 0 and 3 gives 2, the last of the three speeds.
  _speedIndex = std::clamp(index, 0, static_cast<int>(_speeds.size()) - 1);
  if (MyButton* b = _speedDownButton.get()) b->SetEnabled(_speedIndex > 0);
  if (MyButton* b = _speedUpButton.get()) b->SetEnabled(_speedIndex < static_cast<int>(_speeds.size()) - 1);
  // While paused the new speed is only remembered; setting it here would start the replay.
  if (_playing) engine().time().timeScale = _speeds[static_cast<size_t>(_speedIndex)];
  if (ui::Text* label = _timescaleText.get())
    label->setText(Sl::GetValue("ReplaySpeed") + " " + fmt::format("{}", _speeds[static_cast<size_t>(_speedIndex)]));
  ApplySlowMoPermission();
}

void ReplayScene::StopParticles() {
  for (auto& handle : _particles)
    if (render::ParticleEmitter* p = handle.get(); p && !p->settings().loop) {
      for (render::ParticleEmitter* below : p->gameObject().getComponentsInChildren<render::ParticleEmitter>(true)) {
        below->clear();
        below->stop();
      }
    }
}

void ReplayScene::RestoreTimeScale() {
  // Derived from the state and not from a saved value, so it is right however the scrub began: at
  // index 1 it gives 0.5 while playing and 0 while paused.
  engine().time().timeScale = _playing ? _speeds[static_cast<size_t>(_speedIndex)] : 0.0f;
}

void ReplayScene::RewindStart() {
  StopParticles();
  ReplaySystem::ReplayManager* manager = _replayManager.get();
  // Events are muted before the clip is started or moved, so that scrubbing backwards does not
  // repeat recorded calls.
  if (manager) manager->IsEventsEnabled = false;
  // Ends a rewind that is still running; two of them would step back twice per frame.
  stopAllRoutines();
  engine().time().timeScale = kScrubTimeScale;
  if (manager && manager->CurrentReplay() && !manager->IsPlaying()) {
    manager->Play(false);
    // Play(false) has just restarted the finished clip from 0, so the time is moved near the end
    // again: a 12 second replay goes on from 11.9. For a replay shorter than 0.1 seconds
    // SetReplayTime clamps to 0.
    manager->SetReplayTime(manager->ReplayLength() - kRewindStartBack);
  }
  if (::Doll* doll = _doll.get()) {
    doll->IsUseSlowMo = false;
    tween::kill(doll);
  }
  startRoutine(RewindRoutine(kRewindSpeed));
}

// Runs until stopAllRoutines ends it. The clip keeps playing meanwhile and each frame is set back
// by speed times frameDelta: with -2 and a frameDelta of 0.064 the step is -0.128 seconds, and at
// the start it holds at 0.
engine::Routine ReplayScene::RewindRoutine(float speed) {
  for (;;) {
    co_await engine::wait::EndOfFrame{};
    ReplaySystem::ReplayManager* manager = _replayManager.get();
    if (manager && manager->IsPlaying())
      manager->SetReplayTime(std::clamp(manager->ReplayTime() + speed * engine().time().frameDelta, 0.0f,
                                        manager->ReplayLength()));
  }
}

void ReplayScene::RewindEnd() {
  if (ReplaySystem::ReplayManager* manager = _replayManager.get()) manager->IsEventsEnabled = true;
  stopAllRoutines();
  RestoreTimeScale();
  ApplySlowMoPermission();
}

// Needs no routine, since the raised time scale alone carries the clip forward. Unlike RewindStart
// it does not mute the events.
void ReplayScene::FastForwardStart() {
  stopAllRoutines();
  engine().time().timeScale = kScrubTimeScale;
  if (::Doll* doll = _doll.get()) {
    doll->IsUseSlowMo = false;
    tween::kill(doll);
  }
}

void ReplayScene::FastForwardEnd() {
  // Events may still be off if fast forward cut into a held rewind.
  if (ReplaySystem::ReplayManager* manager = _replayManager.get()) manager->IsEventsEnabled = true;
  RestoreTimeScale();
  ApplySlowMoPermission();
}

void ReplayScene::ShowHideControls() {
  _controlsVisible = !_controlsVisible;
  MyButton* button = _showHideButton.get();
  engine::GameObject* controls = _controls.get();
  // A quick second press would otherwise leave two tweens pulling at the same transform.
  if (button) tween::kill(&button->transform());
  if (controls) tween::kill(&controls->transform());
  if (button)
    tween::rotateLocal(button->transform(), _controlsVisible ? 0.0f : -180.0f, kShowTime)
        .setEase(tween::Ease::BackOut)
        .setUpdate(tween::UpdateKind::RealTime);
  if (controls) {
    // Measured from the stored resting place and not from the current position, so interrupted
    // moves do not add up: a resting y of 100 gives -200 hidden and 100 shown.
    engine::Vec3 to = _controlsPosition;
    if (!_controlsVisible) to.y -= kControlsAway;
    tween::moveLocal(controls->transform(), to, _controlsVisible ? kShowTime : kHideTime)
        .setEase(tween::Ease::BackOut)
        .setUpdate(tween::UpdateKind::RealTime);
  }
}
