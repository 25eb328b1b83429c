// Saving the progress to the backup file and restoring it: what comes back, what stays, and
// that failed saves and damaged files cost nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "backup_fixture.h"
#include "backup_samples.h"
#include "core/backup_codec.h"
#include "core/backup_manager.h"
#include "core/user_data.h"
#include "prefs/process_store.h"
#include "records/custom_levels_manager.h"
#include "records/replay_data_codec.h"
#include "records/replay_manager.h"

namespace backup_test {
namespace {

using engine::log::Capture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::readText;
using testing_support::writeText;

// Each test builds on the temp home of the base fixture. startWithCatalogues has to run first,
// because makeProgress works on the running hub. makeProgress then fills the hub and the files
// together, removeDataFiles stands in for a device that has none of them, and backupOnDisk decodes
// the written file so a test can look inside it without restoring.
class BackupManagerTest : public BackupHubTest {
 protected:
  // Progress worth keeping: numbers, flags, records, statistics, a custom level and two saved
  // replays, in the files and in the hub as start-up would list them.
  void makeProgress() {
    UserData& u = App::UserData();
    u.Coins().SetAndSave(4321);
    u.GoalIndex().SetAndSave(7);
    u.GoalValue().SetAndSave(12.5f);
    u.PlayedTime().SetAndSave(3600);
    u.SetAndSaveItemBuyStatus("Canyon", true);
    u.SetAndSaveItemBuyStatus("Buggy", true);
    u.SetAndSaveItemBuyStatus("LevelEditor", true);
    u.SetAndSaveLevelRecord("Canyon", 900);
    // The record's key is "Custom" directly followed by the name of the level saved below, so this
    // entry belongs to "My Ramp" and travels among the level records, not in the level file.
    u.SetAndSaveLevelRecord("CustomMy Ramp", 1500);
    u.SetStatistics(StatisticsName::BestScore, 9000);
    u.SetStatistics(StatisticsName::FlipsCount, 12);

    auto ramp = backup_samples::level("My Ramp", 1);
    ASSERT_TRUE(CustomLevelsManager::SaveLevel(ramp.get()));
    // Saving writes the file only as far as this helper relies on it; the hub's list is filled by
    // hand so that list and folder agree.
    App::CustomLevels().push_back(ramp);
    // The two replays differ in every part a mix-up could touch: "Best run" has curve keys 5, 6,
    // 7, a level copy, score 700 and spawned ids, while "Crash" has keys -3, -2, -1, no level,
    // score 300 and no ids.
    saveReplay("Best run", *backup_samples::replay(5, ramp.get()), backup_samples::runRecord(100, 700, true));
    saveReplay("Crash", *backup_samples::replay(-3), backup_samples::runRecord(50, 300, false));
  }
  static void saveReplay(const std::string& name, const Replay& replay, const DismountData& data) {
    // ASSERT_TRUE returns from this helper only, before the hub is told of the replay, so a failed
    // save adds no list entry for it. It also requires the function to return void.
    ASSERT_TRUE(ReplayManager::SaveReplay(name, &replay, &data));
    App::AddReplayData(name, data);
  }
  void removeDataFiles() {
    // filesIn returns a finished list of names, so nothing is deleted while a folder is being
    // iterated. The folders themselves stay, and one that does not exist simply gives no names.
    for (const std::filesystem::path& folder : {dataFolder(), levelsFolder()})
      for (const std::string& name : filesIn(folder)) std::filesystem::remove(folder / name);
  }
  // Returns a value, so it can only use EXPECT, and the test goes on after a failed decode. The
  // result may then be null, which is why callers assert it before use.
  std::shared_ptr<Backup> backupOnDisk() {
    std::string error;
    auto backup = BackupCodec::Decode(readText(backupFile()), &error);
    EXPECT_TRUE(backup) << error;
    return backup;
  }
};

TEST_F(BackupManagerTest, ARestoreBringsBackWhatWasSavedAndLeavesTheRestAsItIs) {
  startWithCatalogues();
  makeProgress();
  ASSERT_TRUE(BackupManager::SaveBackup());
  ASSERT_TRUE(std::filesystem::is_regular_file(backupFile())) << "four folders above the data folder";

  // The device moves on: numbers, flags, records and statistics change, files go and come.
  UserData& u = App::UserData();
  // Every value changed from here on was saved as something else, so one the restore forgets is
  // visible: coins go from 4321 to 5, the goal index from 7 to 0.
  u.Coins().SetAndSave(5);
  u.GoalIndex().SetAndSave(0);
  u.GoalValue().SetAndSave(0);
  u.PlayedTime().SetAndSave(1);
  u.SetAndSaveItemBuyStatus("Canyon", false);
  u.SetAndSaveItemBuyStatus("LevelEditor", false);
  // Wirior was not owned when the backup was made, so the backup holds false for it and the
  // restore must take this purchase away again.
  u.SetAndSaveItemBuyStatus("Wirior", true);
  u.SetAndSaveLevelRecord("Canyon", 10);
  // Yard had no record at backup time. Its restored record is 0, which must win over the higher 77
  // set here: a restore replaces records and does not keep the better one.
  u.SetAndSaveLevelRecord("Yard", 77);
  u.SetStatistics(StatisticsName::BestScore, 1);
  u.SetStatistics(StatisticsName::StartsCount, 3);
  ReplayManager::DeleteReplay("Best run");
  CustomLevelsManager::DeleteLevel("My Ramp");
  // The first curve key of this replay is 100 against -3 in the backed-up "Crash", so that single
  // key later tells which of the two files is on disk.
  auto other = backup_samples::replay(100);
  auto otherRecord = backup_samples::runRecord(60, 1, false);
  ASSERT_TRUE(ReplayManager::SaveReplay("Crash", other.get(), &otherRecord));
  ASSERT_TRUE(ReplayManager::SaveReplay("Local only", other.get(), &otherRecord));
  // Item position 4 sets this level apart from "My Ramp", which was made with 1. The backup knows
  // nothing of it, so it must survive the restore.
  ASSERT_TRUE(CustomLevelsManager::SaveLevel(backup_samples::level("Mine too", 4).get()));
  // Values the backup does not hold.
  u.Sound().SetAndSave(false);
  u.Ticket().SetAndSave(9);
  u.SetAndSaveLevelProgress("Canyon", 3);

  Capture log;
  ASSERT_TRUE(BackupManager::RestoreBackup());
  EXPECT_TRUE(log.contains("LOAD BACKUP"));

  // The members hold the restored values at once, and the store holds them for the next start.
  for (bool afterRestart : {false, true}) {
    // The first pass reads the running hub and the second reads what a new start loads. A restore
    // that updated only the members would pass the first and fail the second.
    SCOPED_TRACE(afterRestart ? "after a restart" : "in memory");
    if (afterRestart) {
      restart();
      App::Init();
    }
    // Fetched anew in each pass, so that the second pass looks at the data of the restarted hub.
    UserData& user = App::UserData();
    EXPECT_EQ(user.Coins().Value(), 4321);
    EXPECT_EQ(user.GoalIndex().Value(), 7);
    // 12.5 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(user.GoalValue().Value(), 12.5f);
    EXPECT_EQ(user.PlayedTime().Value(), 3600);
    EXPECT_TRUE(user.GetItemBuyStatus("Canyon"));
    EXPECT_TRUE(user.GetItemBuyStatus("Buggy"));
    EXPECT_TRUE(user.GetItemBuyStatus("LevelEditor"));
    EXPECT_FALSE(user.GetItemBuyStatus("Wirior")) << "a flag that was false makes the item unowned again";
    EXPECT_EQ(user.GetLevelRecord("Canyon"), 900);
    EXPECT_EQ(user.GetLevelRecord("Yard"), 0);
    EXPECT_EQ(user.GetLevelRecord("CustomMy Ramp"), 1500);
    EXPECT_EQ(user.GetStatistics(StatisticsName::BestScore), 9000);
    EXPECT_EQ(user.GetStatistics(StatisticsName::FlipsCount), 12);
    // The 3 starts counted after the backup are gone, because a statistic that was 0 is restored
    // as 0 and not left out.
    EXPECT_EQ(user.GetStatistics(StatisticsName::StartsCount), 0);
    EXPECT_FALSE(user.Sound().Value());
    EXPECT_EQ(user.Ticket().Value(), 9);
    EXPECT_EQ(user.GetLevelProgess("Canyon"), 3);
  }

  // The backup's files are back, replacing those of the same name; the device's others stay.
  EXPECT_THAT(filesIn(dataFolder()), ElementsAre("Best run.add", "Best run.rpl", "Crash.add", "Crash.rpl",
                                                 "Local only.add", "Local only.rpl"));
  EXPECT_THAT(filesIn(levelsFolder()), ElementsAre("Mine too.lvl", "My Ramp.lvl"));
  auto crash = ReplayManager::LoadReplay("Crash");
  ASSERT_TRUE(crash);
  // A value of 100 here would mean the device's own "Crash" had been kept.
  EXPECT_EQ(crash->Curves.at(0)->Keys.at(0).Value, -3);
  auto best = ReplayManager::LoadReplay("Best run");
  ASSERT_TRUE(best && best->CustomLevel);
  EXPECT_EQ(best->CustomLevel->Name, "My Ramp");
  auto bestRecord = ReplayManager::LoadReplayAdditionalData("Best run");
  ASSERT_TRUE(bestRecord);
  EXPECT_EQ(bestRecord->Score, 700);
  EXPECT_EQ(bestRecord->Time, backup_samples::at(100));
  // The empty second list has to come back as well; dropping it would change the number of lists
  // from two to one.
  EXPECT_EQ(bestRecord->SpawnedIds, (std::vector<std::vector<int32_t>>{{3, 1}, {}}));
  auto levels = CustomLevelsManager::LoadLevels();
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[1]->Name, "My Ramp");
  // The restored level is the second one loaded, and its X of 1, not 4, shows that the content
  // belongs to the name.
  EXPECT_EQ(levels[1]->LevelItemsInfo.at(0)->Position.X, 1);
}

TEST_F(BackupManagerTest, LoadBackupRestoresAndThenStartsTheFirstSceneAgain) {
  startWithCatalogues();
  int firstBuilt = 0;
  // Counts how often the scene is built, so the test can tell no start, one start and a repeated
  // start apart.
  engine().registerScene("First", [&](engine::Engine&) { ++firstBuilt; });
  EXPECT_FALSE(BackupManager::LoadBackup()) << "no backup yet";
  // A failed load must not touch the scene. The frames give a scene change that was wrongly
  // requested the chance to show itself.
  frames(2);
  EXPECT_EQ(firstBuilt, 0);

  App::UserData().Coins().SetAndSave(300);
  ASSERT_TRUE(BackupManager::SaveBackup());
  App::UserData().Coins().SetAndSave(1);
  EXPECT_TRUE(BackupManager::LoadBackup());
  // Checked before any further frame runs, so the new scene can already rely on the restored
  // values when it is built.
  EXPECT_EQ(App::UserData().Coins().Value(), 300) << "restored before the scene changes";
  // The scene changes while frames run, not inside LoadBackup. Sixty frames leave ample room for a
  // second build too, which the exact count of 1 rules out.
  frames(60);
  EXPECT_EQ(firstBuilt, 1);
  EXPECT_EQ(engine().activeSceneName(), "First");
}

TEST_F(BackupManagerTest, OwnedFlagsCoverEveryCatalogueNameButNoneOnceEach) {
  // "Saw" is both a prop and a doll: recorded once, where it first comes.
  addShopItem("DollsRuvo", "Saw", "Doll", 150);
  // The extra doll is added before this call because the call starts the engine and initialises
  // the hub over the catalogues.
  startWithCatalogues();
  App::UserData().SetAndSaveItemBuyStatus("Saw", true);
  // Owning "NoneSaw" shows that only the exact name "None" is left out; a test for names
  // containing it would lose this flag.
  App::UserData().SetAndSaveItemBuyStatus("NoneSaw", true);

  Backup backup = BackupManager::MakeBackup();
  std::vector<std::string> names;
  // The order of the entries is part of the check. Saw (200) precedes NoneSaw (250) among the
  // props; the doll Saw (150) would belong between Stick (100) and Wirior (7000), but its name is
  // already recorded.
  for (const auto& [name, owned] : backup.ItemBuyStatus()) names.push_back(name);
  // Props, dolls, levels, vehicles, each cheapest first; then the level editor.
  EXPECT_THAT(names, ElementsAre("Saw", "NoneSaw", "Stick", "Wirior", "Yard", "Canyon", "Buggy", "LevelEditor"));
  EXPECT_TRUE(backup.ItemBuyStatus().at("NoneSaw"));
  // An item that is not owned is still listed, with false. Without that entry a restore could not
  // take back a later purchase.
  EXPECT_FALSE(backup.ItemBuyStatus().at("Buggy"));
  // Every statistic, in enum order.
  ASSERT_EQ(backup.Statistics().size(), AllStatisticsNames.size());
  EXPECT_EQ(backup.Statistics().begin()->first, StatisticsName::StartsCount);
}

TEST_F(BackupManagerTest, WithoutLevelsOrReplaysTheBackupRestoresNoFiles) {
  startWithCatalogues();
  App::UserData().Coins().SetAndSave(250);
  ASSERT_TRUE(BackupManager::SaveBackup());
  auto backup = backupOnDisk();
  ASSERT_TRUE(backup);
  EXPECT_TRUE(backup->Customlevels().empty());
  EXPECT_TRUE(backup->Replays().empty());
  EXPECT_TRUE(backup->ReplaysData().empty());
  // Yard and Canyon are counted although neither has been played, so an unplayed level still has
  // an entry.
  EXPECT_THAT(backup->LevelsRecords().size(), 2u) << "the built-in levels' records";

  App::UserData().Coins().SetAndSave(1);
  ASSERT_TRUE(BackupManager::RestoreBackup());
  EXPECT_EQ(App::UserData().Coins().Value(), 250);
  EXPECT_THAT(filesIn(dataFolder()), IsEmpty());
  EXPECT_THAT(filesIn(levelsFolder()), IsEmpty());
}

TEST_F(BackupManagerTest, AReplayThatCannotBeReadIsBackedUpWithoutItsRecording) {
  startWithCatalogues();
  makeProgress();
  // Only the recording is spoilt. The run record in "Crash.add" stays readable, which is why the
  // backup can still carry its score.
  writeText(dataFolder() / "Crash.rpl", "not a replay");
  Capture log;
  ASSERT_TRUE(BackupManager::SaveBackup());
  EXPECT_TRUE(log.contains("saved replay Crash has no readable recording"));
  auto backup = backupOnDisk();
  ASSERT_TRUE(backup);
  // The entry exists but holds a null replay, since at would throw for a missing name. Code that
  // walks the replays has to expect null.
  EXPECT_FALSE(backup->Replays().at("Crash"));
  EXPECT_EQ(backup->ReplaysData().at("Crash").Score, 300);
  EXPECT_TRUE(backup->Replays().at("Best run"));

  // Restored elsewhere: the replay without its recording is logged and skipped, the rest come.
  removeDataFiles();
  // Drops the messages of the save, so the one checked next can only come from the restore.
  log.clear();
  ASSERT_TRUE(BackupManager::RestoreBackup());
  EXPECT_TRUE(log.contains("Cannot save replay Crash"));
  // "Crash.add" is absent as well: without a recording neither of the replay's files is written,
  // although the backup holds its run record.
  EXPECT_THAT(filesIn(dataFolder()), ElementsAre("Best run.add", "Best run.rpl"));
  EXPECT_THAT(filesIn(levelsFolder()), ElementsAre("My Ramp.lvl"));
}

TEST_F(BackupManagerTest, AFailedSaveKeepsThePreviousBackupAndALaterSaveReplacesIt) {
  startWithCatalogues();
  makeProgress();
  ASSERT_TRUE(BackupManager::SaveBackup());
  // Keeps the exact bytes, so that even a partial overwrite by the failed save would be noticed.
  const std::string first = readText(backupFile());

  App::UserData().Coins().SetAndSave(999);
  io::setFailBeforeRenameForTests(true);  // the process "dies" before the new file takes over
  EXPECT_FALSE(BackupManager::SaveBackup());
  io::setFailBeforeRenameForTests(false);
  EXPECT_EQ(readText(backupFile()), first);
  // Coins were 999 when the save failed, so 4321 proves that the older backup is still complete
  // and usable.
  ASSERT_TRUE(BackupManager::RestoreBackup());
  EXPECT_EQ(App::UserData().Coins().Value(), 4321);

  App::UserData().Coins().SetAndSave(777);
  ASSERT_TRUE(BackupManager::SaveBackup());
  App::UserData().Coins().SetAndSave(1);
  ASSERT_TRUE(BackupManager::RestoreBackup());
  EXPECT_EQ(App::UserData().Coins().Value(), 777);
}

TEST_F(BackupManagerTest, ABackupThatCannotBeWrittenReportsFalse) {
  startWithCatalogues();
  // A regular file cannot take the place of a directory, so the write fails without any injected
  // error.
  std::filesystem::create_directories(backupFile());  // a folder stands where the file goes
  Capture log;
  EXPECT_FALSE(BackupManager::SaveBackup());
  EXPECT_GE(log.count(engine::log::Level::Error), 1);
  EXPECT_TRUE(std::filesystem::is_directory(backupFile()));
}

TEST_F(BackupManagerTest, AMissingOrDamagedBackupRestoresNothing) {
  startWithCatalogues();
  makeProgress();
  ASSERT_TRUE(BackupManager::SaveBackup());
  const std::string good = readText(backupFile());
  // A correctly encoded stream of another kind, so the decoder must reject it for what it contains
  // and not merely for being damaged.
  const std::string replayStream = ReplayDataCodec::EncodeReplay(*backup_samples::replay(1)).value();

  struct Case {
    const char* what;
    std::optional<std::string> content;  // nullopt: no file at all
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"no file", std::nullopt, "No backup at"},
      {"an empty file", std::string(), "nothing is restored"},
      {"cut in half", good.substr(0, good.size() / 2), "nothing is restored"},
      {"one byte short", good.substr(0, good.size() - 1), "nothing is restored"},
      {"bytes after the end", good + "x", "nothing is restored"},
      {"a replay instead", replayStream, "nothing is restored"},
      {"not a stream", std::string("Kavrillo"), "nothing is restored"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with coins at 5, where the good backup holds 4321, and with empty folders.
    // Whatever part of a damaged file got restored would therefore show.
    App::UserData().Coins().SetAndSave(5);
    removeDataFiles();
    // Removes what the previous case left. With no content given nothing is written afterwards,
    // which makes the "no file" case.
    std::filesystem::remove(backupFile());
    if (c.content) writeText(backupFile(), *c.content);
    Capture log;
    EXPECT_FALSE(BackupManager::RestoreBackup());
    EXPECT_TRUE(log.contains(c.logged));
    EXPECT_EQ(App::UserData().Coins().Value(), 5);
    EXPECT_EQ(App::UserData().Coins().GetFromFile(), 5);
    EXPECT_THAT(filesIn(dataFolder()), IsEmpty());
    EXPECT_THAT(filesIn(levelsFolder()), IsEmpty());
  }
  // A folder where the file should be is not a backup either.
  std::filesystem::remove(backupFile());
  std::filesystem::create_directories(backupFile());
  EXPECT_FALSE(BackupManager::RestoreBackup());
  EXPECT_EQ(App::UserData().Coins().Value(), 5);
}

TEST_F(BackupManagerTest, AGoalValueThatIsNotANumberIsNotRestored) {
  startWithCatalogues();
  App::UserData().GoalValue().SetAndSave(2.5f);
  // The file is encoded and written directly, so the NaN reaches the restore without having to
  // pass through the hub first.
  ASSERT_TRUE(io::writeFileAtomic(backupFile(), BackupCodec::Encode(Backup(50, 3, std::nanf(""), 10)).value()));
  Capture log;
  // Restores twice, since one run could not show that the warning is held back the second time.
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(BackupManager::RestoreBackup());
  EXPECT_EQ(App::UserData().GoalValue().Value(), 2.5f);
  EXPECT_EQ(App::UserData().Coins().Value(), 50) << "the other values are restored";
  EXPECT_EQ(App::UserData().GoalIndex().Value(), 3);
  EXPECT_EQ(log.countContaining("goal value is not a number"), 1) << "logged once";
}

// A large restore puts every entry into the store in memory and writes the file once.
TEST_F(BackupManagerTest, ARestoreOfThousandsOfEntriesWritesThePreferencesOnce) {
  startWithCatalogues();
  constexpr int kEntries = 2000;
  Backup backup(1234, 5, 6.5f, 7);
  // Even numbers are owned and odd ones are not, and each record equals its index, so entries 1998
  // and 1999 checked below have known, differing values.
  for (int i = 0; i < kEntries; ++i) {
    InsertOrAssign(backup.ItemBuyStatus(), "Item " + std::to_string(i), i % 2 == 0);
    InsertOrAssign(backup.LevelsRecords(), "Level " + std::to_string(i), i);
  }
  for (StatisticsName statistic : AllStatisticsNames) backup.Statistics()[statistic] = 3;

  // Taken just before the restore, so the difference counts only its writes: some four thousand
  // entries may cost one, not one each.
  const int writes = prefs::store().writeCount();
  ASSERT_TRUE(BackupManager::Restore(backup));
  EXPECT_EQ(prefs::store().writeCount(), writes + 1);

  // Reading after a restart shows that the single write held all the entries, including the last
  // ones added.
  restart();
  UserData& user = App::UserData();
  EXPECT_EQ(user.Coins().Value(), 1234);
  EXPECT_TRUE(user.GetItemBuyStatus("Item 1998"));
  EXPECT_FALSE(user.GetItemBuyStatus("Item 1999"));
  EXPECT_EQ(user.GetLevelRecord("Level 1999"), 1999);
  EXPECT_EQ(user.GetStatistics(StatisticsName::FlipsCount), 3);
}

// When the one write of the preferences fails, the restore leaves everything as it was: the
// members, the store in memory, the file, the replays and the levels.
TEST_F(BackupManagerTest, ARestoreWhosePreferencesCannotBeWrittenChangesNothing) {
  startWithCatalogues();
  makeProgress();
  ASSERT_TRUE(BackupManager::SaveBackup());
  removeDataFiles();
  UserData& u = App::UserData();
  // These values differ from the backup's 4321, 7 and true, so any of them slipping through would
  // be seen.
  u.Coins().SetAndSave(5);
  u.GoalIndex().SetAndSave(1);
  u.SetAndSaveItemBuyStatus("Canyon", false);
  // Read before the failure is switched on, as the reference for the untouched file.
  const std::string prefsBefore = readText(prefsFile());

  io::setFailBeforeRenameForTests(true);
  Capture log;
  EXPECT_FALSE(BackupManager::RestoreBackup());
  io::setFailBeforeRenameForTests(false);
  EXPECT_TRUE(log.contains("the preferences cannot be written; nothing is changed"));
  EXPECT_FALSE(log.contains("LOAD BACKUP"));
  EXPECT_EQ(u.Coins().Value(), 5);
  EXPECT_EQ(u.GoalIndex().Value(), 1);
  EXPECT_FALSE(u.GetItemBuyStatus("Canyon"));
  // A dirty store would mean that restored values are still waiting in memory, and the next
  // ordinary save would write them after all.
  EXPECT_FALSE(prefs::store().dirty());
  EXPECT_EQ(readText(prefsFile()), prefsBefore);
  // Replays and levels stay away too, so they must not be left behind when the preferences fail.
  EXPECT_THAT(filesIn(dataFolder()), IsEmpty());
  EXPECT_THAT(filesIn(levelsFolder()), IsEmpty());

  // Once the disk takes writes again the same backup restores.
  ASSERT_TRUE(BackupManager::RestoreBackup());
  EXPECT_EQ(u.Coins().Value(), 4321);
}

}  // namespace
}  // namespace backup_test
