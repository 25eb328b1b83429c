/*
 * Shows one spell at a time and adds to its stock, paid for with coins or an advert. Set picks the
 * row and keeps its price and id, which the buy and advert handlers read later, so it has to run
 * before either of them. Both handlers end in AddOne, which writes the saved stock and then has
 * the Tools controller refresh its buttons. The button paths are read in load but looked up in
 * start, where the click handlers are attached.
 */
#include "run/popup_info_tool.h"

#include <limits>

#include "core/app.h"
#include "core/game_data.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/template_refs.h"
#include "frontend/gui_shop.h"
#include "frontend/window_wallet.h"
#include "run/tools.h"
#include "services/ads_bridge.h"
#include "ui/button.h"
#include "ui/text.h"

// The descriptions are shown as written, in every language.
const PopupInfoTool::Row PopupInfoTool::kRows[3] = {
    {"Thunder will strike on the doll, deal damage and make it fly a distance.", 1000, "reward_tool_thunder"},
    {"Draw a line of flame that burn the doll deal great damage per second.", 2500, "reward_tool_fire"},
    {"Summon a blackhole break the gravity. Deal greatly damage and you can control the doll.", 5000,
     "reward_tool_hole"},
};

namespace {

// Set refuses ids outside 0..2, so the default case stands for id 2, the black hole.
const GameDataPref<int>& StockOf(int id) {
  switch (id) {
    case 0: return GameData::QZD_ToolThunder;
    case 1: return GameData::QZD_ToolFire;
    default: return GameData::QZD_ToolHole;
  }
}

// One more of the spell, held at the top of the range.
void AddOne(int id) {
  const GameDataPref<int>& stock = StockOf(id);
  int n = stock.Get();
  if (n < std::numeric_limits<int>::max()) stock.Set(n + 1);
  // The stock is already saved, so a missing controller costs only the refresh. UpdateStatus makes
  // the spell castable again and UpdateText redraws the number.
  if (Tools* tools = Tools::instanse.get()) {
    tools->UpdateStatus();
    tools->UpdateText();
  }
}

}  // namespace

void PopupInfoTool::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::Component::load(fields, ctx);
  engine::refs::ResolveComponent(fields, "txtContent", ctx, txtContent);
  engine::refs::ResolveComponent(fields, "txtGold", ctx, txtGold);
  engine::read(fields, "buyButton", _buyPath);
  engine::read(fields, "adsButton", _adsPath);
  engine::read(fields, "closeButton", _closePath);
}

void PopupInfoTool::start() {
  const std::pair<const std::string*, void (PopupInfoTool::*)()> buttons[] = {
      {&_buyPath, &PopupInfoTool::BuyItem}, {&_adsPath, &PopupInfoTool::WatchAds}, {&_closePath, &PopupInfoTool::Close}};
  for (auto [path, handler] : buttons) {
    engine::GameObject* g = path->empty() ? nullptr : gameObject().find(*path);
    auto* b = g ? g->getComponent<ui::Button>() : nullptr;
    if (!b) {
      // An empty path means the template names no such button and is skipped silently; a path that
      // leads to no button is logged.
      if (!path->empty()) engine::log::warn("PopupInfoTool: no button at \"{}\"", *path);
      continue;
    }
    // The click holds a handle rather than a bare pointer, so a click that outlives the popup does
    // nothing.
    b->onClick.add([self = engine::Handle<PopupInfoTool>(this), handler] {
      if (PopupInfoTool* p = self.get()) (p->*handler)();
    });
  }
}

void PopupInfoTool::Set(int id) {
  // A refused id leaves the previous spell, price and texts in place.
  if (id < 0 || id > 2) {
    engine::log::warn("PopupInfoTool: no spell {}", id);
    return;
  }
  const Row& row = kRows[id];
  price = row.price;
  idTol = id;
  if (ui::Text* t = txtContent.get()) t->setText(row.description);
  if (ui::Text* t = txtGold.get()) t->setText(std::to_string(price));
}

void PopupInfoTool::BuyItem() {
  // Having exactly the price is enough: fire at 2500 sells with 2500 coins, while 2499 opens the
  // shop and changes no stock.
  if (App::UserData().Coins().Value() < price) {
    if (GuiShop* shop = GuiShop::instance.get()) shop->SetShop(true);
    return;
  }
  window_wallet::AddCoins(-price);
  AddOne(idTol);
}

void PopupInfoTool::WatchAds() {
  AdsBridge* ads = AdsBridge::instance.get();
  if (!ads) return;
  // The id is copied because the reward arrives through a callback: the popup may show another
  // spell by then, and the callback needs nothing from the popup itself.
  const int id = idTol;
  ads->ShowRewarAds([id] {
    AddOne(id);
    window_wallet::LogEvent(kRows[id].rewardEvent);
  });
}

// The popup is only deactivated, so Tools::Press can activate the same object again.
void PopupInfoTool::Close() { gameObject().setActive(false); }
