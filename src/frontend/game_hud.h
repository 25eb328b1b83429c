#pragma once
// Small helpers of the run controller for the HUD pieces it holds by weak handle: show, hide and
// slide a piece whether the handle names an object or a component, and do nothing when the piece
// is missing (a scene without it) or gone.
#include <string>
#include <string_view>

#include "core/app.h"
#include "core/user_data.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "frontend/gui_shop.h"
#include "services/brevak_bridge.h"

namespace game_hud {

inline engine::GameObject* ObjectOf(engine::GameObject* g) { return g; }
inline engine::GameObject* ObjectOf(engine::Component* c) { return c ? &c->gameObject() : nullptr; }

template <class T> engine::GameObject* ObjectOf(const engine::Handle<T>& h) { return ObjectOf(h.get()); }

template <class T> void SetShown(const engine::Handle<T>& h, bool shown) {
  if (engine::GameObject* g = ObjectOf(h)) g->setActive(shown);
}
template <class T> bool IsShown(const engine::Handle<T>& h) {
  engine::GameObject* g = ObjectOf(h);
  return g && g->activeSelf();
}

enum class Side { Bottom, Left, Right };

// Slides in from that side (hidden until the slide begins); withDelay first waits the loading
// overlay's fade.
template <class T> void SlideIn(const engine::Handle<T>& h, Side side, bool withDelay) {
  engine::GameObject* g = ObjectOf(h);
  if (!g) return;
  switch (side) {
    case Side::Bottom: App::TweenFromBottom(g->transform(), withDelay); break;
    case Side::Left: App::TweenFromLeft(g->transform(), withDelay); break;
    case Side::Right: App::TweenFromRight(g->transform(), withDelay); break;
  }
}
// Slides out to that side, then is hidden.
template <class T> void SlideOut(const engine::Handle<T>& h, Side side) {
  engine::GameObject* g = ObjectOf(h);
  if (!g) return;
  switch (side) {
    case Side::Bottom: App::TweenToBottom(g->transform()); break;
    case Side::Left: App::TweenToLeft(g->transform()); break;
    case Side::Right: App::TweenToRight(g->transform()); break;
  }
}

// Sends `prefix` + the name trimmed, with blanks turned into "_" ("Play_doll_Big_Head").
inline void LogPlayEvent(std::string_view prefix, std::string_view name) {
  size_t first = name.find_first_not_of(" \t\r\n");
  size_t last = name.find_last_not_of(" \t\r\n");
  std::string form = first == std::string_view::npos ? std::string() : std::string(name.substr(first, last - first + 1));
  for (char& c : form)
    if (c == ' ') c = '_';
  if (BrevakBridge::instance) BrevakBridge::instance->LogEvent(std::string(prefix) + form);
}

// The wallet's new total: through the HUD wallet when one lives (it counts and saves), else
// straight into the stored coins.
inline void SetWalletCoins(int coins) {
  if (GuiShop* shop = GuiShop::instance.get()) shop->SetCoins(coins);
  else App::UserData().Coins().SetAndSave(coins);
}

}  // namespace game_hud
