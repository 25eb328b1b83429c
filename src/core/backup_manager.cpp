#include "core/backup_manager.h"

#include <cmath>
#include <exception>
#include <system_error>

#include "core/app.h"
#include "core/backup_codec.h"
#include "core/user_data.h"
#include "records/custom_level.h"
#include "records/custom_levels_manager.h"
#include "engine/log.h"
#include "core/loading.h"
#include "io/atomic_file.h"
#include "io/data_folder.h"
#include "prefs/process_store.h"
#include "records/replay.h"
#include "records/replay_manager.h"

namespace {

namespace backup_names {
// Catalogue entries named exactly this stand for "nothing chosen" and own no flag.
constexpr std::string_view kNoItem = "None";
// The level editor is bought like an item but is in no catalogue.
constexpr std::string_view kLevelEditor = "LevelEditor";
// Prefix of a custom level's record name.
constexpr std::string_view kCustomLevelRecord = "Custom";
}  // namespace backup_names

// The recording of a saved replay, or null when its file is missing or cannot be read, so one
// bad replay never stops the backup.
std::shared_ptr<Replay> recordingOf(const std::string& name) {
  try {
    std::shared_ptr<Replay> replay = ReplayManager::LoadReplay(name);
    if (!replay) engine::log::warn("Backup: saved replay {} has no readable recording; only its run record is kept", name);
    return replay;
  } catch (const std::exception& e) {
    engine::log::error("Backup: saved replay {} cannot be read ({}); only its run record is kept", name, e.what());
    return nullptr;
  }
}

}  // namespace

std::filesystem::path BackupManager::Path() {
  return io::dataFolder() / ".." / ".." / ".." / ".." / std::string(kFileName);
}

Backup BackupManager::MakeBackup() {
  UserData& user = App::UserData();
  Backup backup(user.Coins().Value(), user.GoalIndex().Value(), user.GoalValue().Value(), user.PlayedTime().Value());

  for (const std::vector<std::string>* names : {&App::PropNames(), &App::DollNames(), &App::LevelNames(), &App::VehicleNames()})
    for (const std::string& name : *names)
      if (name != backup_names::kNoItem) InsertOrAssign(backup.ItemBuyStatus(), name, user.GetItemBuyStatus(name));
  InsertOrAssign(backup.ItemBuyStatus(), std::string(backup_names::kLevelEditor),
                 user.GetItemBuyStatus(backup_names::kLevelEditor));

  for (const std::shared_ptr<CustomLevel>& level : App::CustomLevels())
    if (level) backup.Customlevels().push_back(level);
  for (const std::shared_ptr<CustomLevel>& level : backup.Customlevels()) {
    std::string key = std::string(backup_names::kCustomLevelRecord) + level->Name;
    int32_t record = user.GetLevelRecord(key);
    InsertOrAssign(backup.LevelsRecords(), std::move(key), record);
  }
  for (const std::string& name : App::LevelNames()) InsertOrAssign(backup.LevelsRecords(), name, user.GetLevelRecord(name));

  for (const auto& [name, data] : App::ReplaysData()) {
    InsertOrAssign(backup.Replays(), name, recordingOf(name));
    InsertOrAssign(backup.ReplaysData(), name, data);
  }

  for (StatisticsName statistic : AllStatisticsNames) backup.Statistics()[statistic] = user.GetStatistics(statistic);
  return backup;
}

bool BackupManager::SaveBackup() {
  try {
    const std::filesystem::path path = Path();
    Backup backup = MakeBackup();
    std::string error;
    std::optional<std::string> bytes = BackupCodec::Encode(backup, &error);
    if (!bytes) {
      engine::log::error("Cannot save the backup: {}", error);
      return false;
    }
    // The writer logs its own failures; the previous backup then stays whole.
    if (!io::writeFileAtomic(path, *bytes)) return false;
    engine::log::info("SAVE BACKUP {} ({} bytes)", path.lexically_normal().string(), bytes->size());
    return true;
  } catch (const std::exception& e) {
    engine::log::error("Cannot save the backup: {}", e.what());
  } catch (...) {
    engine::log::error("Cannot save the backup: an unknown failure");
  }
  return false;
}

void BackupManager::StoreUserState(const Backup& backup) {
  UserData& user = App::UserData();
  user.Coins().SetAndSave(backup.Coins());
  user.GoalIndex().SetAndSave(backup.GoalIndex());
  if (std::isnan(backup.GoalValue())) {
    if (engine::log::firstTime("backup-goal-value-nan"))
      engine::log::warn("The backup's goal value is not a number; the current one is kept");
  } else {
    user.GoalValue().SetAndSave(backup.GoalValue());
  }
  user.PlayedTime().SetAndSave(backup.PlayedTime());
  for (const auto& [name, owned] : backup.ItemBuyStatus()) user.SetAndSaveItemBuyStatus(name, owned);
  for (const auto& [name, record] : backup.LevelsRecords()) user.SetAndSaveLevelRecord(name, record);
  for (const auto& [statistic, value] : backup.Statistics()) user.SetStatistics(statistic, value);
}

bool BackupManager::Restore(const Backup& backup) {
  UserData& user = App::UserData();
  // The members read the store again when the batch is put back.
  auto revertMembers = [&user] {
    user.Coins().Revert();
    user.GoalIndex().Revert();
    user.GoalValue().Revert();
    user.PlayedTime().Revert();
  };
  bool stored = false;
  {
    // Every entry goes into the store in memory and the file is written once, at the end: all
    // of it or, when that write fails, none of it.
    prefs::Store::Batch batch(prefs::store());
    try {
      StoreUserState(backup);
      stored = batch.commit();
    } catch (...) {
      revertMembers();
      throw;
    }
  }
  if (!stored) {
    revertMembers();
    engine::log::error("The backup cannot be restored: the preferences cannot be written; nothing is changed");
    return false;
  }

  // The files follow the stored state. The writers clean the names and log their own failures;
  // the restore goes on with the next.
  for (const std::shared_ptr<CustomLevel>& level : backup.Customlevels()) CustomLevelsManager::SaveLevel(level.get());
  for (const auto& [name, data] : backup.ReplaysData()) {
    const std::shared_ptr<Replay>* replay = backup.Replays().find(name);
    ReplayManager::SaveReplay(name, replay ? replay->get() : nullptr, &data);
  }
  return true;
}

bool BackupManager::RestoreBackup() {
  try {
    const std::filesystem::path path = Path();
    const std::string shown = path.lexically_normal().string();
    io::ReadResult read = io::readFileChecked(path, io::tuning::kDefaultReadCap);
    if (read.error == io::ReadError::Missing) {
      engine::log::info("No backup at {}", shown);
      return false;
    }
    if (!read.bytes) {
      engine::log::error("Cannot read the backup {} ({}); nothing is restored", shown, read.reason);
      return false;
    }
    std::string error;
    std::shared_ptr<Backup> backup = BackupCodec::Decode(*read.bytes, &error);
    if (!backup) {
      engine::log::error("The backup {} is damaged ({}); nothing is restored", shown, error);
      return false;
    }
    if (!Restore(*backup)) return false;
    engine::log::info("LOAD BACKUP {}", shown);
    return true;
  } catch (const std::exception& e) {
    engine::log::error("Restoring the backup failed: {}", e.what());
  } catch (...) {
    engine::log::error("Restoring the backup failed: an unknown failure");
  }
  return false;
}

bool BackupManager::LoadBackup() {
  if (!RestoreBackup()) return false;
  // Start-up lists the saved replays and custom levels again from the restored files; the data
  // hub's one-time set-up does not run again.
  Loading::Load("First");
  return true;
}
