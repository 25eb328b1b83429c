#include "core/base_shop_element.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/log.h"

namespace {
constexpr std::string_view kPriceField = "price";
}  // namespace

void BaseShopElement::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::Component::load(fields, ctx);
  engine::read(fields, kPriceField, _price);
}

int BaseShopElement::ReadTemplatePrice(const nlohmann::json& tree, std::string_view templateName) {
  if (tree.is_object()) {
    auto components = tree.find("components");
    if (components != tree.end() && components->is_array()) {
      for (const auto& c : *components) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
        const std::string& type = c["type"].get_ref<const std::string&>();
        if (std::find(kShopElementTypes.begin(), kShopElementTypes.end(), type) == kShopElementTypes.end()) continue;
        auto price = c.find(kPriceField);
        if (price == c.end()) return shop_defaults::kPrice;
        int value = shop_defaults::kPrice;
        if (engine::readValue(*price, value)) return value;
        engine::log::warn("Template {}: the price is not a whole number; {} is used", templateName, shop_defaults::kPrice);
        return shop_defaults::kPrice;
      }
    }
  }
  engine::log::warn("Template {} has no shop component on its root; it is listed at {}", templateName,
                    shop_defaults::kPrice);
  return shop_defaults::kPrice;
}
