#include "frontend/indicator.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "ui/text.h"

void Indicator::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  std::string p = engine::get<std::string>(f, "text", "");
  if (!p.empty())
    ctx.later([this, &ctx, p] {
      if (auto* g = ctx.resolve(p)) _text = g->getComponent<ui::Text>();
    });
}

void Indicator::awake() { FindText(); }

// A badge that starts inactive has not woken when its first value comes, so the text is looked
// up here as well: else that value would be lost and the badge would show its template's text.
ui::Text* Indicator::FindText() {
  if (!_text) _text = gameObject().getComponentInChildren<ui::Text>(true);
  return _text.get();
}

void Indicator::SetValue(int v) {
  _value = v;
  if (ui::Text* t = FindText()) t->text = std::to_string(v);
  gameObject().setActive(v > 0);
}
