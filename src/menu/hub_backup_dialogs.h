#pragma once
// The hub's backup dialogs: "BackupDialog" offers Save and Load. Save asks "SaveBackupDialog" and
// writes the backup; a write that fails shows "NotEnoughMemoryDialog". Load asks
// "LoadBackupDialog" and restores the backup, which starts the game again from its first scene;
// without a backup file "MissedBackupExistDialog" says so, and a damaged file restores nothing
// (logged, no dialog). Each answer is taken when its dialog has closed, so the next dialog of the
// chain can open.
namespace hub_backup_dialogs {

void Open();

}  // namespace hub_backup_dialogs
