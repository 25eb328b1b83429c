/*
 * Clones the row template once per entry of AllStatisticsNames, then puts the localised name in
 * the clone's own text and the count in its first child's text. load resolves the template handle
 * that start reads, so without a resolved template start logs once and makes no rows.
 */
#include "menu/statistics_screen.h"

#include <nlohmann/json.hpp>

#include "core/app.h"
#include "core/sl.h"
#include "core/statistics_name.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/template_refs.h"
#include "ui/clone.h"
#include "ui/text.h"

void StatisticsScreen::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  BaseMenuScreen::load(f, ctx);
  std::string item = engine::get<std::string>(f, "statItem", "");
  ctx.later([=, this, &ctx] { engine::refs::Into(ctx, "Statistics screen", item, _statItem, &gameObject()); });
}

void StatisticsScreen::start() {
  ui::Text* item = _statItem.get();
  if (!item) {
    engine::log::warnOnce("statistics-no-row", "Statistics screen: no row template; no statistics shown");
    return;
  }
  engine::GameObject& source = item->gameObject();
  const UserData& user = App::UserData();
  for (StatisticsName name : AllStatisticsNames) {
    engine::GameObject* row = ui::cloneObject(engine(), source, source.parent());
    ui::Text* label = row ? row->getComponent<ui::Text>() : nullptr;
    // A clone without a text is skipped before it is activated, so Rows() can be shorter than the
    // enum and its indices can shift.
    if (!label) continue;
    row->setActive(true);
    label->text = Sl::GetValue(std::string(ToString(name)));
    if (engine::GameObject* first = row->child(0))
      if (ui::Text* value = first->getComponent<ui::Text>()) value->text = std::to_string(user.GetStatistics(name));
    rows_.emplace_back(label);
  }
}
