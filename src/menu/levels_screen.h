#pragma once
// The menu's level list screen: the strip of level tiles with its gift pop-up (LevelSelectPanel)
// and a coin counter. The counter follows the stored coins, so a purchase, a gift or a grant
// made anywhere shows here too.
//
// Template fields (paths below the screen's root): "levelSelectPanel", "coinsText" (a
// DynamicText), and the screen's own ("showBack").
#include "engine/handle.h"
#include "frontend/base_menu_screen.h"

class DynamicText;
class LevelSelectPanel;
class ScrollElement;

class LevelsScreen : public BaseMenuScreen {
 public:
  static inline engine::Handle<LevelsScreen> instance;

  engine::Handle<LevelSelectPanel> _levelSelectPanel;
  engine::Handle<DynamicText> _coinsText;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // Re-checks owned and affordable state of every tile (the wallet and the coin shop call it).
  void CheckLevelElement();

 private:
  int clickListener_ = 0;
  bool subscribed_ = false;
};
