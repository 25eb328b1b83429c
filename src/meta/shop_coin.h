#pragma once
// The coin shop panel's component: a rewarded advert for 1000 coins. The panel sits under the
// wallet's HUD object (UI/GuiShop), which lives for the process and destroys any second copy,
// so there is one shop; the wallet's coin button opens it and its close button hides it.
//
// Template fields: "buttonWatchAD", "buttonExit" (paths).
#include "engine/component.h"
#include "engine/handle.h"

namespace ui {
class Button;
}

namespace shop_coin_tuning {
constexpr int kAdvertCoins = 1000;
}

class ShopCoin : public engine::Component {
 public:
  static inline engine::Handle<ShopCoin> instance;
  engine::Handle<ui::Button> buttonWatchAD, buttonExit;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void onDestroy() override;

  // Refreshes the open list's affordability, as the wallet does.
  void CheckValueData();
  // The advert's reward: 1000 coins, shown and saved.
  void AdvertWatched();

 private:
  void WatchAD();
  int watchListener_ = 0, exitListener_ = 0;
};
