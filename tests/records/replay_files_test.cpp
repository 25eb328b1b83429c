// The saved-replay files: pairs of ".rpl" and ".add" in the data folder, by clean name.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/log.h"
#include "io/atomic_file.h"
#include "io/data_folder.h"
#include "records/replay_data_codec.h"
#include "records/replay_manager.h"
#include "support/temp_dir.h"

namespace {

using testing_support::readText;
using testing_support::writeText;

// The data folder and the failure switches are set through free functions and not held by the
// fixture, so each test points the folder at its own temp directory and clears the switches
// afterwards.
class ReplayFiles : public ::testing::Test {
 protected:
  void SetUp() override { io::setDataFolder(dir_.path()); }
  // Runs even when an ASSERT ends a test early, so a failure armed there cannot spoil the next
  // test.
  void TearDown() override {
    io::setFailBeforeRenameForTests(false);
    io::setFailAtWriteStepForTests(0);
  }
  std::filesystem::path file(const std::string& name) const { return dir_ / name; }
  bool has(const std::string& name) const { return std::filesystem::exists(file(name)); }
  // Sorted because directory order is unspecified. Everything directly in the folder is listed, so
  // a temp file left behind by a save makes a comparison fail.
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(dir_.path())) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  // The single key's value serves as a marker: after a load it tells which of several saved
  // replays came back.
  static Replay replayWithOneKey(float value) {
    Replay r;
    auto c = std::make_shared<ReplayCurve>("Doll", "Transform", "localPosition.x", nullptr);
    c->Keys.push_back({0, value});
    r.Curves.push_back(c);
    return r;
  }

  testing_support::TempDir dir_;
  DismountData data_{"Doll", "Level1", 0, "Car", {"Saw"}, 500};
};

TEST_F(ReplayFiles, SaveWritesBothFilesUnderTheCleanName) {
  engine::log::Capture log;
  Replay r = replayWithOneKey(3);
  ASSERT_TRUE(ReplayManager::SaveReplay("Best #run!", &r, &data_));
  // "#" and "!" are dropped and the space stays, so "Best #run!" is stored as "Best run".
  EXPECT_EQ(files(), (std::vector<std::string>{"Best run.add", "Best run.rpl"}));
  EXPECT_TRUE(log.contains("SAVE REPLAY Best run"));
  // Names differing only in removed characters address the same files.
  EXPECT_TRUE(ReplayManager::CheckReplayExist("Best run?"));
  EXPECT_TRUE(ReplayManager::CheckReplayAdditionalDataExist("Best, run"));
  auto loaded = ReplayManager::LoadReplay("Best run?");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Curves.at(0)->Keys.at(0).Value, 3);
  auto record = ReplayManager::LoadReplayAdditionalData("Best run");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Score, 500);
  EXPECT_TRUE(log.contains("LOAD REPLAY Best run"));
  EXPECT_TRUE(log.contains("LOAD REPLAY ADDITIONAL DATA Best run"));
}

TEST_F(ReplayFiles, ANameOfOnlyRemovedCharactersIsTheEmptyName) {
  Replay r;
  ASSERT_TRUE(ReplayManager::SaveReplay("#!?", &r, &data_));
  // With an empty name the file name is just the extension. The standard path functions see ".rpl"
  // as a stem without an extension, so code that finds replays by path extension would miss this
  // one.
  EXPECT_EQ(files(), (std::vector<std::string>{".add", ".rpl"}));
  EXPECT_EQ(ReplayManager::LoadReplaysNames(), (std::vector<std::string>{""}));
  EXPECT_TRUE(ReplayManager::LoadReplay(""));
}

TEST_F(ReplayFiles, WithoutARunRecordOnlyTheReplayIsWritten) {
  Replay r;
  ASSERT_TRUE(ReplayManager::SaveReplay("Solo", &r, nullptr));
  EXPECT_EQ(files(), (std::vector<std::string>{"Solo.rpl"}));
  EXPECT_FALSE(ReplayManager::LoadReplayAdditionalData("Solo"));
  // An older run record of that name is left as it is.
  ASSERT_TRUE(ReplayManager::SaveReplay("Pair", &r, &data_));
  std::string before = readText(file("Pair.add"));
  ASSERT_TRUE(ReplayManager::SaveReplay("Pair", &r, nullptr));
  EXPECT_EQ(readText(file("Pair.add")), before);
}

