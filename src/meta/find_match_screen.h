#pragma once
// The matchmaking popup of the menu: the player types a display name and taps Challenge; a
// spinner then "looks for an opponent" for 3 to 5 s of game time while an opponent name is drawn
// (Help), and the game scene opens in the simulated match. Exit closes the popup and the menu's
// dimmed background. Hiding the popup resets it; shown again, the name field holds the stored
// name.
//
// Template fields (paths below the popup): "challengeButton", "exitButton" (MyButton), "nameP1"
// (the InputField), "spineLoading" (the spinner), "cautionLabel".
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace ui {
class InputField;
}
class MyButton;

namespace find_match_tuning {
constexpr float kMinWait = 3.0f, kMaxWait = 5.0f;  // game seconds of "searching"
constexpr int kNameLimit = 40;                     // characters of the display name
constexpr float kSpinDegreesPerSecond = -360;      // the spinner turns clockwise, in real time
}  // namespace find_match_tuning

class FindMatchScreen : public engine::Component {
 public:
  engine::Handle<MyButton> _challengeButton, _exitButton;
  engine::Handle<ui::InputField> nameP1;
  engine::Handle<engine::GameObject> _spineLoading, _cautionLabel;
  bool isMatch = false;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void onDestroy() override;

  void Challenge();
  void Exit();
  engine::Routine LoadOnlineFake();

 private:
  engine::RoutineHandle courotine, courotine1;
};
