/*
 * Coins saves one total and shows another on the shop's counter; ShowStoredCoins reads the saved
 * total back, so it shows whatever was stored last.
 */
#include "meta/wallet_commit.h"

#include "core/app.h"
#include "core/user_data.h"
#include "frontend/dynamic_text.h"
#include "frontend/gui_shop.h"

namespace wallet_commit {

void Coins(int storedTotal, int shownTotal) {
  App::UserData().Coins().SetAndSave(storedTotal);
  if (GuiShop* shop = GuiShop::instance.get())
    if (DynamicText* counter = shop->_coinsText.get()) counter->SetValue(shownTotal);
}

void ShowStoredCoins() {
  int total = App::UserData().Coins().Value();
  if (GuiShop* shop = GuiShop::instance.get()) shop->SetCoins(total);
}

}  // namespace wallet_commit
