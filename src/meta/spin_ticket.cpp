/*
 * Draws one of the remaining gift cells for a ticket, stores everything it brings, and then plays
 * the win. StartSpin does all the granting inside one store batch, through TakePrize and
 * GrantFinal; the wheel's tween and the ShowWin routine only present what is stored already.
 * `prizeAmount` collects the cells for lookups by id, while `prizePosition` shrinks to those a
 * spin may still draw. CheckItem brings both lists and the cells' looks in line with the stored
 * flags each time the screen is shown.
 */
#include "meta/spin_ticket.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "audio/audio_source.h"
#include "audio/clip_loader.h"
#include "core/app.h"
#include "core/game_data.h"
#include "core/sl.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/fields.h"
#include "engine/template_refs.h"
#include "engine/wall_clock.h"
#include "frontend/dynamic_text.h"
#include "frontend/gui_shop.h"
#include "frontend/window_wallet.h"
#include "meta/coin_reward_ui.h"
#include "meta/gift_item.h"
#include "meta/wallet_commit.h"
#include "prefs/process_store.h"
#include "tween/transform_tweens.h"
#include "ui/button.h"
#include "ui/graphic_tweens.h"
#include "ui/image.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

namespace {

// One key per cell of prizeRandom, in the same order. They keep the drawn props from one showing
// of the screen to the next.
constexpr const char* kPrizeKeys[] = {"CurrentPrize1", "CurrentPrize2"};
constexpr const char* kFinalKey = "CurrentPrize3";

std::string idName(int id) { return std::to_string(id); }

// Shows a catalogue icon at its pixel size, scaled down to fit a box of `side` when larger.
void showIcon(ui::Image& icon, const std::string& name, float side, float scale = 1) {
  float fit = 1;
  if (icon.setSpriteAtNativeSize(name)) {
    engine::Vec2 size = icon.spriteSize();
    // A 260 x 130 picture in a box of 130 gets a fit of 0.5; a 100 x 100 one keeps 1, since icons
    // are never enlarged. If the sprite cannot be set, the fit also stays 1.
    fit = std::min(1.0f, side / std::max(size.x, size.y));
  }
  icon.transform().setLocalScale({scale * fit, scale * fit, 1});
}

void addSpells(const GameDataPref<int>& stock) { stock.Set(window_wallet::SaturatingAdd(stock.Get(), spin_ticket_tuning::kSpellStock)); }

// Changes the stored balance only; the wallet's counter follows in ShowWin, so the prize is not
// given away while the wheel turns.
void addCoins(int amount) {
  UserData& user = App::UserData();
  user.Coins().SetAndSave(window_wallet::SaturatingAdd(user.Coins().Value(), amount));
}

}  // namespace

void SpinTicket::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  BaseMenuScreen::load(f, ctx);
  engine::refs::ResolveObject(f, "wheel", ctx, Wheel);
  engine::refs::ResolveComponents(f, "prizePosition", ctx, prizePosition);
  engine::refs::ResolveComponents(f, "prizeRandom", ctx, prizeRandom);
  engine::refs::ResolveComponent(f, "giftItemFinal", ctx, giftItemFinal);
  engine::refs::ResolveComponent(f, "coinSpin", ctx, _coinSpin);
  engine::refs::ResolveComponent(f, "currenTicketText", ctx, currenTicketText);
  engine::refs::ResolveComponent(f, "textPanel", ctx, textPanel);
  engine::refs::ResolveObject(f, "spinStart", ctx, spinStart);
  engine::refs::ResolveObject(f, "spinEnd", ctx, spinEnd);
  engine::refs::ResolveComponent(f, "sound", ctx, sound);
  engine::read(f, "textFly", textFly);
  audio::readClip(f, "winSound", engine().resources(), winSound);
  engine::read(f, "coinRewardUI", coinRewardUI);
  engine::refs::ResolveObject(f, "luckySpin", ctx, luckySpin);
  engine::refs::ResolveObject(f, "left", ctx, left);
  engine::refs::ResolveObject(f, "right", ctx, right);
}

