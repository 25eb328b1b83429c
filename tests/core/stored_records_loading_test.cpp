// Start-up's loading of the saved replays' run records and the custom levels into the hub: a
// damaged file costs only itself, and loading again (after a restore) lists each record once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backup_fixture.h"
#include "backup_samples.h"
#include "core/backup_manager.h"
#include "core/first_scene.h"
#include "records/custom_level_codec.h"
#include "records/custom_levels_manager.h"
#include "records/replay_data_codec.h"
#include "records/replay_manager.h"

namespace backup_test {
namespace {

using engine::log::Capture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::writeText;

// Writes real replay and level files through the managers, then compares what the hub lists after
// loading. The listing helpers keep the hub's own order, so the tests check order as well as
// content.
class StoredRecordsLoading : public BackupHubTest {
 protected:
  void SetUp() override { startEngine(); }

  // One number serves as both the time of the run, which decides the order in the list, and its
  // score. A failed ASSERT here leaves only this helper; the calling test goes on.
  static void saveReplay(const std::string& name, int64_t seconds) {
    auto replay = backup_samples::replay(static_cast<float>(seconds));
    DismountData data = backup_samples::runRecord(seconds, static_cast<int>(seconds), false);
    ASSERT_TRUE(ReplayManager::SaveReplay(name, replay.get(), &data));
  }
  static void saveLevel(const std::string& name) {
    ASSERT_TRUE(CustomLevelsManager::SaveLevel(backup_samples::level(name, 1).get()));
  }
  static std::vector<std::string> listedReplays() {
    std::vector<std::string> out;
    for (const auto& [name, data] : App::ReplaysData()) out.push_back(name);
    return out;
  }
  static std::vector<std::string> listedLevels() {
    std::vector<std::string> out;
    for (const auto& level : App::CustomLevels()) out.push_back(level->Name);
    return out;
  }
};

// Covers different kinds of damage: a record cut short, a valid file of the wrong kind, a record
// missing beside its replay, and plain garbage. The good files are saved out of order, so the
// sorted result can't come from the order of saving.
TEST_F(StoredRecordsLoading, ADamagedFileIsLoggedAndSkippedWhileTheOthersLoad) {
  saveReplay("New", 300);
  saveReplay("Old", 100);
  saveReplay("Mid", 200);
  saveReplay("Cut", 150);
  saveReplay("Swapped", 160);
  saveReplay("Lonely", 170);
  const std::string cutRecord = ReplayDataCodec::EncodeDismountData(backup_samples::runRecord(150, 1, true)).value();
  // The intact files are saved first and then overwritten; here the last three characters of a
  // valid record are dropped.
  writeText(dataFolder() / "Cut.add", cutRecord.substr(0, cutRecord.size() - 3));
  writeText(dataFolder() / "Swapped.add", CustomLevelCodec::Encode(*backup_samples::level("X", 1)).value());
  std::filesystem::remove(dataFolder() / "Lonely.add");

  saveLevel("Beta");
  saveLevel("Alpha");
  saveLevel("Gamma");
  saveLevel("Delta");
  writeText(levelsFolder() / "Gamma.lvl", "garbage");
  writeText(levelsFolder() / "Delta.lvl", ReplayDataCodec::EncodeReplay(*backup_samples::replay(1)).value());

  // Capturing starts after the files are prepared, so the names found in the log come from the
  // loading itself.
  Capture log;
  FirstScene::LoadStoredRecords();
  EXPECT_THAT(listedReplays(), ElementsAre("Old", "Mid", "New")) << "oldest first";
  // The score equals the seconds given to saveReplay, which shows that the record's content was
  // read and not just its name.
  EXPECT_EQ(App::ReplaysData().at("Mid").Score, 200);
  EXPECT_THAT(listedLevels(), ElementsAre("Alpha", "Beta"));
  for (const char* name : {"Cut", "Swapped", "Lonely", "Gamma", "Delta"}) EXPECT_TRUE(log.contains(name)) << name;
  EXPECT_FALSE(log.contains("stopped")) << "the step goes on past each bad file";
}

// Loading has to replace what the hub holds: adding to it would list records twice after the
// second call and would keep "Gone", which has no file.
TEST_F(StoredRecordsLoading, LoadingAgainListsEachRecordOnceAndFollowsTheFiles) {
  saveReplay("First run", 100);
  saveReplay("Second run", 200);
  saveLevel("Hill");
  App::AddReplayData("Gone", backup_samples::runRecord(50, 1, false));  // listed, but no file
  FirstScene::LoadStoredRecords();
  FirstScene::LoadStoredRecords();
  EXPECT_THAT(listedReplays(), ElementsAre("First run", "Second run"));
  EXPECT_THAT(listedLevels(), ElementsAre("Hill"));

  ReplayManager::DeleteReplay("First run");
  saveReplay("Third run", 300);
  saveLevel("Dune");
  // The third load follows the folder: the deleted run is gone, the new one comes last by time,
  // and "Dune" goes before "Hill" by name although it was saved later.
  FirstScene::LoadStoredRecords();
  EXPECT_THAT(listedReplays(), ElementsAre("Second run", "Third run"));
  EXPECT_THAT(listedLevels(), ElementsAre("Dune", "Hill"));
}

// Both collections are filled beforehand, so a loader that returned early on finding no files
// would leave the stale entries and fail.
TEST_F(StoredRecordsLoading, WithNothingSavedBothCollectionsAreEmpty) {
  App::AddReplayData("Stale", backup_samples::runRecord(50, 1, false));
  App::CustomLevels().push_back(backup_samples::level("Stale", 1));
  FirstScene::LoadStoredRecords();
  EXPECT_TRUE(App::ReplaysData().empty());
  EXPECT_THAT(App::CustomLevels(), IsEmpty());
}

// Restoring merges with what is on the device. The backup holds "Kept", "Shared" and "Hill"; the
// device then has "Shared", "Own", "Hill" and "Dune". The result is the union, with the shared
// names listed once.
TEST_F(StoredRecordsLoading, AfterARestoreEachRecordIsListedOnce) {
  saveReplay("Kept", 100);
  saveReplay("Shared", 200);
  saveLevel("Hill");
  FirstScene::LoadStoredRecords();
  ASSERT_TRUE(BackupManager::SaveBackup());

  // The device already holds some of the backup's files, and one of its own.
  ReplayManager::DeleteReplay("Kept");
  saveReplay("Own", 300);
  saveLevel("Dune");
  // Brings the hub in line with the changed files before the restore, so the last load starts from
  // a filled hub and not an empty one.
  FirstScene::LoadStoredRecords();
  ASSERT_TRUE(BackupManager::RestoreBackup());
  FirstScene::LoadStoredRecords();  // what the new start of "First" runs
  EXPECT_THAT(listedReplays(), ElementsAre("Kept", "Shared", "Own"));
  EXPECT_THAT(listedLevels(), ElementsAre("Dune", "Hill"));
}

}  // namespace
}  // namespace backup_test
