/*
 * Pays the wallet for a watched advert and hides the panel on its close button. start() publishes
 * the first live copy as `instance` and connects both buttons; a press on the advert button goes
 * through WatchAD to AdvertWatched once the advert calls back. The callbacks hold handles, so one
 * that arrives after the component is gone does nothing.
 */
#include "meta/shop_coin.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/template_refs.h"
#include "frontend/gui_shop.h"
#include "frontend/window_wallet.h"
#include "services/ads_bridge.h"
#include "ui/button.h"

void ShopCoin::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::refs::ResolveComponent(f, "buttonWatchAD", ctx, buttonWatchAD);
  engine::refs::ResolveComponent(f, "buttonExit", ctx, buttonExit);
}

void ShopCoin::start() {
  if (!instance) instance = this;
  engine::Handle<ShopCoin> self(this);
  if (ui::Button* b = buttonWatchAD.get())
    watchListener_ = b->onClick.add([self] {
      if (self) self->WatchAD();
    });
  if (ui::Button* b = buttonExit.get())
    exitListener_ = b->onClick.add([self] {
      if (self) self->gameObject().setActive(false);
    });
}

void ShopCoin::onDestroy() {
  if (ui::Button* b = buttonWatchAD.get()) b->onClick.remove(watchListener_);
  if (ui::Button* b = buttonExit.get()) b->onClick.remove(exitListener_);
  // A copy that never became `instance` must leave the other one's handle alone.
  if (instance.get() == this) instance.reset();
}

void ShopCoin::CheckValueData() {
  if (GuiShop* shop = GuiShop::instance.get()) shop->CheckValueData();
}

void ShopCoin::WatchAD() {
  AdsBridge* ads = AdsBridge::instance.get();
  if (!ads) return;
  engine::Handle<ShopCoin> self(this);
  ads->ShowRewarAds([self] {
    if (self) self->AdvertWatched();
  });
}

void ShopCoin::AdvertWatched() {
  window_wallet::AddCoins(shop_coin_tuning::kAdvertCoins);
  // Comes after AddCoins so that the list is judged against the new balance.
  CheckValueData();
  window_wallet::LogEvent("reward_shopcoin");
}