void SpinTicket::awake() {
  engine::Handle<SpinTicket> self(this);
  if (ui::Button* b = _coinSpin.get())
    b->onClick.add([self] {
      if (self) self->StartSpin();
    });
}

void SpinTicket::onDestroy() {
  if (ui::Button* b = _coinSpin.get()) b->onClick.clear();
}

EventWindow SpinTicket::Window() const {
  if (EventWindowSource) return EventWindowSource();
  EventWindow w;
  w.inside = GameData::inEventSpin.Get() == 1;
  return w;
}

std::string SpinTicket::WindowText(const EventWindow& w) {
  if (!w.inside) return Sl::GetValue("The event has ended. Stay tuned for the next event next week.");
  // The weekdays stay in English, as the event's notices name them.
  return Sl::GetValue("Event takes place from") + " " + engine::weekdayName(w.startWeekday) + " " + Sl::GetValue("to") + " " +
         engine::weekdayName(w.endWeekday) + " " + Sl::GetValue("Experience the maps to get event tickets");
}

// Clearing `spinning` also lifts the block that StartSpin leaves once all cells are won. If the
// screen was hidden before ShowWin finished, the won flag is stored already and CheckItem locks
// that cell now.
void SpinTicket::onEnable() {
  spinning = false;
  if (ui::Text* t = currenTicketText.get()) t->text = std::to_string(App::UserData().CurrenTicket().Value());
  CheckItem();
  if (ui::Text* t = textPanel.get()) t->text = WindowText(Window());
}

std::string SpinTicket::GetRandomPrize(const std::vector<std::string>& names) {
  std::vector<const std::string*> open;
  for (const std::string& n : names)
    if (!App::UserData().GetItemSpinBuyStatus(n)) open.push_back(&n);
  // Without this return the pick below would index an empty list. The caller stores the empty
  // name, so the key still counts as unset and is drawn again on the next showing.
  if (open.empty()) return "";
  return *open[static_cast<size_t>(engine().random().range(0, static_cast<int>(open.size())))];
}

// Asks the stored flags of ids 0 to 7 rather than prizePosition, so the answer does not depend on
// which cells the template supplied or on how far ShowWin has got.
bool SpinTicket::ChekItemSpin() const {
  for (int id = 0; id < spin_ticket_tuning::kCells; ++id)
    if (!App::UserData().GetItemSpinBuyStatus(idName(id))) return false;
  return true;
}

void SpinTicket::CheckItem() {
  prefs::Store& store = prefs::store();
  // A key that holds a name is left alone, so a pick stays the same between showings. The two
  // draws are independent and may name the same prop; whichever cell is won second then finds it
  // owned and pays kPropCoins.
  for (const char* key : kPrizeKeys)
    if (store.getString(key).empty()) store.setString(key, GetRandomPrize(App::PropNames()));
  if (store.getString(kFinalKey).empty()) store.setString(kFinalKey, GetRandomPrize(App::VehicleNames()));
  UserData& user = App::UserData();
  for (size_t i = 0; i < prizeRandom.size() && i < std::size(kPrizeKeys); ++i)
    if (GiftItem* cell = prizeRandom[i].get()) {
      cell->giftName = store.getString(kPrizeKeys[i]);
      if (ui::Image* icon = cell->icon.get()) showIcon(*icon, "Icons/propiconsRuvo/" + cell->giftName, spin_ticket_tuning::kCellIcon);
    }
  if (GiftItem* final = giftItemFinal.get()) {
    final->giftName = store.getString(kFinalKey);
    if (ui::Image* icon = final->icon.get()) showIcon(*icon, "Icons/VehicleIconsRuvo/" + final->giftName, spin_ticket_tuning::kFinalIcon, 0.8f);
    final->ShowFlicker(false);
    bool won = user.GetItemSpinBuyStatus(idName(final->id));
    final->ShowLock(won);
    // Winning the vehicle makes it owned, so without the test of `won` a vehicle just won would
    // turn into coins on the next showing.
    final->ShowAsCoins(!won && user.GetItemBuyStatus(final->giftName));
  }
  // Adds each live cell once. The first showing copies the whole list; later ones find the cells
  // there already, and a cell erased from prizePosition stays available to TakePrize.
  for (auto& h : prizePosition)
    if (h && std::find(prizeAmount.begin(), prizeAmount.end(), h) == prizeAmount.end()) prizeAmount.push_back(h);
  for (auto& h : prizeAmount) {
    GiftItem* cell = h.get();
    if (!cell) continue;
    cell->ShowFlicker(false);
    if (user.GetItemSpinBuyStatus(idName(cell->id))) {
      cell->ShowLock(true);
      // Erasing is possible inside this loop because it walks prizeAmount, not the list being
      // changed.
      std::erase(prizePosition, h);
    } else {
      cell->ShowLock(false);
      cell->ShowAsCoins(!cell->giftName.empty() && user.GetItemBuyStatus(cell->giftName));
    }
  }
}

