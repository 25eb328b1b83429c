/*
 * Runs one list cell: it shows an item, keeps its locked and affordable look, and handles its
 * clicks, purchase and play actions. Init fills the cell, and later changes go through
 * SetIsEnoughMoney and SetIsLocked, in that order, because the lock step decides on the wobble
 * from the stored money flag. The lock state itself lives in which objects are active, not in a
 * field. Dialog and advert callbacks can outlive the cell or find it refilled, so they carry
 * copies of the name.
 */
#include "screens/scroll_element.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

#include "core/app.h"
#include "core/game_data.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "frontend/i_click_performable.h"
#include "core/loading.h"
#include "frontend/message_box.h"
#include "core/sl.h"
#include "engine/template_refs.h"
#include "frontend/window_wallet.h"
#include "frontend/gui_shop.h"
#include "services/ads_bridge.h"
#include "text/upper_case.h"
#include "tween/tween.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

namespace {

// Names the wobble among the tweens on the lock's transform, so that LockWobbles can ask for this
// one alone.
constexpr const char* kWobble = "wobble";

void show(const engine::Handle<engine::GameObject>& g, bool on) {
  if (engine::GameObject* o = g.get()) o->setActive(on);
}
template <class T>
void show(const engine::Handle<T>& c, bool on) {
  if (T* t = c.get()) t->gameObject().setActive(on);
}

}  // namespace

void ScrollElement::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::read(f, "canBuyColor", _canBuyColor);
  engine::read(f, "levelGift", levelGift);
  engine::read(f, "countAdsLevel", countAdsLevel);
  auto path = [&](const char* key) { return engine::get<std::string>(f, key, ""); };
  std::string select = path("buttonSelect"), tSelect = path("textSelect"), tCoin = path("textCoin"), image = path("image"),
              text = path("text"), lock = path("lock"), lockImage = path("lockImage"), price = path("buyPrice"),
              buy = path("btnBuy"), watch = path("btnWatch"), play = path("btnPlay"), whenLock = path("btnWhenLock");
  ctx.later([=, this, &ctx] {
    const engine::refs::Resolver resolveInto(ctx, "List cell");
    resolveInto(select, buttonSelect);
    // An absent caption leaves its handle null, and IsLocked and SetIsLocked choose their mode by
    // these two handles.
    if (!tSelect.empty()) textSelect = ctx.resolve(tSelect);
    if (!tCoin.empty()) textCoin = ctx.resolve(tCoin);
    resolveInto(image, _image);
    resolveInto(text, _text);
    if (!lock.empty()) _lock = ctx.resolve(lock);
    resolveInto(lockImage, _lockImage);
    resolveInto(price, _buyPrice);
    // Remembered as made: a cell may be filled (and its price recoloured) before it wakes.
    if (ui::Text* t = _buyPrice.get()) _originPriceColor = t->color;
    resolveInto(buy, btnBuy);
    resolveInto(watch, btnWatch);
    resolveInto(play, btnPlay);
    resolveInto(whenLock, btnWhenLock);
  });
}

void ScrollElement::awake() {
  // Without a separate select button the cell uses the Button on its own object.
  Button = buttonSelect ? buttonSelect : engine::Handle<ui::Button>(gameObject().getComponent<ui::Button>());
  RectTransform = ui::rectOf(gameObject());
  if (ui::Button* b = Button.get()) {
    engine::Handle<ScrollElement> self(this);
    // The id is kept so that onDestroy removes this listener alone and leaves others on the
    // button.
    clickListener_ = b->onClick.add([self] {
      ScrollElement* cell = self.get();
      if (!cell) return;
      if (IClickPerformable* owner = cell->Owner()) owner->PerformElementClick(*cell);
      // The owner may have changed the cell (a purchase, a refill): read it again.
      if (!self) return;
      // With a price of 300 and 200 coins the shop opens; if the owner's handling has just
      // unlocked the cell, it does not.
      if (cell->IsLocked() && App::UserData().Coins().Value() < cell->Price)
        if (GuiShop* shop = GuiShop::instance.get()) shop->SetShop(true);
    });
  }
}

void ScrollElement::start() {
  // Plain cells lack these buttons and stop here; the lock-side button is optional and gets the
  // same action as the buy button.
  if (!btnBuy || !btnWatch || !btnPlay) return;
  engine::Handle<ScrollElement> self(this);
  auto call = [self](void (ScrollElement::*action)()) {
    return [self, action] {
      if (ScrollElement* cell = self.get()) (cell->*action)();
    };
  };
  // Cleared before adding, so that each button ends up with exactly one action.
  for (ui::Button* b : {btnBuy.get(), btnWatch.get(), btnPlay.get(), btnWhenLock.get()})
    if (b) b->onClick.clear();
  btnBuy->onClick.add(call(&ScrollElement::BuyMap));
  btnWatch->onClick.add(call(&ScrollElement::WatchAds));
  btnPlay->onClick.add(call(&ScrollElement::PlayMap));
  if (ui::Button* b = btnWhenLock.get()) b->onClick.add(call(&ScrollElement::BuyMap));
}

