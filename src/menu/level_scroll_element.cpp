/*
 * Drives one tile of the level list: it picks the faces to show from the saved user data, counts
 * adverts towards the unlock and opens the full-level gift. Progress towards the unlock is held in
 * the preference store, not in the tile, so the count survives the tile being rebuilt or
 * destroyed. A finished advert goes through StoreAdsCount(), either by way of the live tile or
 * directly when the tile is gone. Init() binds the tile to a level name, and the click handlers,
 * the counter and the gift rely on that name. Meanwhile update() switches the content on and off
 * by screen position.
 */
#include "menu/level_scroll_element.h"

#include <nlohmann/json.hpp>

#include "core/app.h"
#include "core/sl.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/template_refs.h"
#include "frontend/gui_shop.h"
#include "frontend/window_wallet.h"
#include "menu/level_select_panel.h"
#include "menu/levels_screen.h"
#include "prefs/process_store.h"
#include "prefs/store.h"
#include "services/ads_bridge.h"
#include "ui/button.h"
#include "ui/rect_transform.h"
#include "ui/slider.h"
#include "ui/text.h"

namespace {

void show(const engine::Handle<engine::GameObject>& g, bool on) {
  if (engine::GameObject* o = g.get()) o->setActive(on);
}
template <class T>
void show(const engine::Handle<T>& c, bool on) {
  if (T* t = c.get()) t->gameObject().setActive(on);
}

std::string adsKey(const std::string& levelName) { return level_tile_tuning::kAdsCountPrefix + levelName; }

}  // namespace

void LevelScrollElement::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  ScrollElement::load(f, ctx);
  auto path = [&](const char* key) { return engine::get<std::string>(f, key, ""); };
  std::string progress = path("progessLevel"), unlock = path("buttonWatchADToUnlock"), claim = path("getRewardFullLevel"),
              canClaim = path("iconCanClaim"), claimed = path("iconClaimed"), counter = path("texCountAds"),
              content = path("content");
  // The paths are copied into the callback, so it no longer needs the JSON when it runs. The
  // context is held by reference and has to outlive the callback.
  ctx.later([=, this, &ctx] {
    const engine::refs::Resolver resolveInto(ctx, "Level tile");
    resolveInto(progress, _progessLevel);
    resolveInto(unlock, buttonWatchADToUnlock);
    resolveInto(claim, getRewardFullLevel);
    resolveInto(counter, texCountAds);
    iconCanClaim = engine::refs::Find(ctx, canClaim);
    iconClaimed = engine::refs::Find(ctx, claimed);
    _content = engine::refs::Find(ctx, content);
  });
}

void LevelScrollElement::start() {
  ScrollElement::start();
  // The click handlers hold a handle instead of a raw pointer, so a click that arrives after the
  // tile is gone does nothing.
  engine::Handle<LevelScrollElement> self(this);
  if (ui::Button* b = buttonWatchADToUnlock.get()) {
    // Clearing first leaves this handler as the button's single listener, so one click cannot
    // start two adverts.
    b->onClick.clear();
    b->onClick.add([self] {
      if (self) self->WatchAdsToUnlock();
    });
  }
  if (ui::Button* b = getRewardFullLevel.get()) {
    b->onClick.clear();
    b->onClick.add([self] {
      if (self) self->GetRewardFullLevel();
    });
  }
}

void LevelScrollElement::onEnable() {
  ScrollElement::onEnable();
  // A level that became owned while the tile was away shows its owned face.
  if (_instance && App::UserData().GetItemBuyStatus(Name)) HideAndShow();
}

void LevelScrollElement::update() { Cull(); }

// The faces below follow the ownership read from the user data; isAvailable is only handed on to
// the base class. Each call sets all four parts, so a tile can be bound again to a level in
// another state.
void LevelScrollElement::Init(IClickPerformable* owner, const std::string& icon, const std::string& name, int price,
                              bool isAvailable, bool isEnoughMoney, int countAds) {
  ScrollElement::Init(owner, icon, name, price, isAvailable, isEnoughMoney, countAds);
  const UserData& user = App::UserData();
  writeCounter(WatchedAds(name));
  const bool owned = user.GetItemBuyStatus(name);
  const bool claimed = user.GetLevelRewardAD(name);
  show(buttonWatchADToUnlock, !owned);
  show(_progessLevel, owned);
  // This value stands only when the tile has no slider; with one, the progress check further down
  // replaces it.
  show(iconCanClaim, owned && !claimed);
  show(iconClaimed, owned && claimed);
  // The ready marker follows the full progress alone, owned or not, claimed or not.
  if (ui::Slider* bar = _progessLevel.get()) {
    bar->setValue(static_cast<float>(user.GetLevelProgess(name)) * 0.01f, false);
    show(iconCanClaim, false);
    // The exact comparison works for a full level: 100 * 0.01f rounds to 1.0f in float arithmetic,
    // while 99 stays below it.
    if (bar->value() == 1.0f) show(iconCanClaim, true);
  }
}

