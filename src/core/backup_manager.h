#pragma once
// Backup and restore of the player's whole progress through one file, "Kavrillo.bak", four
// folder levels above the data folder (so it outlives a reinstall that wipes the data folder).
//
// Saving gathers a Backup from the data hub, its UserData and the saved replays' files and
// writes it atomically: a failed save leaves the previous backup whole. Restoring reads and checks
// the whole file with the strict reader first; a missing, unreadable or damaged file restores
// nothing. Then the user state is written through UserData into the store with one flush, the
// files through CustomLevelsManager and ReplayManager, and the first scene is loaded again so
// that its start-up lists the restored files. Values outside the
// record (switches, colours, tickets, spell stocks, level progress, plain counters) are left as
// they are; custom levels and replays on the device stay unless the backup has one of the same
// file name, which replaces it.
//
// Static, main thread only; the file is read and written synchronously.
#include <filesystem>
#include <string_view>

#include "core/backup.h"

class BackupManager {
 public:
  static constexpr std::string_view kFileName = "Kavrillo.bak";

  // The data folder followed by "/../../../../Kavrillo.bak". It follows the data folder, which
  // the program sets once at start (tests move it).
  static std::filesystem::path Path();

  // Writes the backup file; false (logged) when it cannot be gathered, encoded or written.
  // Never throws.
  static bool SaveBackup();
  // RestoreBackup, then the scene "First" through the loading overlay; false when nothing was
  // restored (no file, or one that cannot be read as a backup; both logged). Never throws.
  static bool LoadBackup();

  // The current progress as a record: the four numbers of UserData, the owned flags of every
  // catalogue name but "None" and of "LevelEditor", the custom levels with their records
  // ("Custom" + name), the records of the built-in levels, each saved replay's recording (null,
  // logged, when its file is missing or damaged) and run record, and every statistic.
  static Backup MakeBackup();
  // Writes every piece of the record back: first the user state into the preference store in
  // memory with one flush at the end (false, logged, with the store and the members as they were,
  // when that flush fails), then the custom-level and replay files. A level or a replay that
  // cannot be written (or a replay without its recording) is logged and skipped; a GoalValue that
  // is not a number is not stored (logged once).
  static bool Restore(const Backup& backup);
  // LoadBackup without the scene reload: reads the file and restores it; false, with nothing
  // changed, when there is no file or it cannot be read as a backup. A failure while writing
  // back is logged and also gives false. Never throws.
  static bool RestoreBackup();

 private:
  // The four numbers, the owned flags, the level records and the statistics through UserData.
  static void StoreUserState(const Backup& backup);
};
