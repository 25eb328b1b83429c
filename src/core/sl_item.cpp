/*
 * Registers the item with Sl on awake, even when it is disabled or no language is current, and
 * removes it again on destruction.
 */
#include "core/sl_item.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/templates.h"
#include "core/sl.h"

void SlItem::load(const nlohmann::json& f, engine::LoadContext&) {
  engine::read(f, "key", _key);
  engine::read(f, "autoSetKeyValue", _autoSetKeyValue);
}

void SlItem::awake() {
  if (enabled() && _autoSetKeyValue)
    if (SlLanguage* l = Sl::CurrentLanguage()) SetValue(l->Id, _key);
  Sl::AddItem(this);
}

void SlItem::onDestroy() { Sl::RemoveItem(this); }