void LevelScrollElement::HideAndShow() {
  show(buttonWatchADToUnlock, false);
  show(_progessLevel, true);
}

int LevelScrollElement::WatchedAds(const std::string& levelName) { return prefs::store().getInt(adsKey(levelName), 0); }

// The label is a localized format filled with watched/needed, for example "2/3" after two of three
// adverts.
void LevelScrollElement::writeCounter(int watched) {
  if (ui::Text* t = texCountAds.get())
    t->text = Sl::Format(Sl::GetValue("WatchAdsToUnlockLabel"), std::to_string(watched) + "/" + std::to_string(countAdsLevel));
}

void LevelScrollElement::WatchAdsToUnlock() {
  // A need of 0 ends here at once, since the count is at least 0 by default.
  if (WatchedAds(Name) >= countAdsLevel) return;
  AdsBridge* ads = AdsBridge::instance.get();
  if (!ads) return;
  engine::Handle<LevelScrollElement> self(this);
  const std::string name = Name;
  // Name and need are copied because the tile may be destroyed or bound to another level before
  // the advert ends.
  const int need = countAdsLevel;
  ads->ShowRewarAds([self, name, need] {
    // The count is read when the advert finishes, not at the click, so it builds on whatever is
    // stored by then. With 2 stored and a need of 3 it becomes 3, which unlocks the level.
    const int watched = WatchedAds(name) + 1;
    LevelScrollElement* tile = self.get();
    if (tile && tile->Name == name) {
      // The label is written from the local count because the store goes back to 0 on unlocking;
      // the last advert of three therefore shows 3/3, not 0/3.
      tile->writeCounter(watched);
      tile->SetCountADSCurrent(watched);
    } else {
      // The tile went (or shows another level) while the advert played: the advert still counts
      // for the level it was watched for.
      StoreAdsCount(name, watched, need);
    }
    window_wallet::LogEvent("reward_unlock_map");
  });
}

// Static, so that an advert can be credited without a tile. With a need of 3, a count of 2 is
// stored as 2 and returns false; a count of 3 saves the ownership, stores 0 and returns true.
bool LevelScrollElement::StoreAdsCount(const std::string& levelName, int count, int need) {
  const bool unlocked = count == need;
  if (unlocked) {
    App::UserData().SetAndSaveItemBuyStatus(levelName, true);
    // The ownership is saved first, so the shop's check runs with the level already owned.
    if (GuiShop* shop = GuiShop::instance.get()) shop->CheckValueData();
    count = 0;
  }
  prefs::store().setInt(adsKey(levelName), count);
  prefs::store().flush();
  return unlocked;
}

// Changes only the tile's look itself; saving the count and the ownership is left to
// StoreAdsCount().
void LevelScrollElement::SetCountADSCurrent(int count) {
  if (count == countAdsLevel) {
    SetIsLocked(false);
    HideAndShow();
  }
  StoreAdsCount(Name, count, countAdsLevel);
}

void LevelScrollElement::GetRewardFullLevel() {
  // The level list this tile belongs to; the screen's panel when the tile has no owner.
  LevelSelectPanel* panel = dynamic_cast<LevelSelectPanel*>(Owner());
  // The cast also gives null when the owner is some other kind of list, which leads to the same
  // fallback as having no owner.
  if (!panel)
    if (LevelsScreen* screen = LevelsScreen::instance.get()) panel = screen->_levelSelectPanel.get();
  if (!panel) {
    engine::log::warnOnce("level-gift-no-panel", "Level tile: no level list to open the gift of " + Name);
    return;
  }
  panel->OpenLevelGift(levelGift, Name);
}

void LevelScrollElement::Cull() {
  engine::GameObject* content = _content.get();
  ui::RectTransform* rt = RectTransform.get();
  if (!content || !rt) return;
  const render::Rect r = rt->rect();
  const float x = rt->localToScreen({0, 0}).x;
  // The width is measured between two converted points, so it is in screen pixels and includes any
  // scaling of the strip.
  const float w = rt->localToScreen({r.x + r.w, 0}).x - rt->localToScreen({r.x, 0}).x;
  const float margin = level_tile_tuning::kCullMargin * w;
  // x is the screen position of the tile's local origin. For a tile 200 pixels wide on a 1920
  // pixel screen the margin is 120, so the content shows while x is above -120 and at most 2040.
  const bool visible = x > -margin && x <= static_cast<float>(engine().screenWidth()) + margin;
  // Cull() runs on every update, so the state is set only when it differs.
  if (content->activeSelf() != visible) content->setActive(visible);
}
