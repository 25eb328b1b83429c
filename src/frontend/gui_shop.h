#pragma once
// The coin and ticket wallet and its HUD: a coin counter, a coin button that opens the coin
// shop, and an event-ticket counter. One wallet lives for the process: it is made with the
// menu's interface and kept across scene changes; a second one destroys itself. It shows only in
// scenes that have a wallet of their own (the menu and the game scene): a scene change hides it
// and the second one of the new scene shows it again.
//
// Setting Coins or Tickets shows the new total (counting to it with a pulse) and saves it at
// once in the user's stored state, with a flush. The value is the new total, not a change; no
// bound is applied. At start the HUD shows the stored totals without counting.
//
// After a coin change, CheckValueData re-checks the affordability of the list the menu shows
// (by GameData::stateScreen): the level list or the selection window, whichever registered
// itself with SetLevelList / SetSelectionWindow. Lists that are gone count as absent.
//
// Template fields: "panelShop", "coinsScreen", "buttonCoin", "coinsText", "ticket",
// "ticketText", "closeShopButton" (paths; the last closes the coin shop panel).
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"

class DynamicText;
namespace ui {
class Button;
}

// A list whose cells show whether the player can afford them.
class WalletList {
 public:
  virtual ~WalletList() = default;
  virtual void CheckAfterCoinChange() = 0;
};

namespace gui_shop_tuning {
constexpr float kCountTime = 1.0f;  // seconds a changed total counts for
}

class GuiShop : public engine::Component {
 public:
  static inline engine::Handle<GuiShop> instance;

  engine::Handle<engine::GameObject> panelShop;
  engine::Handle<engine::GameObject> coinsScreen;
  engine::Handle<ui::Button> buttonCoin;
  engine::Handle<DynamicText> _coinsText;
  engine::Handle<engine::GameObject> ticket;
  engine::Handle<DynamicText> _ticketText;
  engine::Handle<ui::Button> closeShopButton;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  int Coins() const;
  void SetCoins(int value);
  int Tickets() const;
  void SetTickets(int value);
  void SetShop(bool active);
  void SetOnTicket(bool t);
  void CheckValueData();
  // Shows the stored coin and ticket totals at once, without counting (after they were stored
  // directly, e.g. by a restore).
  void ShowStoredTotals();

  // The lists CheckValueData refreshes; each registers itself when it starts.
  static void SetLevelList(engine::Component* list) { levelList_ = list; }
  static void SetSelectionWindow(engine::Component* window) { selectionWindow_ = window; }

 private:
  static inline engine::Handle<engine::Component> levelList_;
  static inline engine::Handle<engine::Component> selectionWindow_;
  int buttonListener_ = 0;
};
