/*
 * Asks for a level name in a message box and goes back and forth between the question and an error
 * dialog until a free name is typed or the user cancels.
 */
#include "editor/level_name_dialog.h"

#include "records/custom_levels_manager.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "frontend/message_box.h"
#include "core/sl.h"

void AskLevelName(engine::Component& guard, const std::string& key, std::function<void(const std::string&)> onName) {
  engine::Handle<engine::Component> alive(&guard);
  // However the error dialog was closed, the question returns with the same key and callback.
  auto again = [alive, key, onName](bool, const std::string&) {
    if (engine::Component* g = alive.get()) AskLevelName(*g, key, onName);
  };
  MessageBox::Show(Sl::GetValue(key),
                   MessageBoxConfig().SetCancelButton(true).SetInputField(true).SetOnHideEndAction(
                       [alive, again, onName](bool ok, const std::string& typed) {
                         // Cancel is tested before the text, or cancelling with an empty field
                         // would open the empty-name dialog. The guard may have died while the box
                         // was open.
                         if (!ok || !alive) return;
                         if (typed.empty())
                           MessageBox::Show(Sl::GetValue("LevelEmptyDialog"), MessageBoxConfig().SetOnHideEndAction(again));
                         else if (CustomLevelsManager::CheckLevelExist(typed))
                           MessageBox::Show(Sl::Format(Sl::GetValue("LevelExistsDialog"), typed),
                                            MessageBoxConfig().SetOnHideEndAction(again));
                         else
                           onName(typed);
                       }));
}
