/*
 * Fills a container with one button per catalogue level when the component starts, and turns a
 * click into a run. load keeps the button's object tree as JSON, and start instantiates it once
 * per name, taking captions and press state from the user's purchases.
 */
#include "screens/game_level_list.h"

#include "core/app.h"
#include "core/game_data.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "screens/scroll_element.h"
#include "core/sl.h"
#include "frontend/game_hud.h"
#include "engine/template_refs.h"
#include "ui/button.h"
#include "ui/text.h"

void GameLevelList::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::Component::load(fields, ctx);
  engine::refs::ResolveObject(fields, "content", ctx, _content);
  if (fields.is_object() && fields.contains("button")) _button = fields["button"];
}

void GameLevelList::start() {
  engine::GameObject* content = _content.get();
  if (!content || !_button.is_object()) {
    engine::log::warn("The level list has no place or no button to fill; it stays empty");
    return;
  }
  const auto& names = App::LevelNames();
  const auto& prices = App::LevelPrices();
  UserData& user = App::UserData();
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    engine::GameObject* g = engine().instantiateJson(_button, content, name);
    if (!g) continue;
    bool owned = user.GetItemBuyStatus(name);
    // Names and prices are matched by index; a level beyond the end of the price list shows 0.
    int price = i < prices.size() ? prices[i] : 0;
    if (auto* text = g->getComponentInChildren<ui::Text>(true))
      text->setText(owned ? Sl::GetValue(name) : Sl::GetValue(name) + "\n" + std::to_string(price));
    auto* button = g->getComponent<ui::Button>();
    // An instance without a Button keeps its caption but cannot start anything.
    if (!button) continue;
    button->setInteractable(owned);
    // The name is copied into the listener, which outlives this loop.
    button->onClick.add([name] { Play(name); });
  }
}

void GameLevelList::Play(const std::string& levelName) {
  GameData::mode = GameMode::Normal;
  game_hud::LogPlayEvent("Play_level_", levelName);
  ScrollElement::LoadLevel(levelName);
}