void SpinTicket::StartSpin() {
  using namespace spin_ticket_tuning;
  UserData& user = App::UserData();
  int balance = user.CurrenTicket().Value();
  // Tested before `spinning`, so a tap without tickets shows the flying text even while the wheel
  // turns. A live currentTextFly holds back a second text, and the new text gets a handle to this
  // screen as its owner.
  if (balance <= 0) {
    if (currentTextFly || textFly.empty()) return;
    if (engine::GameObject* fly = engine().instantiate(textFly, &gameObject())) {
      currentTextFly = fly;
      if (auto* t = fly->getComponent<TextFly>()) t->spinTicket = engine::Handle<engine::Component>(this);
    }
    return;
  }
  if (spinning) return;
  spinning = true;
  // All won: taps keep the ticket until the screen is shown again. No cell left: nothing spent.
  if (ChekItemSpin()) return;
  // Drops handles whose cell no longer exists, so the cell drawn below can be dereferenced.
  prizePosition.erase(std::remove_if(prizePosition.begin(), prizePosition.end(), [](auto& h) { return !h; }),
                      prizePosition.end());
  if (prizePosition.empty()) {
    spinning = false;
    return;
  }
  engine::Handle<GiftItem> cell = prizePosition[static_cast<size_t>(engine().random().range(0, static_cast<int>(prizePosition.size())))];
  Paid paid;
  {
    // The ticket, the won flag, the prize and a final gift reach the disk in one write, or the
    // spin does not happen.
    prefs::Store::Batch batch(prefs::store());
    if (GuiShop* shop = GuiShop::instance.get()) shop->SetTickets(balance - 1);
    else user.CurrenTicket().SetAndSave(balance - 1);
    // The flag must be set before ChekItemSpin is asked below, otherwise the eighth win would not
    // count itself and the final gift would not be granted.
    user.SetAndSaveSpinItemBuyStatus(idName(cell->id), true);
    // `coifPrize` serves as a signal here: TakePrize sets it only when it pays coins. Cell 4
    // leaves 12000 and flies as coins; cell 0 leaves 0 and flies as its icon. It is cleared again
    // before GrantFinal for the same reason.
    coifPrize = 0;
    TakePrize(cell->id);
    paid.cellCoins = coifPrize > 0;
    if (ChekItemSpin()) {
      paid.final = true;
      coifPrize = 0;
      GrantFinal();
      paid.finalCoins = coifPrize > 0;
    }
    if (!batch.commit()) {
      // The store has put every entry back; the cached values follow it.
      user.CurrenTicket().Revert();
      user.Coins().Revert();
      if (GuiShop* shop = GuiShop::instance.get())
        if (DynamicText* t = shop->_ticketText.get()) t->SetValue(balance);
      spinning = false;
      engine::log::error("SpinTicket: the spin cannot be stored; no ticket is spent");
      return;
    }
  }
  // Written only after the commit, so a failed spin has no text of this screen to put back.
  if (ui::Text* t = currenTicketText.get()) t->text = std::to_string(balance - 1);
  if (audio::AudioSource* s = sound.get(); s && user.Sound().Value()) s->play();
  if (engine::GameObject* g = spinStart.get()) g->setActive(true);
  int b = engine().random().range(kMinTurns, kMaxTurns + 1);
  float x = cell->transform().localAngle();
  engine::Handle<SpinTicket> self(this);
  if (engine::GameObject* wheel = Wheel.get()) {
    // With 5 turns and a cell at 90 degrees the target is 1800 - 90 - 45 = 1665, which is 225 past
    // whole turns; the cell then stands at 225 + 90 = 315, the same as -45.
    tween::rotateLocal(wheel->transform(), static_cast<float>(b) * 360 - x + kPointerAngle, kSpinTime)
        .setEase(tween::Ease::QuartInOut)
        .onComplete([self, cell, paid] {
          if (self) self->startRoutine(self->ShowWin(cell, paid));
        });
  } else {
    // Without a wheel to turn, the win is shown at once; the prize is stored either way.
    startRoutine(ShowWin(cell, paid));
  }
}

