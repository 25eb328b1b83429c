#pragma once
// The base of everything the catalogues sell: the root component of every level, prop, vehicle
// and doll template.
//
// Template field: "price" (int, coins; 1000 when absent), on the root object's component whose
// "type" is one of kShopElementTypes, e.g.
//   { "name": "Monster", "components": [ { "type": "Vehicle", "price": 2500, ... } ], ... }
// A price below 1 makes the item free: it is owned from the first start of the game.
//
// The catalogues read the price straight from the template's JSON (ReadTemplatePrice), without
// building the template, so every type derived from BaseShopElement must be listed below.
// A derived component that reads fields of its own calls BaseShopElement::load from its load.
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/component.h"

namespace shop_defaults {
constexpr int kPrice = 1000;
}  // namespace shop_defaults

// Component type names of the classes derived from BaseShopElement.
inline constexpr std::array<std::string_view, 4> kShopElementTypes = {"Level", "Prop", "Vehicle", "Doll"};

class BaseShopElement : public engine::Component {
 public:
  int Price() const { return _price; }

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;

  // The price a template's JSON gives its root shop component. A template without such a
  // component, or whose price is not an integer, gives the default (logged with `templateName`).
  static int ReadTemplatePrice(const nlohmann::json& tree, std::string_view templateName);

 protected:
  int _price = shop_defaults::kPrice;
};
