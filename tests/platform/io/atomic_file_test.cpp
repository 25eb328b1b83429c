// Atomic saves under attack and under a crash: what sits at a temp path or at the target is never
// written through, a save cut short at any step leaves the old files, and stale temp files go.
#include "io/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "engine/log.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

class AtomicFile : public ::testing::Test {
 protected:
  void TearDown() override {
    io::setFailAtWriteStepForTests(0);
    io::setFailBeforeRenameForTests(false);
    io::setTempTagsForTests({});
  }
  // Every entry of the folder, hidden ones included, sorted.
  std::vector<std::string> entries() const {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir_.path())) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  TempDir dir_{"atomic"};
};

// Planted while the game runs (what stood there before the first save is a stale temp file and
// goes, see below).
TEST_F(AtomicFile, WhatStandsAtTheTempPathIsLeftAloneAndTheSaveSucceeds) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& temp, const fs::path& victim)> plant;
  };
  const Case cases[] = {
      {"a link to another file", [](const fs::path& temp, const fs::path& victim) { fs::create_symlink(victim, temp); }},
      {"a link to nothing", [](const fs::path& temp, const fs::path&) { fs::create_symlink("nowhere", temp); }},
      {"a folder", [](const fs::path& temp, const fs::path&) { fs::create_directories(temp / "inside"); }},
      {"a file", [](const fs::path& temp, const fs::path&) { writeText(temp, "someone else's"); }},
      {"a pipe", [](const fs::path& temp, const fs::path&) { ASSERT_EQ(::mkfifo(temp.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir{"atomic-plant"};
    const fs::path target = dir / "prefs.json", victim = dir / "victim.txt";
    ASSERT_TRUE(io::writeFileAtomic(target, std::string_view("old")));
    writeText(victim, "precious");
    const uint32_t planted = 0xdead0001, free = 0xdead0002;
    const fs::path temp = io::tempPathForTests(target, planted);
    c.plant(temp, victim);
    // The fixed name the writer once used, planted too.
    fs::create_symlink(victim, dir / "prefs.json.tmp");
    const auto plantedType = fs::symlink_status(temp).type();

    io::setTempTagsForTests({planted, free});
    ASSERT_TRUE(io::writeFileAtomic(target, std::string_view("new")));
    EXPECT_EQ(readText(target), "new");
    EXPECT_EQ(readText(victim), "precious");
    EXPECT_EQ(fs::symlink_status(temp).type(), plantedType) << "left where it was";
    EXPECT_TRUE(fs::is_symlink(dir / "prefs.json.tmp"));
    EXPECT_FALSE(fs::exists(io::tempPathForTests(target, free))) << "the temp file became the target";
  }
}

TEST_F(AtomicFile, ATargetThatIsALinkIsReplacedNotWrittenThrough) {
  const fs::path target = dir_ / "Crash.rpl", victim = dir_ / "victim.txt";
  writeText(victim, "precious");
  fs::create_symlink(victim, target);
  ASSERT_TRUE(io::writeFileAtomic(target, std::string_view("replay")));
  EXPECT_FALSE(fs::is_symlink(target));
  EXPECT_EQ(readText(target), "replay");
  EXPECT_EQ(readText(victim), "precious");
}

TEST_F(AtomicFile, AFolderAtTheTargetFailsTheSaveAndLeavesNoTempFile) {
  fs::create_directories(dir_ / "prefs.json" / "inside");
  engine::log::Capture log;
  EXPECT_FALSE(io::writeFileAtomic(dir_ / "prefs.json", std::string_view("x")));
  EXPECT_EQ(log.count(engine::log::Level::Error), 1);
  EXPECT_TRUE(fs::is_directory(dir_ / "prefs.json" / "inside"));
  EXPECT_EQ(entries(), (std::vector<std::string>{"prefs.json"}));
}

// A pair of files cut short at each write step in turn: up to the first rename both old files
// stay; only the moment between the two renames is open; the folder sync comes after.
TEST_F(AtomicFile, APairCutShortAtAnyStepBeforeTheRenamesKeepsBothOldFiles) {
  const fs::path a = dir_ / "R.add", b = dir_ / "R.rpl";
  writeText(a, "old add");
  writeText(b, "old rpl");
  const io::FileBytes pair[] = {{a, "new add"}, {b, "new rpl"}};
  // Four steps per temp file (make, write, sync, close), then the two renames.
  const int firstRename = 9;
  int step = 1;
  for (;; ++step) {
    SCOPED_TRACE(step);
    io::setFailAtWriteStepForTests(step);
    engine::log::Capture log;
    bool saved = io::writeFilesAtomic(pair);
    io::setFailAtWriteStepForTests(0);
    if (saved) break;
    EXPECT_GE(log.count(engine::log::Level::Error), 1);
    EXPECT_EQ(readText(b), "old rpl");
    EXPECT_EQ(readText(a), step <= firstRename ? "old add" : "new add");
    EXPECT_EQ(entries(), (std::vector<std::string>{"R.add", "R.rpl"})) << "no temp file stays";
    writeText(a, "old add");
  }
  EXPECT_EQ(step, firstRename + 2) << "every step before the folder sync can fail the save";
  EXPECT_EQ(readText(a), "new add");
  EXPECT_EQ(readText(b), "new rpl");

  // A failed folder sync is logged, but the new files are in place already.
  io::setFailAtWriteStepForTests(2 * 4 + 2 + 1);
  engine::log::Capture log;
  EXPECT_TRUE(io::writeFilesAtomic(pair));
  EXPECT_TRUE(log.contains("Cannot sync the folder"));
}

TEST_F(AtomicFile, TempFilesLeftByACrashAreRemovedAndNothingElse) {
  const fs::path victim = dir_ / "victim.txt";
  writeText(victim, "precious");
  const std::vector<std::string> stale = {".prefs.json.save-0123abcd.tmp", ".Crash.rpl.save-ffffffff.tmp"};
  for (const std::string& name : stale) writeText(dir_ / name, "half");
  fs::create_symlink(victim, dir_ / ".Crash.add.save-00000000.tmp");
  // Not this writer's: another pattern, a folder of a matching name, the old fixed name.
  const std::vector<std::string> kept = {".prefs.json.save-0123abcd.tmp.d", ".x.save-0123ABCD.tmp", "notes.tmp",
                                         "prefs.json.tmp", "victim.txt"};
  for (const std::string& name : kept)
    if (name != "victim.txt") writeText(dir_ / name, "mine");
  fs::create_directories(dir_ / ".folder.save-12345678.tmp");

  EXPECT_EQ(io::removeStaleTempFiles(dir_.path()), 3);
  std::vector<std::string> left = kept;
  left.push_back(".folder.save-12345678.tmp");
  std::sort(left.begin(), left.end());
  EXPECT_EQ(entries(), left);
  EXPECT_EQ(readText(victim), "precious");
}

TEST_F(AtomicFile, AtATargetsFirstSaveItsStaleTempFilesGo) {
  const fs::path target = dir_ / "Kavrillo.bak";
  writeText(io::tempPathForTests(target, 0x12345678), "half a backup");
  writeText(io::tempPathForTests(dir_ / "other.bak", 0x12345678), "another file's");
  ASSERT_TRUE(io::writeFileAtomic(target, std::string_view("backup")));
  EXPECT_EQ(entries(), (std::vector<std::string>{".other.bak.save-12345678.tmp", "Kavrillo.bak"}));
}

TEST_F(AtomicFile, ANameNearTheFileSystemLimitStillGetsATempFile) {
  // 249 bytes: the temp name cuts its copy of the name, at a character boundary.
  std::string name = "a";
  for (int i = 0; i < 122; ++i) name += "\xD0\x96";  // Ж
  name += ".lvl";
  ASSERT_TRUE(io::writeFileAtomic(dir_ / name, std::string_view("level")));
  EXPECT_EQ(readText(dir_ / name), "level");
  EXPECT_EQ(entries(), (std::vector<std::string>{name}));
}

}  // namespace