void ScrollElement::onDestroy() {
  if (ui::Button* b = Button.get()) b->onClick.remove(clickListener_);
  stopLockTweens();
}

void ScrollElement::onEnable() {
  // Picks up a purchase made while the cell was inactive. It only unlocks, and before Init there
  // is no name to look up.
  if (_instance && App::UserData().GetItemBuyStatus(Name)) {
    SetIsLocked(false);
    SetIsEnoughMoney(true);
  }
}

// A dead owner gives a null handle, and the cast of null is null, so callers need just one check.
IClickPerformable* ScrollElement::Owner() const { return dynamic_cast<IClickPerformable*>(_owner.get()); }

void ScrollElement::Init(IClickPerformable* owner, const std::string& icon, const std::string& name, int price,
                         bool isAvailable, bool isEnoughMoney, int countAds) {
  // An owner that is not a component casts to null, and the cell then has no owner to report
  // clicks to.
  _owner = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(owner));
  if (ui::Image* image = _image.get()) {
    bool hasIcon = !icon.empty() && engine().resources().has(icon, ".png");
    // Each missing icon is logged once, however many cells or refills ask for it.
    if (!icon.empty() && !hasIcon && engine::log::firstTime("cell-icon-" + icon))
      engine::log::warn("List cell: the icon {} is missing; the cell shows none", icon);
    image->sprite = hasIcon ? icon : "";
    image->gameObject().setActive(hasIcon);
    // Icons are rendered at the size they are shown; the editor's lists fit them to their cells.
    if (hasIcon && GameData::mode != GameMode::Editor) image->setNativeSize();
  }
  Name = name;
  if (ui::Text* t = _text.get()) t->text = text::toUpper(Sl::GetValue(name));
  Price = price;
  if (ui::Text* t = _buyPrice.get()) t->text = std::to_string(price);
  // Before SetIsLocked, which reads the flag to decide whether the lock wobbles.
  SetIsEnoughMoney(isEnoughMoney);
  SetIsLocked(!isAvailable);
  _instance = true;
  // Stored ownership overrides the caller's arguments: an owned item is unlocked even when
  // isAvailable is false.
  if (App::UserData().GetItemBuyStatus(name)) {
    SetIsLocked(false);
    SetIsEnoughMoney(true);
  }
  countAdsLevel = countAds;
  // The buy button repeats the price in its first child, when that child carries a text.
  if (ui::Button* b = btnBuy.get())
    if (engine::GameObject* first = b->gameObject().child(0))
      if (ui::Text* t = first->getComponent<ui::Text>()) t->text = std::to_string(price);
}

void ScrollElement::CheckElement(bool isAvailable, bool isEnoughMoney) {
  SetIsEnoughMoney(isEnoughMoney);
  SetIsLocked(!isAvailable);
}

bool ScrollElement::IsLocked() const {
  // A cell with only the owned caption always reads as unlocked, since the price caption decides.
  if (textCoin || textSelect) return textCoin && textCoin->activeSelf();
  if (engine::GameObject* lock = _lock.get()) return lock->activeSelf();
  return false;
}

void ScrollElement::SetIsLocked(bool locked) {
  // Without a lock object the whole call is ignored, captions and buttons included.
  if (!_lock) return;
  if (textSelect || textCoin) {
    show(textSelect, !locked);
    show(textCoin, locked);
  } else {
    show(_lock, locked);
  }
  show(btnBuy, locked);
  show(btnWatch, locked);
  // Stopped first in every case, so a repeated call restarts the wobble instead of stacking a
  // second one, and an unlocked cell ends with a still lock.
  stopLockTweens();
  if (IsLocked() && _enoughMoney) wobbleLock();
}

void ScrollElement::SetIsEnoughMoney(bool enough) {
  // Changes the flag and the price colour only; the wobble follows at the next SetIsLocked.
  _enoughMoney = enough;
  if (ui::Text* t = _buyPrice.get()) t->color = enough ? _canBuyColor : _originPriceColor;
}

std::string ScrollElement::Text() const {
  ui::Text* t = _text.get();
  return t ? t->text : std::string();
}

void ScrollElement::stopLockTweens() {
  ui::Image* lock = _lockImage.get();
  if (!lock) return;
  engine::Transform& t = lock->transform();
  tween::kill(&t);
  // A killed tween leaves the lock at whatever angle and size it had reached, so both are reset.
  t.setLocalAngle(0);
  t.setLocalScale({1, 1, 1});
}

