/*
 * Helpers for the coin balance, catalogue prices and event logging. Coin arithmetic is clamped to
 * the int range, so a huge reward cannot wrap to a negative balance. The shop and the logging
 * bridge are optional, and both are looked up at each call.
 */
#include "frontend/window_wallet.h"

#include <limits>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/user_data.h"
#include "frontend/gui_shop.h"
#include "services/brevak_bridge.h"

namespace window_wallet {

int SaturatingAdd(int a, int b) {
  // Widened before adding: 2147483647 + 1 is computed as 2147483648 and then clamped to
  // 2147483647.
  long long sum = static_cast<long long>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

int SaturatingMul(int a, int b) {
  long long product = static_cast<long long>(a) * b;
  // For example, 100000 * 100000 is 10000000000 and gives 2147483647.
  if (product > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (product < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(product);
}

void AddCoins(int delta) {
  int total = SaturatingAdd(App::UserData().Coins().Value(), delta);
  // The new total goes either to the open shop or straight to the saved user data, never to both
  // from here. A negative delta lowers it.
  if (GuiShop* shop = GuiShop::instance.get()) shop->SetCoins(total);
  else App::UserData().Coins().SetAndSave(total);
}

std::optional<int> CataloguePrice(std::string_view itemName) {
  struct Catalogue {
    const std::vector<std::string>& names;
    const std::vector<int>& prices;
  };
  const Catalogue catalogues[] = {{App::LevelNames(), App::LevelPrices()},
                                  {App::PropNames(), App::PropPrices()},
                                  {App::VehicleNames(), App::VehiclePrices()},
                                  {App::DollNames(), App::DollPrices()}};
  // Searches levels, props, vehicles, then dolls, and the first match wins, so a name in two
  // catalogues gets the earlier price. With three names and two prices the third name is passed
  // over.
  for (const Catalogue& c : catalogues)
    for (size_t i = 0; i < c.names.size() && i < c.prices.size(); ++i)
      if (c.names[i] == itemName) return c.prices[i];
  return std::nullopt;
}

void LogEvent(const std::string_view eventName) {
  // Without a bridge the event is dropped.
  if (BrevakBridge* hub = BrevakBridge::instance.get()) hub->LogEvent(std::string(eventName));
}

}  // namespace window_wallet
