/*
 * Builds the strip of level tiles and runs the gift pop-up that pays for an advert. Names, prices
 * and advert counts are separate lists joined by level index, and the shorter ones are filled with
 * defaults. OpenLevelGift() records the kind, amount, item and level of the gift in the panel's
 * fields, and GiveReward() copies them when the advert starts, so the pop-up has to be opened
 * first. A paid gift marks its level as claimed and calls Init(), which replaces the tiles,
 * including the one that opened the pop-up.
 */
#include "menu/level_select_panel.h"

#include <nlohmann/json.hpp>

#include "core/app.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/template_refs.h"
#include "frontend/window_wallet.h"
#include "menu/level_gift.h"
#include "meta/daily_reward_manager.h"
#include "screens/scroll_element.h"
#include "services/ads_bridge.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scroll_rect.h"
#include "ui/text.h"

namespace {

// The daily reward's character and vehicle, which item gifts never offer.
std::pair<std::string, std::string> dailyRewardItems() {
  if (DailyRewardManager* daily = DailyRewardManager::Instance.get()) return {daily->DollRewardName, daily->VehicleRewardName};
  // Without a live manager, a default-constructed one supplies the names it starts with, so the
  // exclusion still has values to work with.
  DailyRewardManager defaults;
  return {defaults.DollRewardName, defaults.VehicleRewardName};
}

}  // namespace

void LevelSelectPanel::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::read(f, "elementTemplate", _elementTemplate);
  engine::read(f, "countAdsLevel", countAdsLevel);
  engine::read(f, "spriteCoin", spriteCoin);
  auto path = [&](const char* key) { return engine::get<std::string>(f, key, ""); };
  std::string content = path("content"), soon = path("comingSoon"), scroll = path("scrollRect"), iconPath = path("icon"),
              coinText = path("textCoin"), watch = path("btnWatchAds"), exit = path("btnExit"), popup = path("panelGift");
  ctx.later([=, this, &ctx] {
    const engine::GameObject* self = &gameObject();
    _content = engine::refs::Find(ctx, content, self);
    _comingSoon = engine::refs::Find(ctx, soon, self);
    panelGift = engine::refs::Find(ctx, popup, self);
    engine::refs::Into(ctx, "Level list", scroll, scrollRect, self);
    engine::refs::Into(ctx, "Level list", iconPath, icon, self);
    engine::refs::Into(ctx, "Level list", coinText, textCoin, self);
    engine::refs::Into(ctx, "Level list", watch, btnWatchAds, self);
    engine::refs::Into(ctx, "Level list", exit, btnExit, self);
  });
}

void LevelSelectPanel::awake() {
  GuiShop::SetLevelList(this);
  engine::Handle<LevelSelectPanel> self(this);
  // The gift kind is read at the click, so the handler passes on what OpenLevelGift() settled on
  // last. The listener ids are kept so that onDestroy() removes these two and leaves other
  // listeners alone.
  if (ui::Button* b = btnWatchAds.get()) watchListener_ = b->onClick.add([self] {
      if (self) self->GiveReward(self->gift);
    });
  if (ui::Button* b = btnExit.get()) exitListener_ = b->onClick.add([self] {
      if (self) self->CloseGift();
    });
}

void LevelSelectPanel::onEnable() {
  // Each opening of the list starts at its left end.
  if (ui::ScrollRect* s = scrollRect.get()) {
    // Movement left over from an earlier drag would carry the strip away from the start again, so
    // it is stopped before the position is set.
    s->stopMovement();
    s->setHorizontalNormalizedPosition(0);
  }
}

void LevelSelectPanel::onDestroy() {
  if (ui::Button* b = btnWatchAds.get()) b->onClick.remove(watchListener_);
  if (ui::Button* b = btnExit.get()) b->onClick.remove(exitListener_);
  ElementClick.clear();
}

// With the list {3, 5}, index 1 needs 5 adverts and index 2 falls back to 1. The warning is keyed
// by index because Init() asks again at each rebuild.
int LevelSelectPanel::AdsNeeded(size_t index) const {
  if (index < countAdsLevel.size()) return countAdsLevel[index];
  if (engine::log::firstTime("level-ads-count-" + std::to_string(index)))
    engine::log::warn("Level list: no advert count for level {}; it unlocks after 1 advert", index);
  return 1;
}

void LevelSelectPanel::Init() {
  // A rebuild follows each paid gift, so the earlier tiles are destroyed first; otherwise the
  // strip would hold every level twice. Handles whose tile is already gone are skipped.
  for (auto& tile : scrollElementsList)
    if (ScrollElement* t = tile.get()) engine().destroy(&t->gameObject());
  scrollElementsList.clear();
  const std::vector<std::string>& names = App::LevelNames();
  const std::vector<int>& prices = App::LevelPrices();
  _elements.assign(names.size(), {});
  engine::GameObject* parent = _content ? _content.get() : &gameObject();
  UserData& user = App::UserData();
  // One reading of the balance serves all tiles, so they are judged against the same amount.
  const int coins = user.Coins().Value();
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    // A level past the end of the price list costs 0.
    const int price = i < prices.size() ? prices[i] : 0;
    engine::GameObject* g = engine().instantiate(_elementTemplate, parent);
    ScrollElement* tile = g ? g->getComponent<ScrollElement>() : nullptr;
    // Every level uses the same template, so the first failure ends the build instead of repeating
    // the error for each name. An object without the tile component is destroyed, so no stray cell
    // stays in the strip.
    if (!tile) {
      engine::log::error("The level list's tile template \"{}\" makes no tile; the list stays empty", _elementTemplate);
      if (g) engine().destroy(g);
      return;
    }
    g->transform().setLocalScale({1, 1, 1});
    _elements[i] = tile;
    // A balance equal to the price counts as enough: 500 coins afford a level that costs 500.
    tile->Init(this, "Icons/LevelIconsRuvo/" + name, name, price, user.GetItemBuyStatus(name), coins >= price,
               AdsNeeded(i));
    scrollElementsList.emplace_back(tile);
    // The draw is saved at once, so later rebuilds find a stored kind and the level's gift does
    // not change between them.
    if (user.GetLevelGift(name) == level_gift::kNotDrawn)
      user.SetAndSaveLevelGift(name, level_gift::Draw(static_cast<int>(i), engine().random().value()));
    tile->SetLevelGift(user.GetLevelGift(name));
  }
  // The closing tile stays last.
  if (engine::GameObject* soon = _comingSoon.get(); soon && soon->parent() == parent)
    soon->setSiblingIndex(static_cast<int>(parent->childCount()) - 1);
}

