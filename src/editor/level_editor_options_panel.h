#pragma once
// LevelEditorOptionsPanel: the editor's pop-up with the level's name and the Play, Rename and
// Exit buttons over a dimming backdrop. Play and Exit raise OnSaveLevelClicked (the editor
// saves) before leaving; there is no way out of the editor without saving. Animations run in
// real time.
//
// Template fields (paths below the root): "content", "back", "levelName", "playButton",
// "renameButton", "exitButton".
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/signal.h"
#include "tween/tween.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace options_panel_tuning {
constexpr float kClosedScale = 0.25f;
constexpr float kShowSeconds = 0.35f;
constexpr float kBackShowSeconds = 0.25f;
constexpr float kHideSeconds = 0.2f;
}  // namespace options_panel_tuning

class LevelEditorOptionsPanel : public engine::Component {
 public:
  engine::Signal<> OnSaveLevelClicked;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onDestroy() override { OnSaveLevelClicked.clear(); }

  void Show(const std::string& levelName, bool canPlay);
  void Hide();
  bool IsAnimating() const { return _tween.isActive(); }
  void RenameDialog();
  void Play();
  void Exit();

  std::string LevelName() const;
  void SetLevelName(const std::string& name);

  // What Play does after the save: the run of the custom level ("Game" through the loading
  // overlay, then an interstitial advert). Tests may replace it.
  static void SetPlayLauncher(std::function<void()> launcher) { playLauncher_ = std::move(launcher); }

 private:
  engine::Handle<engine::GameObject> _content;
  engine::Handle<ui::Image> _back;
  engine::Handle<ui::Text> _levelName;
  engine::Handle<ui::Button> _playButton, _renameButton, _exitButton;
  engine::Color _backColor{0, 0, 0, 0.6f};
  tween::Tween _tween;
  static inline std::function<void()> playLauncher_;
};
