#pragma once
// One cell of a list of buyable things: an icon, the item's localised name in upper case, its
// price, a lock, and optional buttons to buy, to play once after a rewarded advert and to play.
// The selection window uses plain cells; the level tile and the custom-level tile derive from it.
//
// The main button reports every click to the cell's owner first (IClickPerformable); when the
// cell is locked and the player has fewer coins than its price, the coin shop then opens.
//
// Locked state: a cell with a price caption or an owned caption ("textCoin", "textSelect") is
// locked exactly while the price caption is shown; otherwise while its lock overlay is shown. A
// locked cell the player can afford shows its price in the affordable colour and a wobbling lock;
// one the player cannot afford keeps the price colour it was made with and a still lock.
//
// Template fields (paths below the template's root; all optional but "image" and "text"):
// "buttonSelect", "textSelect", "textCoin", "image", "text", "lock", "lockImage", "buyPrice",
// "btnBuy", "btnWatch", "btnPlay", "btnWhenLock", "canBuyColor", "levelGift", "countAdsLevel".
//
// Main thread only.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

class IClickPerformable;

namespace scroll_element_tuning {
// The wobble of an affordable lock: one way of the endless ping-pong, the start scale, the
// largest turn (degrees about the view axis).
constexpr float kWobbleSeconds = 0.5f;
constexpr float kWobbleScale = 1.05f;
constexpr float kWobbleDegrees = 2.0f;
}  // namespace scroll_element_tuning

class ScrollElement : public engine::Component {
 public:
  engine::Handle<ui::Button> buttonSelect;
  engine::Handle<engine::GameObject> textSelect;
  engine::Handle<engine::GameObject> textCoin;
  int levelGift = 0;
  engine::Handle<ui::Button> Button;
  engine::Handle<ui::RectTransform> RectTransform;
  std::string Name;
  int Price = 0;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void start() override;
  void onDestroy() override;
  void onEnable() override;

  // Fills the cell. `icon` is a sprite resource name ("Folder/Name"); empty or missing hides
  // the icon. `owner` must be a component (held weakly: a dead owner gets no clicks).
  virtual void Init(IClickPerformable* owner, const std::string& icon, const std::string& name, int price,
                    bool isAvailable, bool isEnoughMoney, int countAds);
  void CheckElement(bool isAvailable, bool isEnoughMoney);
  // Refreshes the face of a derived tile; nothing here.
  virtual void HideAndShow() {}

  bool IsLocked() const;
  void SetIsLocked(bool locked);
  bool IsEnoughMoney() const { return _enoughMoney; }
  void SetIsEnoughMoney(bool enough);
  // The label as shown: the upper-case localised name.
  std::string Text() const;

  IClickPerformable* Owner() const;
  int LevelGift() const { return levelGift; }
  void SetLevelGift(int gift) { levelGift = gift; }
  int CountAdsLevel() const { return countAdsLevel; }
  void SetCountAdsLevel(int count) { countAdsLevel = count; }

  // Level-tile actions. BuyMap asks "Do you want to buy this map?" and buys for coins (see
  // ConfirmPurchase); WatchAds plays the level once after a rewarded advert; PlayMap plays an
  // owned level.
  void BuyMap();
  void WatchAds();
  void PlayMap();

  // The purchase dialog shared by every list: the localised `questionKey` with {0} = the label,
  // OK and cancel. At OK the purchase is checked again, since coins and owned flags may have
  // changed while the dialog was up: the item must still be unowned and its price (the
  // catalogue's, else the cell's) at most the coins. Then the coins drop by the price, the owned
  // flag is stored, the cell unlocks (when it still shows the item), the open list refreshes and
  // `onBought` runs. A failed check logs and changes nothing; an item owned meanwhile runs
  // `onBought` without charging.
  void ConfirmPurchase(const std::string& questionKey, std::function<void()> onBought);

  // What starts a run on a built-in level: the menu installs its own; without one the level is
  // chosen and the game scene loaded behind the loading overlay.
  using LevelLoader = std::function<void(const std::string& levelName)>;
  static void SetLevelLoader(LevelLoader loader) { levelLoader_ = std::move(loader); }
  static void LoadLevel(const std::string& levelName);

  // The analytics form of a name: trimmed, then blanks and dots turned into "_".
  static std::string EventName(const std::string& name);

  // The lock icon wobbles (tests).
  bool LockWobbles() const;

  engine::Handle<ui::Image> _image;
  engine::Handle<ui::Text> _text;
  engine::Handle<engine::GameObject> _lock;
  engine::Handle<ui::Image> _lockImage;
  engine::Handle<ui::Text> _buyPrice;
  engine::Color _canBuyColor{0, 1, 0, 1};
  engine::Handle<ui::Button> btnBuy;
  engine::Handle<ui::Button> btnWatch;
  engine::Handle<ui::Button> btnPlay;
  engine::Handle<ui::Button> btnWhenLock;
  int countAdsLevel = 0;

 protected:
  engine::Handle<engine::Component> _owner;
  engine::Color _originPriceColor{1, 1, 1, 1};
  bool _enoughMoney = false;
  bool _instance = false;

 private:
  void stopLockTweens();
  void wobbleLock();

  int clickListener_ = 0;
  static inline LevelLoader levelLoader_;
};