// Updates the tiles in place, without rebuilding them. Tile i belongs to name i because Init()
// appends one tile per name in order and stops at the first failure; the double bound covers a
// strip that was cut short.
void LevelSelectPanel::CheckLevelElement() {
  const std::vector<std::string>& names = App::LevelNames();
  const std::vector<int>& prices = App::LevelPrices();
  const UserData& user = App::UserData();
  const int coins = user.Coins().Value();
  for (size_t i = 0; i < scrollElementsList.size() && i < names.size(); ++i)
    if (ScrollElement* tile = scrollElementsList[i].get())
      tile->CheckElement(user.GetItemBuyStatus(names[i]), coins >= (i < prices.size() ? prices[i] : 0));
}

void LevelSelectPanel::OpenLevelGift(int giftCode, const std::string& levelName) {
  gift = giftCode;
  nameMap = levelName;
  nameGift.clear();
  std::vector<std::string> candidates;
  if (gift != level_gift::kCoins) {
    auto [doll, vehicle] = dailyRewardItems();
    candidates = level_gift::Candidates(gift, doll, vehicle);
    if (candidates.empty()) {
      // Nothing of the kind is left to give (or the code is unknown): the gift is coins.
      engine::log::info("Level gift of {}: nothing of kind {} left; coins are offered", levelName, giftCode);
      // Changing the field, not just the local choice, matters: the advert button passes this
      // field to GiveReward(), so coins are paid as well as shown.
      gift = level_gift::kCoins;
    }
  }
  if (engine::GameObject* p = panelGift.get()) p->setActive(true);
  ui::Image* image = icon.get();
  if (gift == level_gift::kCoins) {
    // The amount is drawn anew at each opening and kept in the field, so the advert pays the
    // number on display.
    coin = engine().random().range(level_gift::kMinCoins, level_gift::kMaxCoins);
    if (ui::Text* t = textCoin.get()) {
      t->text = std::to_string(coin);
      t->gameObject().setActive(true);
    }
    if (image) {
      image->sprite = spriteCoin;
      image->setNativeSize();
    }
    return;
  }
  // The list has at least one entry here, since an empty one was turned into a coin gift above.
  nameGift = candidates[static_cast<size_t>(engine().random().range(0, static_cast<int>(candidates.size())))];
  // An earlier coin gift may have left the amount visible.
  if (ui::Text* t = textCoin.get()) t->gameObject().setActive(false);
  if (image) {
    // The sprite is set before the native size is applied, because that size comes from the
    // sprite.
    image->sprite = level_gift::IconFolder(gift) + nameGift;
    image->setNativeSize();
    if (gift == level_gift::kLevel || gift == level_gift::kDoll) {
      const float s = level_gift::kSmallIconScale;
      image->transform().setLocalScale({s, s, 1});
    }
  }
}

void LevelSelectPanel::CloseGift() {
  if (engine::GameObject* p = panelGift.get()) p->setActive(false);
}

// A panel without a pop-up object reports false.
bool LevelSelectPanel::GiftShown() const {
  engine::GameObject* p = panelGift.get();
  return p && p->activeSelf();
}

void LevelSelectPanel::GiveReward(int code) {
  AdsBridge* ads = AdsBridge::instance.get();
  if (!ads) return;
  // What the pop-up shows now is what the advert pays.
  engine::Handle<LevelSelectPanel> self(this);
  // The amount, item and level are copied now, so opening another gift while the advert plays
  // cannot change what this one pays.
  ads->ShowRewarAds([self, code, coins = coin, item = nameGift, level = nameMap] {
    // The range test relies on the item kinds being numbered without a gap from kLevel to kProp.
    // An empty item name grants nothing.
    if (code == level_gift::kCoins) window_wallet::AddCoins(coins);
    else if (code >= level_gift::kLevel && code <= level_gift::kProp && !item.empty())
      App::UserData().SetAndSaveItemBuyStatus(item, true);
    if (LevelSelectPanel* panel = self.get()) panel->CloseGift();
    // Saved even when the panel is gone, and before Init(), because the new tiles read this flag
    // to choose their claimed marker.
    App::UserData().SetAndSaveLevelRewardAD(level, true);
    if (LevelSelectPanel* panel = self.get()) panel->Init();
    window_wallet::LogEvent("reward_gift_fulllvs");
  });
}
