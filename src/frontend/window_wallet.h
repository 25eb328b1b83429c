#pragma once
// Coin moves of the selection windows and the results screen. They go through the wallet
// (GuiShop::SetCoins: counted on the HUD, stored at once) when one lives, else straight to the
// stored total, so a game scene opened without the menu's HUD still pays and charges.
#include <optional>
#include <string_view>

namespace window_wallet {

// a + b, held at the ends of the int range.
int SaturatingAdd(int a, int b);
// a x b, held at the ends of the int range.
int SaturatingMul(int a, int b);

// The stored coins plus `delta` (saturating) becomes the new total.
void AddCoins(int delta);

// The price of an item in the data hub's catalogues (levels, props, vehicles, dolls), found by
// its exact name; nullopt when no catalogue lists it.
std::optional<int> CataloguePrice(std::string_view itemName);

// Sends an analytics event through the services hub when it lives.
void LogEvent(const std::string_view eventName);

}  // namespace window_wallet
