/*
 * Keeps the stored coin and ticket totals and their on-screen counters equal: a write goes to the
 * counter and to the user data, and a read takes the counter's target, or the stored total when
 * there is no counter. load defers its path lookups, awake decides which wallet survives, and
 * start fills the counters and wires the buttons for the survivor alone.
 */
#include "frontend/gui_shop.h"

#include <nlohmann/json.hpp>

#include "core/app.h"
#include "core/game_data.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/templates.h"
#include "engine/log.h"
#include "engine/template_refs.h"
#include "frontend/dynamic_text.h"
#include "ui/button.h"

namespace {

// The handle holds a plain Component, so the cast crosses over to WalletList. An empty handle or a
// component of another kind gives null and is skipped.
void refresh(const engine::Handle<engine::Component>& list) {
  if (auto* l = dynamic_cast<WalletList*>(list.get())) l->CheckAfterCoinChange();
}

// Shows a stored total at once: no count, no pulse.
void showAtOnce(DynamicText& counter, int value, const std::function<void(int)>& set) {
  // A time of 0 sends DynamicText::SetValue down its immediate branch. The total passed in is also
  // saved again by the setter.
  counter.ChangeTime = 0;
  counter.IsScaleChange = false;
  set(value);
  // Later changes count and pulse again, whatever time or pulse setting the template gave this
  // counter.
  counter.ChangeTime = gui_shop_tuning::kCountTime;
  counter.IsScaleChange = true;
}

}  // namespace

void GuiShop::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  auto path = [&](const char* key) { return engine::get<std::string>(f, key, ""); };
  std::string shop = path("panelShop"), coins = path("coinsScreen"), button = path("buttonCoin"), ctext = path("coinsText"),
              tick = path("ticket"), ttext = path("ticketText"), close = path("closeShopButton");
  // The path strings are copied into the deferred step, while ctx is held by reference and must
  // still be alive when it runs.
  ctx.later([=, this, &ctx] {
    panelShop = engine::refs::Find(ctx, shop);
    coinsScreen = engine::refs::Find(ctx, coins);
    ticket = engine::refs::Find(ctx, tick);
    const engine::refs::Resolver resolveInto(ctx, "Wallet");
    resolveInto(button, buttonCoin);
    resolveInto(ctext, _coinsText);
    resolveInto(ttext, _ticketText);
    resolveInto(close, closeShopButton);
  });
}

void GuiShop::awake() {
  if (GuiShop* kept = instance.get(); kept && kept != this) {
    // This scene has a wallet of its own: the one kept from an earlier scene shows here.
    kept->gameObject().setActive(true);
    // The duplicate leaves instance on the kept wallet. start and onDestroy compare against
    // instance, so the duplicate neither wires buttons nor clears it.
    engine().destroy(&gameObject());
    return;
  }
  instance = this;
  engine().dontDestroyOnLoad(gameObject());
  // Scenes without a wallet of their own (the level editor, replays) show none.
  engine::Handle<GuiShop> self(this);
  engine().onSceneChanging([self](const std::string&, const std::string&) {
    if (GuiShop* shop = self.get()) shop->gameObject().setActive(false);
  });
}

void GuiShop::start() {
  if (instance.get() != this) return;
  // The ticket part stays hidden until SetOnTicket(true) is called.
  SetOnTicket(false);
  ShowStoredTotals();
  if (ui::Button* b = buttonCoin.get()) {
    engine::Handle<GuiShop> self(this);
    buttonListener_ = b->onClick.add([self] {
      if (self) self->SetShop(true);
    });
  }
  if (ui::Button* b = closeShopButton.get()) {
    engine::Handle<GuiShop> self(this);
    b->onClick.add([self] {
      if (self) self->SetShop(false);
    });
  }
}

void GuiShop::ShowStoredTotals() {
  UserData& user = App::UserData();
  if (DynamicText* c = _coinsText.get()) showAtOnce(*c, user.Coins().Value(), [this](int v) { SetCoins(v); });
  else SetCoins(user.Coins().Value());
  if (DynamicText* t = _ticketText.get()) showAtOnce(*t, user.CurrenTicket().Value(), [this](int v) { SetTickets(v); });
  else SetTickets(user.CurrenTicket().Value());
}

void GuiShop::onDestroy() {
  if (ui::Button* b = buttonCoin.get()) b->onClick.remove(buttonListener_);
  if (instance.get() == this) instance.reset();
}

int GuiShop::Coins() const {
  DynamicText* c = _coinsText.get();
  // Value() is the target, not the number shown mid-count: while the HUD counts from 100 to 150
  // this returns 150, so a sum built on it loses nothing.
  return c ? c->Value() : App::UserData().Coins().Value();
}

void GuiShop::SetCoins(int value) {
  if (DynamicText* c = _coinsText.get()) c->SetValue(value);
  App::UserData().Coins().SetAndSave(value);
}

int GuiShop::Tickets() const {
  DynamicText* t = _ticketText.get();
  return t ? t->Value() : App::UserData().CurrenTicket().Value();
}

void GuiShop::SetTickets(int value) {
  if (DynamicText* t = _ticketText.get()) t->SetValue(value);
  App::UserData().CurrenTicket().SetAndSave(value);
}

void GuiShop::SetShop(bool active) {
  if (engine::GameObject* p = panelShop.get()) p->setActive(active);
}

void GuiShop::SetOnTicket(bool t) {
  if (engine::GameObject* g = ticket.get()) g->setActive(t);
}

void GuiShop::CheckValueData() {
  switch (GameData::stateScreen) {
    case StateScreen::Level: refresh(levelList_); break;
    // The three item screens share one selection window. States not listed refresh nothing.
    case StateScreen::Doll:
    case StateScreen::Vehicle:
    case StateScreen::Prop: refresh(selectionWindow_); break;
    default: break;
  }
}
