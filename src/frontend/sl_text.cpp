/*
 * Writes the localized value into the text component, looked up anew on each call.
 */
#include "frontend/sl_text.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "core/sl.h"
#include "ui/text.h"

void SlText::SetValue(const std::string& languageId, const std::string& key) {
  auto* text = gameObject().getComponent<ui::Text>();
  if (!text) {
    // The key holds the object's name, so objects sharing a name share one warning.
    engine::log::warnOnce("sltext-no-text:" + gameObject().name(),
                          fmt::format("{} has a localized text but no text component", gameObject().name()));
    return;
  }
  text->text = Sl::GetValue(languageId, key);
}