// Passing a run record does not help: without a replay neither half is written, whether the name
// is already stored or new.
TEST_F(ReplayFiles, ANullReplayNeverTouchesTheFiles) {
  Replay r = replayWithOneKey(1);
  ASSERT_TRUE(ReplayManager::SaveReplay("Kept", &r, &data_));
  std::string rpl = readText(file("Kept.rpl")), add = readText(file("Kept.add"));
  engine::log::Capture log;
  EXPECT_FALSE(ReplayManager::SaveReplay("Kept", nullptr, &data_));
  EXPECT_FALSE(ReplayManager::SaveReplay("New", nullptr, &data_));
  EXPECT_EQ(readText(file("Kept.rpl")), rpl);
  EXPECT_EQ(readText(file("Kept.add")), add);
  EXPECT_EQ(files(), (std::vector<std::string>{"Kept.add", "Kept.rpl"}));
  // One error for each of the two refused saves; the capture began after the good one.
  EXPECT_EQ(log.count(engine::log::Level::Error), 2);
}

TEST_F(ReplayFiles, ASaveThatFailsBeforeTheRenameLeavesTheOldFiles) {
  Replay first = replayWithOneKey(1), second = replayWithOneKey(2);
  ASSERT_TRUE(ReplayManager::SaveReplay("R", &first, &data_));
  io::setFailBeforeRenameForTests(true);
  EXPECT_FALSE(ReplayManager::SaveReplay("R", &second, &data_));
  io::setFailBeforeRenameForTests(false);
  auto loaded = ReplayManager::LoadReplay("R");
  ASSERT_TRUE(loaded);
  // Value 1 comes from the first save; 2 would mean the failed save got through.
  EXPECT_EQ(loaded->Curves.at(0)->Keys.at(0).Value, 1);
  EXPECT_TRUE(ReplayManager::LoadReplayAdditionalData("R"));
}

