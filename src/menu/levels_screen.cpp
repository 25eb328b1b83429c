/*
 * Connects the level strip and the coin counter to the menu screen. start() builds the strip
 * through the panel's Init(), then update() compares the counter with the stored coins and passes
 * on a change. The static instance gives tiles without an owner a way to reach the panel.
 */
#include "menu/levels_screen.h"

#include <nlohmann/json.hpp>

#include "core/app.h"
#include "core/user_data.h"
#include "engine/fields.h"
#include "engine/template_refs.h"
#include "frontend/dynamic_text.h"
#include "menu/level_select_panel.h"

void LevelsScreen::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  BaseMenuScreen::load(f, ctx);
  std::string panel = engine::get<std::string>(f, "levelSelectPanel", ""), coins = engine::get<std::string>(f, "coinsText", "");
  ctx.later([=, this, &ctx] {
    engine::refs::Into(ctx, "Level list screen", panel, _levelSelectPanel, &gameObject());
    engine::refs::Into(ctx, "Level list screen", coins, _coinsText, &gameObject());
  });
}

void LevelsScreen::start() {
  instance = this;
  if (LevelSelectPanel* panel = _levelSelectPanel.get()) {
    panel->Init();
    // Tiles act through their own buttons; a tap on a tile itself does nothing more.
    clickListener_ = panel->ElementClick.add([](ScrollElement&) {});
    // Tells onDestroy() that the listener id is real; a screen destroyed before it started still
    // holds the initial 0 and must not remove anything.
    subscribed_ = true;
  }
  if (DynamicText* c = _coinsText.get()) c->Clear(App::UserData().Coins().Value());
}

void LevelsScreen::update() {
  // Counts to the stored total whenever it changed, as the wallet's counter does.
  DynamicText* c = _coinsText.get();
  if (!c) return;
  const int coins = App::UserData().Coins().Value();
  // SetValue() is called only on a difference, not on each update.
  if (c->Value() != coins) c->SetValue(coins);
}

void LevelsScreen::onDestroy() {
  if (LevelSelectPanel* panel = _levelSelectPanel.get(); panel && subscribed_) panel->ElementClick.remove(clickListener_);
  // A newer screen may have registered itself by now, and its entry has to stay.
  if (instance.get() == this) instance.reset();
}

void LevelsScreen::CheckLevelElement() {
  if (LevelSelectPanel* panel = _levelSelectPanel.get()) panel->CheckLevelElement();
}
