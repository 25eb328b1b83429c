/*
 * Saves, lists, renames and deletes levels in a temporary data folder, then checks the files on
 * disk and the log. A level's name is cleaned into a file name under CustomLevels, and loading
 * names the level after its file. The data folder and the switch that makes writes fail are
 * process-wide, so the fixture sets the one before each test and resets the other after it. A log
 * capture has to exist before the operation whose messages it checks.
 */
#include <gtest/gtest.h>

#include "records/custom_level_codec.h"
#include "records/custom_levels_manager.h"
#include "engine/log.h"
#include "io/atomic_file.h"
#include "io/data_folder.h"
#include "support/temp_dir.h"

namespace {

using testing_support::readText;
using testing_support::writeText;

class CustomLevelFiles : public ::testing::Test {
 protected:
  void SetUp() override { io::setDataFolder(dir_.path()); }
  // Also runs when an ASSERT ends a test early, so a forced write failure cannot carry over into
  // the next test.
  void TearDown() override { io::setFailBeforeRenameForTests(false); }
  std::filesystem::path levels() const { return dir_ / "CustomLevels"; }
  // Sorted because directory iteration has no fixed order. The iterator throws if the folder is
  // missing, so some manager operation must have created it first. Subfolders would be listed too.
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(levels())) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  testing_support::TempDir dir_;
};

TEST_F(CustomLevelFiles, PathsLiveInTheCustomLevelsFolder) {
  EXPECT_EQ(CustomLevelsManager::GetPath("Hill", "lvl"), (dir_ / "CustomLevels" / "Hill.lvl").string());
  // The path cleans its name as every operation does: never a way out of the folder.
  EXPECT_EQ(CustomLevelsManager::GetPath("../../Hill!", "lvl"), (dir_ / "CustomLevels" / "Hill.lvl").string());
  EXPECT_FALSE(CustomLevelsManager::CheckLevelExist("Hill"));
  EXPECT_TRUE(std::filesystem::is_directory(levels()));  // every operation makes the folder
}

TEST_F(CustomLevelFiles, SaveWritesTheFileOfTheCleanName) {
  engine::log::Capture log;
  CustomLevel level("Big Hill!");
  ASSERT_TRUE(CustomLevelsManager::SaveLevel(&level));
  EXPECT_EQ(files(), (std::vector<std::string>{"Big Hill.lvl"}));
  EXPECT_TRUE(log.contains("SAVE LEVEL Big Hill"));
  // A different symbol cleans to the same "Big Hill", so both spellings mean one file.
  EXPECT_TRUE(CustomLevelsManager::CheckLevelExist("Big Hill?"));
  CustomLevel symbols("#$%");
  ASSERT_TRUE(CustomLevelsManager::SaveLevel(&symbols));
  // "#$%" cleans to an empty name, which still saves, as ".lvl"; the dot sorts before "B".
  EXPECT_EQ(files(), (std::vector<std::string>{".lvl", "Big Hill.lvl"}));
  EXPECT_FALSE(CustomLevelsManager::SaveLevel(nullptr));
}

TEST_F(CustomLevelFiles, SavingAnExistingNameReplacesItsFile) {
  CustomLevel level("Same");
  level.CameraOrtho = 10;
  ASSERT_TRUE(CustomLevelsManager::SaveLevel(&level));
  level.CameraOrtho = 30;
  ASSERT_TRUE(CustomLevelsManager::SaveLevel(&level));
  auto loaded = CustomLevelsManager::LoadLevels();
  // One level, not two: the second save went to the same file, and its 30 took the place of 10.
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0]->CameraOrtho, 30);
}

TEST_F(CustomLevelFiles, AFailedSaveLeavesTheOldFile) {
  CustomLevel level("Keep");
  level.CameraOrtho = 10;
  ASSERT_TRUE(CustomLevelsManager::SaveLevel(&level));
  std::string before = readText(levels() / "Keep.lvl");
  level.CameraOrtho = 99;
  // Makes the write stop just before the finished file would be renamed over the old one, the last
  // moment at which "Keep.lvl" is still untouched.
  io::setFailBeforeRenameForTests(true);
  EXPECT_FALSE(CustomLevelsManager::SaveLevel(&level));
  io::setFailBeforeRenameForTests(false);
  EXPECT_EQ(readText(levels() / "Keep.lvl"), before);
}

