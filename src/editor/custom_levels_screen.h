#pragma once
// CustomLevelsScreen: the menu screen of the player's custom levels (editor mode). A tap on a
// valid level's cell plays it through the launcher: by default, as the menu starts a run on a
// custom level ("Custom" as the level name, the level as the current custom level, the game
// scene behind the loading overlay).
//
// Template fields: those of BaseMenuScreen and "panel" (path below the root).
#include <functional>
#include <memory>

#include "engine/handle.h"
#include "frontend/base_menu_screen.h"
#include "engine/signal.h"

class CustomLevel;
class CustomLevelSelectPanel;

class CustomLevelsScreen : public BaseMenuScreen {
 public:
  CustomLevelsScreen() { _showBack = true; }
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void onDestroy() override;
  void Show(float time) override;
  // Leaving the list (back to the hub) leaves editor mode.
  void Hide(float time) override;

  CustomLevelSelectPanel* Panel() const { return _customeLevelSelectPanel.get(); }

  using Launcher = std::function<void(const std::shared_ptr<CustomLevel>& level)>;
  static void SetLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
  static void LoadCustomLevel(const std::shared_ptr<CustomLevel>& level);

 private:
  engine::Handle<CustomLevelSelectPanel> _customeLevelSelectPanel;
  engine::Signal<>::Id _token = 0;
  bool _built = false;
  static inline Launcher launcher_;
};
