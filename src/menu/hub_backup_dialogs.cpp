#include "menu/hub_backup_dialogs.h"

#include <system_error>

#include "core/backup_manager.h"
#include "core/sl.h"
#include "engine/log.h"
#include "frontend/gui_shop.h"
#include "frontend/message_box.h"

namespace hub_backup_dialogs {

namespace {

// A confirmation with a cancel button whose OK runs `then` once the dialog has closed.
void Confirm(const char* key, void (*then)()) {
  MessageBox::Show(Sl::GetValue(key), MessageBoxConfig().SetCancelButton(true).SetOnHideEndAction([then](bool ok, const std::string&) {
    if (ok) then();
  }));
}

void Save() {
  // Shown from the confirmation's hide end: a dialog asked for while another is up is dropped.
  if (!BackupManager::SaveBackup()) MessageBox::Show(Sl::GetValue("NotEnoughMemoryDialog"));
}

void Load() {
  std::error_code ec;
  if (!std::filesystem::exists(BackupManager::Path(), ec)) {
    MessageBox::Show(Sl::GetValue("MissedBackupExistDialog"));
    return;
  }
  // A damaged backup restores nothing; the manager logs why and the player stays in the menu.
  if (!BackupManager::LoadBackup()) return;
  // The wallet outlives the scene change: it shows the restored coins at once.
  if (GuiShop* wallet = GuiShop::instance.get()) wallet->ShowStoredTotals();
}

}  // namespace

void Open() {
  MessageBox::Show(Sl::GetValue("BackupDialog"), MessageBoxConfig()
                                                     .SetCancelButton(true)
                                                     .SetOkButtonText(Sl::GetValue("Save"))
                                                     .SetCancelButtonText(Sl::GetValue("Load"))
                                                     .SetOnHideEndAction([](bool save, const std::string&) {
                                                       if (save) Confirm("SaveBackupDialog", Save);
                                                       else Confirm("LoadBackupDialog", Load);
                                                     }));
}

}  // namespace hub_backup_dialogs
