#pragma once
// The controller of the scene "Replay": it rebuilds the recorded run under its own object (the
// run root, where the ReplayManager sits, so curves and events find their objects by the same
// paths as in the game scene) from App::ReplayData, installs App::Replay and offers the playback
// controls: play and pause, three speeds, rewind and fast forward while held, the position
// slider, hiding the controls, saving under a name and leaving.
//
// Sources: replay_scene.cpp (rebuild, start, frame check, end of the scene),
// replay_scene_controls.cpp (playing, speeds, rewind, fast forward, show/hide),
// replay_scene_save.cpp (the save dialogs).
//
// Template fields (scene paths, e.g. "ReplayHud/Controls/Play"): "cameraFollow", "scoreText",
// "floor", "controls", "showHideButton", "exitButton", "playButton", "speedDownButton",
// "speedUpButton", "saveButton", "playImage", "pauseImage", "backwardsButton", "forwardsButton",
// "slider", "timescaleText".
#include <nlohmann/json.hpp>

#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "frontend/my_button.h"

namespace render {
class ParticleEmitter;
}
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui
class CameraFollow;
class Doll;
class Level;
namespace ReplaySystem {
class ReplayManager;
}

namespace replay_scene_tuning {
constexpr float kScrubTimeScale = 4;     // time scale while rewind or fast forward is held
constexpr float kRewindSpeed = -2;       // clip seconds per scaled second while rewinding
constexpr float kRewindStartBack = 0.1f; // a finished replay rewinds from this far before its end
constexpr float kSaveButtonShift = 300;  // the save button's move left for a replay already saved
constexpr float kControlsAway = 300;     // how far the hidden controls sit below their place
constexpr float kShowTime = 0.35f, kHideTime = 0.5f;
}  // namespace replay_scene_tuning

class ReplayScene : public engine::Component {
 public:
  static inline engine::Handle<ReplayScene> Instanse;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  int SpeedIndex() const { return _speedIndex; }
  void SetSpeedIndex(int index);
  void SetPlaying(bool playing);
  void SaveDialog();
  void StopParticles();

  // Held controls (the buttons' down and up).
  void RewindStart();
  void RewindEnd();
  void FastForwardStart();
  void FastForwardEnd();
  void ShowHideControls();

  bool IsPlaying() const { return _playing; }
  bool ControlsVisible() const { return _controlsVisible; }
  ReplaySystem::ReplayManager* Manager() const { return _replayManager.get(); }
  ::Doll* Doll() const { return _doll.get(); }

  engine::Handle<::Doll> _doll;
  bool _controlsVisible = true;
  engine::Vec3 _controlsPosition{};
  std::array<float, 3> _speeds{0.2f, 0.5f, 1.0f};
  int _defaultSpeedIndex = 2;
  int _speedIndex = 2;
  std::vector<engine::Handle<render::ParticleEmitter>> _particles;
  bool _playing = false;
  engine::Handle<ReplaySystem::ReplayManager> _replayManager;
  engine::Handle<CameraFollow> _cameraFollow;
  engine::Handle<ui::Text> _scoreText;
  engine::Handle<engine::GameObject> _floor;
  engine::Handle<engine::GameObject> _controls;
  engine::Handle<MyButton> _showHideButton, _exitButton, _playButton, _speedDownButton, _speedUpButton, _saveButton;
  engine::Handle<engine::GameObject> _playImage, _pauseImage;
  engine::Handle<MyButton> _backwardsButton, _forwardsButton;
  engine::Handle<ui::Slider> _slider;
  engine::Handle<ui::Text> _timescaleText;

 private:
  void ResolveSceneReferences();
  void Build();
  ::Level* BuildLevel();
  void BuildProps(::Level* level);
  void BuildVehicleAndPose();
  engine::Routine StartRoutine();
  engine::Routine RewindRoutine(float speed);
  void Wire();
  void Unwire();
  void ApplySlowMoPermission();
  void RestoreTimeScale();
  void ShowPlayFaces();

  nlohmann::json _refs;
  MyButton::Listener _onShowHide, _onExit, _onPlay, _onBackDown, _onBackUp, _onForwardDown, _onForwardUp,
      _onSpeedDown, _onSpeedUp, _onSave;
};