void SpinTicket::TakePrize(int id) {
  using namespace spin_ticket_tuning;
  GiftItem* cell = nullptr;
  // Searches prizeAmount because it keeps won cells too. If no cell has the id, `cell` stays null
  // and a prop prize falls back to coins.
  for (auto& h : prizeAmount)
    if (h && h->id == id) cell = h.get();
  auto coins = [this](int amount) {
    coifPrize = amount;
    addCoins(amount);
  };
  auto prop = [&] {
    std::string name = cell ? cell->giftName : "";
    // An empty prop cell, or one whose prop is owned already, pays its coins.
    if (name.empty() || App::UserData().GetItemBuyStatus(name)) coins(kPropCoins);
    else App::UserData().SetAndSaveItemBuyStatus(name, true);
  };
  switch (id) {
    case 0: addSpells(GameData::QZD_ToolFire); break;
    case 1: coins(5000); break;
    case 2:
    case 6: prop(); break;
    case 3: addSpells(GameData::QZD_ToolThunder); break;
    case 4: coins(12000); break;
    case 5: addSpells(GameData::QZD_ToolHole); break;
    case 7: coins(10000); break;
    default: break;
  }
}

void SpinTicket::GrantFinal() {
  GiftItem* final = giftItemFinal.get();
  if (!final) return;
  UserData& user = App::UserData();
  // The final gift shares the flag names of the cells, so its id must lie outside 0 to 7. With an
  // id inside that range its flag would be set already after the eighth win, and this return would
  // skip the gift.
  if (user.GetItemSpinBuyStatus(idName(final->id))) return;
  user.SetAndSaveSpinItemBuyStatus(idName(final->id), true);
  // `coifPrize` is touched only on the coin path, which tells StartSpin whether coins or the
  // vehicle should fly.
  if (final->giftName.empty() || user.GetItemBuyStatus(final->giftName)) {
    coifPrize = spin_ticket_tuning::kFinalCoins;
    addCoins(spin_ticket_tuning::kFinalCoins);
  } else {
    user.SetAndSaveItemBuyStatus(final->giftName, true);
  }
}

engine::Routine SpinTicket::Flicker(engine::Handle<GiftItem> cell) {
  GiftItem* c = cell.get();
  ui::Image* flicker = c ? c->flickerImage.get() : nullptr;
  if (!flicker) co_return;
  c->ShowFlicker(true);
  // The tween can be stopped at any shade, so the colour is remembered and put back afterwards.
  engine::Color was = flicker->color;
  tween::Tween t = ui::colorTo(*flicker, {0, 0, 0, 1}, spin_ticket_tuning::kFlickStep).setLoops(-1, tween::LoopKind::PingPong);
  co_await engine::wait::Seconds{spin_ticket_tuning::kFlickTime};
  // The tween loops without end and has to be stopped by hand, after 1.5 s or about 15 steps of
  // 0.1 s.
  t.kill();
  // The cell may be destroyed during the wait, so the pointer is fetched again from the handle
  // instead of reusing the one from before.
  if ((c = cell.get())) {
    if (ui::Image* f = c->flickerImage.get()) f->color = was;
    c->ShowFlicker(false);
    c->ShowLock(true);
  }
}