void ScrollElement::wobbleLock() {
  using namespace scroll_element_tuning;
  ui::Image* lock = _lockImage.get();
  if (!lock) return;
  engine::Transform* t = &lock->transform();
  t->setLocalScale({kWobbleScale, kWobbleScale, 1});
  // One way of the ping-pong eases the scale from 1.05 to 1 while the lock shakes twice.
  tween::fromTo<float>(
      tween::Target(t, kWobble),
      [t](const float& k) {
        // k = 0 gives 1.05, k = 0.5 gives 1.025 and k = 1 gives 1.
        float s = kWobbleScale + (1 - kWobbleScale) * k;
        t->setLocalScale({s, s, 1});
        // The sine runs through two full periods: k = 0.125 gives +2 degrees and k = 0.375 gives
        // -2. It is 0 at both ends, so the ping-pong turns round without a jump.
        t->setLocalAngle(kWobbleDegrees * std::sin(k * 4 * std::numbers::pi_v<float>));
      },
      0.0f, 1.0f, kWobbleSeconds)
      .setEase(tween::Ease::CubicOut)
      .setLoops(-1, tween::LoopKind::PingPong)
      .setUpdate(tween::UpdateKind::RealTime);
}

bool ScrollElement::LockWobbles() const {
  ui::Image* lock = _lockImage.get();
  return lock && tween::isTweening(&lock->transform(), kWobble);
}

void ScrollElement::ConfirmPurchase(const std::string& questionKey, std::function<void()> onBought) {
  // What the player is asked about, kept as asked: the cell may be refilled meanwhile.
  const std::string name = Name;
  const int askedPrice = Price;
  engine::Handle<ScrollElement> self(this);
  auto buy = [self, name, askedPrice, onBought = std::move(onBought)](const std::string&) {
    UserData& user = App::UserData();
    // Captures by reference because it is called only within this same run of the OK action.
    auto unlock = [&self, &name] {
      ScrollElement* cell = self.get();
      if (!cell || cell->Name != name) return;  // the cell shows another item by now
      cell->SetIsLocked(false);
      cell->HideAndShow();
    };
    // Checked before the price, so an item that became owned while the dialog was up is never
    // charged for.
    if (user.GetItemBuyStatus(name)) {
      engine::log::info("Purchase of {}: already owned, nothing charged", name);
      unlock();
      if (onBought) onBought();
      return;
    }
    // The catalogue's price wins over the one asked about: asked 300, catalogue 350 and 320 coins
    // left means the purchase is refused.
    int price = window_wallet::CataloguePrice(name).value_or(askedPrice);
    int coins = user.Coins().Value();
    if (coins < price) {
      engine::log::warn("Purchase of {} refused: it costs {} coins, {} are left", name, price, coins);
      return;
    }
    // Coins and the owned flag are updated before the cell, the callback and the shop are told, so
    // whatever they read is already the new state.
    window_wallet::AddCoins(-price);
    user.SetAndSaveItemBuyStatus(name, true);
    unlock();
    if (onBought) onBought();
    if (GuiShop* shop = GuiShop::instance.get()) shop->CheckValueData();
  };
  MessageBox::Show(Sl::Format(Sl::GetValue(questionKey), Text()),
                   MessageBoxConfig().SetCancelButton(true).SetOkAction(std::move(buy)));
}

void ScrollElement::BuyMap() {
  // Too few coins lead straight to the shop without a question; the check is repeated at OK
  // because the balance can change in between.
  if (App::UserData().Coins().Value() < Price) {
    if (GuiShop* shop = GuiShop::instance.get()) shop->SetShop(true);
    return;
  }
  ConfirmPurchase("Do you want to buy this map?", {});
}

void ScrollElement::WatchAds() {
  AdsBridge* ads = AdsBridge::instance.get();
  if (!ads) return;
  engine::Handle<ScrollElement> self(this);
  // Copied, so the level watched for is the one that starts even if the cell has been refilled or
  // destroyed by then. Nothing is stored as owned, so the item stays locked.
  std::string name = Name;
  ads->ShowRewarAds([name] {
    LoadLevel(name);
    window_wallet::LogEvent("Rew_play_map_" + EventName(name));
  });
}

void ScrollElement::PlayMap() {
  if (IsLocked()) return;
  LoadLevel(Name);
  window_wallet::LogEvent("Play_level_" + EventName(Name));
}

void ScrollElement::LoadLevel(const std::string& levelName) {
  // The loader is static and shared by all cells; when one is set it takes over completely and the
  // level choice below is left untouched.
  if (levelLoader_) {
    levelLoader_(levelName);
    return;
  }
  App::CurrentLevelName() = levelName;
  // Drops a custom level chosen earlier, so that only the built-in name remains set when the scene
  // loads.
  App::CustomLevel().reset();
  Loading::Load("Game");
}

// " Level 1.5 " becomes "Level_1_5". A name made only of blanks gives an empty string. Tabs and
// line breaks are trimmed at the ends but kept inside the name.
std::string ScrollElement::EventName(const std::string& name) {
  size_t first = name.find_first_not_of(" \t\r\n");
  size_t last = name.find_last_not_of(" \t\r\n");
  std::string s = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
  for (char& c : s)
    if (c == ' ' || c == '.') c = '_';
  return s;
}
