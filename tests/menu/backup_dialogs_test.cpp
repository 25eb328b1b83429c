// The hub's backup dialogs: saving through the confirmation, a failed write, restoring through
// the confirmation and the first scene, no backup file, a damaged backup file.
#include <filesystem>

#include "core/backup_codec.h"
#include "core/backup_manager.h"
#include "core/sl.h"
#include "frontend/dynamic_text.h"
#include "hub_fixture.h"
#include "io/atomic_file.h"
#include "io/read_file.h"
#include "io/data_folder.h"
#include "support/temp_dir.h"

namespace hub_test {
namespace {

// Each test answers a chain of dialogs: the backup dialog picks Save or Load, then a second dialog
// asks for confirmation before anything is written or restored. The outcome is read from the
// backup file, the stored coins, the number on the wallet and the starts of the scene "First". The
// data folder must be redirected before a test saves, because the backup path is derived from it.
struct BackupDialogsTest : HubTest {
  void SetUp() override {
    HubTest::SetUp();
    // The backup lies four folders above the data folder: keep it inside the test's home.
    io::setDataFolder(home_.path() / "one" / "two" / "three" / "files");
    // The scene does nothing but count its starts, so a test can tell whether a restore started
    // the game again.
    engine().registerScene("First", [this](engine::Engine&) { ++firstStarts; });
  }
  void TearDown() override {
    // The flag outlives the fixture, so it is cleared here too in case a test ends while it is
    // set.
    io::setFailBeforeRenameForTests(false);
    HubTest::TearDown();
  }
  std::filesystem::path backupFile() const { return home_.path() / "Kavrillo.bak"; }

  // Opens the backup dialog from the options column and answers it: Save (OK) or Load (cancel).
  void chooseBackup(bool save) {
    openOptions();
    ASSERT_TRUE(driver().click(kHub + "OptionsPanel/Backup"));
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(dialogText(), Sl::GetValue("BackupDialog"));
    answerDialog(save);
  }
  // Reads the number on display, not the stored one, so a wallet that was not refreshed shows up.
  int walletCoins() { return GuiShop::instance->_coinsText->Value(); }

  int firstStarts = 0;
  testing_support::TempDir home_{"hub-backup"};
};

TEST_F(BackupDialogsTest, SaveWritesTheBackupAfterItsConfirmation) {
  user().Coins().SetAndSave(4321);
  openHub();
  chooseBackup(true);
  ASSERT_TRUE(dialogShown());
  EXPECT_EQ(dialogText(), Sl::GetValue("SaveBackupDialog"));
  EXPECT_FALSE(std::filesystem::exists(backupFile())) << "nothing is written before the answer";
  answerDialog(true);
  ASSERT_TRUE(std::filesystem::exists(backupFile()));
  auto read = io::readFileChecked(backupFile(), io::tuning::kDefaultReadCap);
  ASSERT_TRUE(read.bytes);
  std::shared_ptr<Backup> backup = BackupCodec::Decode(*read.bytes);
  ASSERT_TRUE(backup);
  EXPECT_EQ(backup->Coins(), 4321);
  EXPECT_FALSE(dialogShown()) << "a saved backup needs no word";
}

TEST_F(BackupDialogsTest, ACancelledConfirmationDoesNothing) {
  openHub();
  // Both confirmations are cancelled in the same hub, so the second round also shows that the
  // first left the dialogs usable.
  for (bool save : {true, false}) {
    chooseBackup(save);
    answerDialog(false);
    EXPECT_FALSE(dialogShown());
  }
  EXPECT_FALSE(std::filesystem::exists(backupFile()));
  driver().frames(30);
  EXPECT_EQ(firstStarts, 0);
}

TEST_F(BackupDialogsTest, AFailedWriteSaysThereIsNotEnoughStorage) {
  openHub();
  chooseBackup(true);
  // Set only around the confirming answer, so that opening the hub and the first dialog run with
  // normal writes.
  io::setFailBeforeRenameForTests(true);
  answerDialog(true);
  io::setFailBeforeRenameForTests(false);
  ASSERT_TRUE(dialogShown());
  EXPECT_EQ(dialogText(), Sl::GetValue("NotEnoughMemoryDialog"));
  EXPECT_FALSE(std::filesystem::exists(backupFile()));
}

TEST_F(BackupDialogsTest, LoadRestoresStartsTheGameAgainAndTheWalletShowsTheCoins) {
  user().Coins().SetAndSave(4321);
  ASSERT_TRUE(BackupManager::SaveBackup());
  // The backup holds 4321 and the current save 15, so a later 4321 can only come from the restore.
  user().Coins().SetAndSave(15);
  openHub();
  EXPECT_EQ(walletCoins(), 15);
  chooseBackup(false);
  ASSERT_TRUE(dialogShown());
  EXPECT_EQ(dialogText(), Sl::GetValue("LoadBackupDialog"));
  answerDialog(true);
  EXPECT_EQ(user().Coins().Value(), 4321);
  EXPECT_EQ(walletCoins(), 4321) << "the wallet shows the restored coins at once";
  EXPECT_FALSE(dialogShown());
  driver().seconds(2);
  EXPECT_EQ(firstStarts, 1);
  EXPECT_EQ(storedCoins(), 4321);
}

TEST_F(BackupDialogsTest, WithoutABackupFileTheHubSaysSo) {
  openHub();
  chooseBackup(false);
  answerDialog(true);
  // The confirmation was already answered, so this is a further dialog.
  ASSERT_TRUE(dialogShown());
  EXPECT_EQ(dialogText(), Sl::GetValue("MissedBackupExistDialog"));
  driver().seconds(1);
  EXPECT_EQ(firstStarts, 0);
}

TEST_F(BackupDialogsTest, ADamagedBackupRestoresNothingAndShowsNoDialog) {
  user().Coins().SetAndSave(4321);
  ASSERT_TRUE(BackupManager::SaveBackup());
  std::string bytes = *io::readFileChecked(backupFile(), io::tuning::kDefaultReadCap).bytes;
  bytes.resize(bytes.size() / 2);  // cut off mid-record
  testing_support::writeText(backupFile(), bytes);
  user().Coins().SetAndSave(15);
  openHub();
  // The capture must exist before the restore runs, or the message about the damage would be
  // missed.
  engine::log::Capture log;
  chooseBackup(false);
  answerDialog(true);
  EXPECT_FALSE(dialogShown());
  EXPECT_TRUE(log.contains("damaged"));
  // Still 15 and not 4321: the readable first half of the file was not applied either.
  EXPECT_EQ(user().Coins().Value(), 15);
  EXPECT_EQ(walletCoins(), 15);
  driver().seconds(1);
  EXPECT_EQ(firstStarts, 0);
}

}  // namespace
}  // namespace hub_test