TEST_F(CustomLevelFiles, LoadingSkipsDamagedFilesAndReadsTheRest) {
  for (const char* name : {"a", "b", "c"}) {
    CustomLevel level(name);
    ASSERT_TRUE(CustomLevelsManager::SaveLevel(&level));
  }
  // Three reasons to be passed over: unreadable content, another extension, and a matching
  // extension inside a subfolder. Only the first is expected to be logged as damage.
  writeText(levels() / "b.lvl", "damaged");
  writeText(levels() / "notes.txt", "ignored");
  writeText(levels() / "sub" / "d.lvl", "ignored");
  engine::log::Capture log;
  auto loaded = CustomLevelsManager::LoadLevels();
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[0]->Name, "a");
  EXPECT_EQ(loaded[1]->Name, "c");
  EXPECT_TRUE(log.contains("LOAD LEVEL a"));
  EXPECT_TRUE(log.contains("b.lvl is damaged"));
  EXPECT_FALSE(log.contains("LOAD LEVEL b"));
}

TEST_F(CustomLevelFiles, RenameIsDeleteOldAndSaveNew) {
  CustomLevel level("Old");
  ASSERT_TRUE(CustomLevelsManager::SaveLevel(&level));
  engine::log::Capture log;
  // Has to come before Update: afterwards level.Name is "New", and "Old.lvl" would stay behind as
  // a second copy.
  CustomLevelsManager::DeleteLevel(level.Name);
  level.Update("New", level.Image);
  ASSERT_TRUE(CustomLevelsManager::SaveLevel(&level));
  EXPECT_EQ(files(), (std::vector<std::string>{"New.lvl"}));
  EXPECT_TRUE(log.contains("DELETE LEVEL Old"));
  // Deleting a missing level does nothing.
  log.clear();
  CustomLevelsManager::DeleteLevel("Old");
  EXPECT_FALSE(log.contains("DELETE LEVEL"));
  EXPECT_EQ(files(), (std::vector<std::string>{"New.lvl"}));
}

// "Cra!sh.lvl" was put there outside the game and holds the name "Crash" inside; "Crash.lvl" is the
// game's own. Each is listed, saved and deleted by its own file name, and neither operation
// reaches the other's file.
TEST_F(CustomLevelFiles, EachLevelIsReachedByItsOwnFileNameOnly) {
  CustomLevel crash("Crash");
  // The camera size tells the two files apart, since both hold the name "Crash": 2 is in
  // "Crash.lvl", 1 in "Cra!sh.lvl".
  crash.CameraOrtho = 2;
  ASSERT_TRUE(CustomLevelsManager::SaveLevel(&crash));
  crash.CameraOrtho = 1;
  // Written directly, because SaveLevel would put this level into "Crash.lvl".
  writeText(levels() / "Cra!sh.lvl", CustomLevelCodec::Encode(crash).value());
  const std::string gameOwn = readText(levels() / "Crash.lvl");

  engine::log::Capture log;
  auto loaded = CustomLevelsManager::LoadLevels();
  ASSERT_EQ(loaded.size(), 2u);
  // The file name wins over the name inside. It comes first because '!' sorts before 's'.
  EXPECT_EQ(loaded[0]->Name, "Cra!sh") << "listed under its file name";
  EXPECT_EQ(loaded[0]->CameraOrtho, 1);
  EXPECT_EQ(loaded[1]->Name, "Crash");
  // One message, for "Cra!sh.lvl"; in the other file the two names agree.
  EXPECT_EQ(log.countContaining("holds the name \"Crash\""), 1);
  // While "Cra!sh.lvl" exists, its name is taken as it stands. "Cra?sh" matches no file and is
  // cleaned to "Crash".
  EXPECT_EQ(CustomLevelsManager::GetPath(loaded[0]->Name, "lvl"), (levels() / "Cra!sh.lvl").string());
  EXPECT_EQ(CustomLevelsManager::GetPath("Cra?sh", "lvl"), (levels() / "Crash.lvl").string());

  // Saving the listed level writes its own file.
  loaded[0]->CameraOrtho = 5;
  ASSERT_TRUE(CustomLevelsManager::SaveLevel(loaded[0].get()));
  EXPECT_EQ(readText(levels() / "Crash.lvl"), gameOwn);
  EXPECT_EQ(files(), (std::vector<std::string>{"Cra!sh.lvl", "Crash.lvl"}));

  // Deleting it removes its file only; a typed name that cleans to "Crash" reaches the other.
  CustomLevelsManager::DeleteLevel(loaded[0]->Name);
  EXPECT_EQ(files(), (std::vector<std::string>{"Crash.lvl"}));
  EXPECT_TRUE(CustomLevelsManager::CheckLevelExist("Cra!sh")) << "now cleans to Crash";
  // The same text as in the delete above now reaches "Crash.lvl", because the file with the exact
  // name is gone.
  CustomLevelsManager::DeleteLevel("Cra!sh");
  EXPECT_TRUE(files().empty());
}

}  // namespace
