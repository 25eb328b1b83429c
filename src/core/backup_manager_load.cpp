// The restore as the main screen calls it. Apart from backup_manager.cpp because it is the one
// piece that reaches the front end: the restore itself links without the scenes.
#include "core/backup_manager.h"
#include "frontend/loading.h"

bool BackupManager::LoadBackup() {
  if (!RestoreBackup()) return false;
  // Start-up lists the saved replays and custom levels again from the restored files; the data
  // hub's one-time set-up does not run again.
  Loading::Load("First");
  return true;
}