TEST_F(ReplayFiles, ListingFindsEveryReplayFileWithOrWithoutItsRunRecord) {
  EXPECT_TRUE(ReplayManager::LoadReplaysNames().empty());
  Replay r;
  ASSERT_TRUE(ReplayManager::SaveReplay("b", &r, &data_));
  ASSERT_TRUE(ReplayManager::SaveReplay("a", &r, nullptr));
  // A run record alone does not make a replay, and the subfolder below is not searched, so neither
  // "lonely" nor "deep" may be listed.
  writeText(file("lonely.add"), "x");
  std::filesystem::create_directories(dir_ / "sub");
  writeText(dir_ / "sub" / "deep.rpl", "x");
  EXPECT_EQ(ReplayManager::LoadReplaysNames(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(ReplayFiles, LoadingSkipsReplaysWithoutAReadableRunRecord) {
  Replay r;
  ASSERT_TRUE(ReplayManager::SaveReplay("good", &r, &data_));
  ASSERT_TRUE(ReplayManager::SaveReplay("missing", &r, nullptr));
  ASSERT_TRUE(ReplayManager::SaveReplay("damaged", &r, &data_));
  std::string add = readText(file("damaged.add"));
  // Half of the real bytes gives a record that starts correctly and then breaks off, unlike
  // "missing", which has no record file at all.
  writeText(file("damaged.add"), add.substr(0, add.size() / 2));
  engine::log::Capture log;
  auto loaded = ReplayManager::LoadReplaysData();
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].first, "good");
  EXPECT_EQ(loaded[0].second->LevelName, "Level1");
  EXPECT_TRUE(log.contains("damaged.add is damaged"));
  EXPECT_TRUE(log.contains("Saved replay missing has no readable run record"));
  EXPECT_TRUE(log.contains("Saved replay damaged has no readable run record"));
}

TEST_F(ReplayFiles, ADamagedReplayLoadsAsNothing) {
  writeText(file("bad.rpl"), "not a stream");
  engine::log::Capture log;
  EXPECT_FALSE(ReplayManager::LoadReplay("bad"));
  EXPECT_TRUE(log.contains("bad.rpl is damaged"));
  // A missing file gives the same empty result as a damaged one.
  EXPECT_FALSE(ReplayManager::LoadReplay("absent"));
}

TEST_F(ReplayFiles, DeleteRemovesThePairButNeverALoneRunRecord) {
  Replay r;
  ASSERT_TRUE(ReplayManager::SaveReplay("gone", &r, &data_));
  engine::log::Capture log;
  ReplayManager::DeleteReplay("gone!");
  EXPECT_TRUE(files().empty());
  EXPECT_TRUE(log.contains("DELETE REPLAY gone"));
  writeText(file("orphan.add"), "x");
  // The first delete has already logged this message, so the log is emptied before checking that
  // the second logs none.
  log.clear();
  ReplayManager::DeleteReplay("orphan");
  // Deleting depends on the replay file: with no "orphan.rpl" the call leaves the run record alone
  // and logs nothing.
  EXPECT_TRUE(has("orphan.add"));
  EXPECT_FALSE(log.contains("DELETE REPLAY"));
}

// One naming rule for every operation: the clean name, except that a file on disk whose name does
// not clean to itself is reached by that exact name only. Each row starts from the same folder:
// the pairs "Cra!sh" (put there outside the game), "Crash" and "" (the empty clean name), told
// apart by their scores.
TEST_F(ReplayFiles, EveryOperationReachesTheSameFilesForAName) {
  // "Cra!sh" cleans to "Crash", so a wrong lookup would land on the other pair and show its score.
  const std::map<std::string, int> onDisk = {{"Cra!sh", 1}, {"Crash", 2}, {"", 3}};
  // Rebuilds the folder for each row, since a row overwrites and deletes pairs. The files are
  // written directly: a save under "Cra!sh" in an empty folder would go to "Crash". The score is
  // also the replay's key value, which ties the two halves together.
  auto setUpFolder = [&] {
    for (auto& e : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove_all(e.path());
    for (const auto& [name, score] : onDisk) {
      DismountData data = data_;
      data.Score = score;
      writeText(file(name + ".rpl"), ReplayDataCodec::EncodeReplay(replayWithOneKey(static_cast<float>(score))).value());
      writeText(file(name + ".add"), ReplayDataCodec::EncodeDismountData(data).value());
    }
  };
  // Reads the whole folder through the manager as name to score. Each listed name is fed back to
  // both loads, so this also checks that a listed name reaches its own pair. A pair that cannot be
  // read is left out, and the comparison with the expected map then fails too.
  auto scores = [&] {
    std::map<std::string, int> out;
    for (const std::string& name : ReplayManager::LoadReplaysNames()) {
      auto data = ReplayManager::LoadReplayAdditionalData(name);
      auto replay = ReplayManager::LoadReplay(name);
      EXPECT_TRUE(data && replay) << name;
      if (data && replay) {
        EXPECT_EQ(replay->Curves.at(0)->Keys.at(0).Value, data->Score) << "the pair belongs together: " << name;
        out[name] = data->Score;
      }
    }
    return out;
  };

  struct Case {
    std::string name;
    // Otherwise the name of the pair, as a key of onDisk.
    std::optional<std::string> reaches;  // nullopt: no file can be stored under it
  };
  const Case cases[] = {
      {"Crash", "Crash"},
      {"Cra!sh", "Cra!sh"},
      {"Cra?sh", "Crash"},       // typed by the player: cleans to Crash
      {"../Crash", "Crash"},     // never a path
      {"#!?", ""},               // cleans to nothing
      {"", ""},
      {std::string(300, 'a'), std::nullopt},  // longer than a file name may be
  };
  for (const Case& c : cases) {
    // Shortened so that the 300-letter name does not flood the failure output.
    SCOPED_TRACE(c.name.substr(0, 12));
    setUpFolder();
    ASSERT_EQ(scores(), onDisk);

    // Load and check.
    auto data = ReplayManager::LoadReplayAdditionalData(c.name);
    EXPECT_EQ(ReplayManager::CheckReplayExist(c.name), c.reaches.has_value());
    // Must stop the test on a mismatch, because the score is read through data just below.
    ASSERT_EQ(static_cast<bool>(data), c.reaches.has_value());
    if (c.reaches) {
      EXPECT_EQ(data->Score, onDisk.at(*c.reaches));
    }

    // Save: that pair and no other changes.
    Replay r = replayWithOneKey(9);
    // 9 differs from the scores 1 to 3 on disk, so an overwritten pair stands out.
    DismountData nine = data_;
    nine.Score = 9;
    engine::log::Capture log;
    EXPECT_EQ(ReplayManager::SaveReplay(c.name, &r, &nine), c.reaches.has_value());
    std::map<std::string, int> expected = onDisk;
    if (c.reaches) {
      expected[*c.reaches] = 9;
    } else {
      EXPECT_TRUE(log.contains("File name too long"));
    }
    EXPECT_EQ(scores(), expected);

    // Delete: that pair and no other goes.
    ReplayManager::DeleteReplay(c.name);
    // For a name that reaches nothing the expected map stays whole, so the delete must change
    // nothing.
    if (c.reaches) expected.erase(*c.reaches);
    EXPECT_EQ(scores(), expected);
    // scores() sees only listed replays, so the raw file count catches the rest. Deleting one of
    // three pairs leaves 2 * 2 = 4 files; the too long name leaves all 6.
    EXPECT_EQ(files().size(), 2 * expected.size()) << "no temp file, no lone half";
  }
}

// A save cut short at each write step in turn, over an old pair and as a new replay: up to the
// first rename nothing of the new replay is visible and the old pair loads as it was.
TEST_F(ReplayFiles, ASaveCutShortAtAnyStepBeforeTheRenamesLeavesTheOldPair) {
  Replay first = replayWithOneKey(1), second = replayWithOneKey(2);
  DismountData secondData = data_;
  secondData.Score = 2;
  ASSERT_TRUE(ReplayManager::SaveReplay("R", &first, &data_));
  const std::string oldRpl = readText(file("R.rpl")), oldAdd = readText(file("R.add"));
  // Four steps for each temp file (make, write, sync, close), then the two renames.
  const int firstRename = 9;
  for (int step = 1; step <= firstRename; ++step) {
    SCOPED_TRACE(step);
    io::setFailAtWriteStepForTests(step);
    EXPECT_FALSE(ReplayManager::SaveReplay("R", &second, &secondData));
    // Armed again so that the save under a new name is cut at the same step as the save over the
    // old pair.
    io::setFailAtWriteStepForTests(step);
    EXPECT_FALSE(ReplayManager::SaveReplay("New", &second, &secondData));
    io::setFailAtWriteStepForTests(0);
    EXPECT_EQ(readText(file("R.rpl")), oldRpl);
    EXPECT_EQ(readText(file("R.add")), oldAdd);
    // Covers the new name and the temp files together: neither "New" nor any leftover may be in
    // the folder.
    EXPECT_EQ(files(), (std::vector<std::string>{"R.add", "R.rpl"}));
    EXPECT_EQ(ReplayManager::LoadReplaysNames(), (std::vector<std::string>{"R"}));
  }
  // The same save succeeds once no failure is armed, so the failures in the loop came from the
  // armed step.
  ASSERT_TRUE(ReplayManager::SaveReplay("R", &second, &secondData));
  EXPECT_EQ(ReplayManager::LoadReplayAdditionalData("R")->Score, 2);
}

TEST(ReplayManagerNames, CorrectNameKeepsLettersDigitsAndSpaces) {
  EXPECT_EQ(ReplayManager::CorrectName("Run #1!"), "Run 1");
  // Letters and digits are meant in the Unicode sense: Cyrillic letters and an Arabic-Indic digit
  // stay.
  EXPECT_EQ(ReplayManager::CorrectName("Забег ٣"), "Забег ٣");
  EXPECT_EQ(ReplayManager::CorrectName("+-*/"), "");
}

}  // namespace
