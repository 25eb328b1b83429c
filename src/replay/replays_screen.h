#pragma once
// The menu screen of saved replays: the list, and opening a replay in the scene "Replay". A
// replay is read before the scene is asked for; one that cannot be read stays in the menu behind
// a dialog. Template fields: "replaySelectPanel" (path to the list), "closeButton" (path).
#include "engine/component.h"
#include "engine/handle.h"
#include "frontend/base_menu_screen.h"

namespace ui {
class Button;
}
class ReplaySelectPanel;
class ReplayScrollElement;

class ReplaysScreen : public BaseMenuScreen {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onDestroy() override;
  void Show(float time) override;

  // Opens the cell's replay.
  void Open(ReplayScrollElement& cell);
  // Back to the previous screen, or away when there is none.
  void Close();

  engine::Handle<ReplaySelectPanel> _replaySelectPanel;
  engine::Handle<ui::Button> _closeButton;

 private:
  int _clickId = 0, _closeId = 0;
  bool _subscribed = false;
};