CoinRewardUI* SpinTicket::FlyPrize(GiftItem& from, bool coins) {
  if (coinRewardUI.empty()) return nullptr;
  engine::GameObject* g = engine().instantiate(coinRewardUI, luckySpin ? luckySpin.get() : &gameObject());
  CoinRewardUI* flight = g ? g->getComponent<CoinRewardUI>() : nullptr;
  // A template without a CoinRewardUI cannot fly; its object is destroyed so that it does not stay
  // on the screen.
  if (!flight) {
    if (g) engine().destroy(g);
    return nullptr;
  }
  g->transform().setPosition(from.transform().position());
  engine::GameObject* target = (coins ? right : left).get();
  // A missing `left` or `right` sends the flight to this screen's own object, just as a missing
  // `luckySpin` makes that object the parent.
  if (!target) target = &gameObject();
  if (coins) {
    flight->CountCoins(target->transform());
  } else {
    // The cell's picture, fitted into a cell's box by its size: the flight sets the scale.
    ui::Image* shown = from.icon.get();
    ui::Image* icon = flight->Icon();
    if (icon && shown && icon->setSpriteAtNativeSize(shown->sprite))
      if (ui::RectTransform* rt = icon->rectTransform()) {
        engine::Vec2 size = icon->spriteSize();
        float fit = std::min(1.0f, spin_ticket_tuning::kCellIcon / std::max(size.x, size.y));
        rt->setSize({size.x * fit, size.y * fit});
      }
    flight->CountIcon(target->transform());
  }
  return flight;
}

// Runs after the wheel stops and changes nothing in the store. The handles are checked again after
// each wait, since a cell can disappear meanwhile.
engine::Routine SpinTicket::ShowWin(engine::Handle<GiftItem> cell, Paid paid) {
  if (audio::AudioSource* s = sound.get()) {
    s->stop();
    if (winSound && App::UserData().Sound().Value()) s->playOneShot(winSound);
  }
  if (engine::GameObject* g = spinStart.get()) g->setActive(false);
  if (engine::GameObject* g = spinEnd.get()) g->setActive(true);
  wallet_commit::ShowStoredCoins();
  if (GiftItem* c = cell.get(); c && c->id < spin_ticket_tuning::kCells) FlyPrize(*c, paid.cellCoins);
  co_await Flicker(cell);
  // The cell leaves the draw before `spinning` is cleared, so the next spin cannot pick it again.
  // After the eighth win, taps made during the final's show reach the all-won check and spend no
  // ticket.
  std::erase(prizePosition, cell);
  spinning = false;
  if (!paid.final) co_return;
  engine::Vec3 rest{1, 1, 1};
  if (GiftItem* f = giftItemFinal.get())
    if (ui::Image* icon = f->icon.get()) {
      // The final's icon pulses (to 1.5 x its resting scale) while its flicker runs.
      rest = icon->transform().localScale();
      tween::scaleLocal(icon->transform(), {rest.x * 1.5f, rest.y * 1.5f, 1}, 0.2f)
          .setEase(tween::Ease::BackOut)
          .setLoops(-1, tween::LoopKind::PingPong);
    }
  co_await Flicker(giftItemFinal);
  if (GiftItem* f = giftItemFinal.get()) {
    if (ui::Image* icon = f->icon.get()) {
      // The endless pulse must end before the scale is restored, or its next step would overwrite
      // it.
      tween::kill(&icon->transform());
      icon->transform().setLocalScale(rest);
    }
    FlyPrize(*f, paid.finalCoins);
  }
}
