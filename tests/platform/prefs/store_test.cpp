/*
 * Tests a store of typed entries that lives in memory and reaches its file only through a flush.
 * To see what is on disk, the tests open a second Store on the same path, which loads the file
 * afresh. A damaged file is set aside and replaced by defaults, while a file that cannot be read
 * is left alone and blocks writing. Batches hold flushes back until the outermost commit and
 * restore the earlier state when they are not stored.
 */
#include "prefs/store.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/log.h"
#include "io/atomic_file.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace {

using engine::log::Capture;
using engine::log::Level;
using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

class StoreTest : public ::testing::Test {
 protected:
  // Several tests count log lines, so messages that appear once per process must be able to appear
  // again.
  void SetUp() override { engine::log::resetOnce(); }
  // The switch acts on writes in the whole process. A test that stops early at an ASSERT would
  // otherwise leave it on for the tests after it.
  void TearDown() override { io::setFailBeforeRenameForTests(false); }

  std::filesystem::path file() const { return dir_ / "prefs.json"; }
  // The first damaged copy ends in .bad and the next in .2.bad.
  std::filesystem::path bad(const std::string& suffix = ".bad") const { return dir_ / ("prefs.json" + suffix); }

  TempDir dir_{"prefs-store"};
};

TEST_F(StoreTest, EntriesSurviveAReopenWithTheirTypes) {
  // Values that a careless conversion to text would lose: one with no exact binary form, the
  // largest and smallest positive floats, and minus zero.
  const float floats[] = {0.1f, -1.5e-30f, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(), -0.0f};
  {
    prefs::Store s(file());
    s.setInt("Coins", 100);
    s.setInt("Min", std::numeric_limits<int32_t>::min());
    s.setInt("Max", std::numeric_limits<int32_t>::max());
    for (size_t i = 0; i < std::size(floats); ++i) s.setFloat("F" + std::to_string(i), floats[i]);
    s.setString("Name", "Ёжик \"quoted\"\n\xF0\x9F\x98\x80");
    s.setString("", "empty key");
    s.setString("Empty", "");
    ASSERT_TRUE(s.flush());
  }
  // The first store is already gone, so the values below can only come from the file.
  prefs::Store r(file());
  EXPECT_EQ(r.getInt("Coins"), 100);
  EXPECT_EQ(r.getInt("Min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(r.getInt("Max"), std::numeric_limits<int32_t>::max());
  for (size_t i = 0; i < std::size(floats); ++i) {
    // 7 is not among the stored floats, so a lost entry cannot pass as a match.
    float f = r.getFloat("F" + std::to_string(i), 7.0f);
    EXPECT_EQ(f, floats[i]) << i;
    // Minus zero compares equal to zero, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(f), std::signbit(floats[i])) << i;
  }
  EXPECT_EQ(r.getString("Name"), "Ёжик \"quoted\"\n\xF0\x9F\x98\x80");
  EXPECT_EQ(r.getString(""), "empty key");
  EXPECT_TRUE(r.hasKey("Empty"));
  // A stored empty string counts as a value, and the fallback is for absent keys.
  EXPECT_EQ(r.getString("Empty", "fallback"), "");
  // Loading a sound file leaves nothing to write.
  EXPECT_FALSE(r.dirty());
}

TEST_F(StoreTest, AReadOfAnAbsentKeyOrAnotherTypeGivesTheFallback) {
  prefs::Store s(file());
  s.setInt("Int", 3);
  s.setFloat("Float", 2.5f);
  s.setString("Text", "7");
  EXPECT_EQ(s.getInt("Absent", 42), 42);
  EXPECT_EQ(s.getInt("Float", 42), 42);
  // Nothing is converted: the text 7 does not become a number, and the int 3 below does not become
  // a float.
  EXPECT_EQ(s.getInt("Text", 42), 42);
  EXPECT_EQ(s.getFloat("Int", 1.25f), 1.25f);
  EXPECT_EQ(s.getString("Int", "fb"), "fb");
  // A set replaces the entry whatever its type was.
  s.setString("Int", "now text");
  EXPECT_EQ(s.getInt("Int", -1), -1);
  EXPECT_EQ(s.getString("Int"), "now text");
}

TEST_F(StoreTest, DeleteRemovesTheEntryFromMemoryAndAfterFlushFromDisk) {
  prefs::Store s(file());
  s.setInt("A", 1);
  s.setInt("B", 2);
  ASSERT_TRUE(s.flush());
  s.deleteKey("A");
  s.deleteKey("Never there");
  EXPECT_FALSE(s.hasKey("A"));
  // The deletion is only in memory so far, so the file still has the key.
  EXPECT_TRUE(prefs::Store(file()).hasKey("A"));
  ASSERT_TRUE(s.flush());
  prefs::Store r(file());
  EXPECT_FALSE(r.hasKey("A"));
  EXPECT_EQ(r.getInt("B"), 2);
}

TEST_F(StoreTest, NothingReachesTheDiskBeforeAFlush) {
  prefs::Store s(file());
  s.setInt("Coins", 5);
  EXPECT_TRUE(s.dirty());
  EXPECT_FALSE(std::filesystem::exists(file()));
  ASSERT_TRUE(s.flush());
  s.setInt("Coins", 6);
  // The flush wrote 5, and the 6 set after it is still waiting in memory.
  EXPECT_EQ(prefs::Store(file()).getInt("Coins"), 5);
}

TEST_F(StoreTest, ABatchBegunInsideAnotherJoinsItAndTheOuterCommitWritesBoth) {
  prefs::Store s(file());
  s.setInt("Coins", 700);
  s.setInt("Ticket", 1);
  ASSERT_TRUE(s.flush());
  {
    prefs::Store::Batch outer(s);
    s.setInt("Coins", 0);
    // Inside a batch a flush reports success although it writes nothing, so code that flushes
    // after its own change can run within a batch.
    EXPECT_TRUE(s.flush());
    {
      prefs::Store::Batch inner(s);
      s.setInt("Ticket", 0);
      s.flush();
      // The inner commit only hands its changes to the outer batch; the file is unchanged until
      // that one commits.
      EXPECT_TRUE(inner.commit());
    }
    // A process killed here loses both changes, never one of them.
    prefs::Store killed(file());
    // Reading the file in the middle of the batch shows what a sudden end would leave: 700 and 1,
    // both from before it.
    EXPECT_EQ(killed.getInt("Coins"), 700);
    EXPECT_EQ(killed.getInt("Ticket"), 1);
    ASSERT_TRUE(outer.commit());
  }
  prefs::Store reopened(file());
  EXPECT_EQ(reopened.getInt("Coins"), 0);
  EXPECT_EQ(reopened.getInt("Ticket"), 0);
  EXPECT_FALSE(s.dirty());
  {
    // An outer batch that is not stored puts back what the joined one changed too.
    prefs::Store::Batch outer(s);
    {
      prefs::Store::Batch inner(s);
      s.setInt("Ticket", 5);
      EXPECT_TRUE(inner.commit());
    }
  }
  EXPECT_EQ(s.getInt("Ticket"), 0);
  // The rollback restores the clean state along with the value of 0, so no needless write follows.
  EXPECT_FALSE(s.dirty());
}

TEST_F(StoreTest, AFlushWithoutChangesDoesNotWrite) {
  prefs::Store s(file());
  s.setInt("Coins", 5);
  ASSERT_TRUE(s.flush());
  // With the file gone, a write of any kind would show, because it would create the file again.
  std::filesystem::remove(file());
  s.setInt("Coins", 5);  // the same value is no change
  EXPECT_FALSE(s.dirty());
  EXPECT_TRUE(s.flush());
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(StoreTest, AFlushInterruptedBeforeTheRenameLeavesTheOldFileReadable) {
  prefs::Store s(file());
  s.setInt("Coins", 100);
  ASSERT_TRUE(s.flush());

  s.setInt("Coins", 250);
  io::setFailBeforeRenameForTests(true);
  // The write fails before the new file takes the old one's name, so the old contents are
  // untouched.
  EXPECT_FALSE(s.flush());
  io::setFailBeforeRenameForTests(false);

  Capture log;
  EXPECT_EQ(prefs::Store(file()).getInt("Coins"), 100);
  // The failed write must not make the next load think that the file is damaged.
  EXPECT_EQ(log.count(Level::Warn) + log.count(Level::Error), 0);
  // The change is still pending and goes out with the next flush.
  EXPECT_TRUE(s.dirty());
  ASSERT_TRUE(s.flush());
  EXPECT_EQ(prefs::Store(file()).getInt("Coins"), 250);
}

TEST_F(StoreTest, ADamagedFileGivesDefaultsOneLogLineAndIsKeptAside) {
  // The texts go wrong at different levels: no complete JSON, a top level that is not an object, a
  // version that is absent or unknown, entries that are not an object, and text that is not valid
  // UTF-8.
  const std::string cases[] = {
      "",
      "{ \"version\": 1, \"entries\": { \"Coins\": { \"int\": 1",  // cut short
      "not json at all",
      "[1, 2, 3]",
      "{ \"entries\": {} }",
      "{ \"version\": 2, \"entries\": {} }",
      "{ \"version\": 1, \"entries\": [] }",
      "{ \"version\": 1, \"entries\": { \"Name\": { \"text\": \"\xC3\x28\" } } }",  // bad UTF-8
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    // A copy left from the case before would push this one to the name .2.bad, and the check would
    // read the wrong text.
    std::filesystem::remove(bad());
    writeText(file(), text);
    Capture log;
    prefs::Store s(file());
    EXPECT_EQ(s.getInt("Coins", 100), 100);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.count(Level::Warn), 1);
    // The damaged file is moved and not copied, so its old name is free for the next flush.
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_EQ(readText(bad()), text);

    s.setInt("Coins", 7);
    ASSERT_TRUE(s.flush());
    // Writing new values leaves the damaged copy as it was.
    EXPECT_EQ(readText(bad()), text);
    EXPECT_EQ(prefs::Store(file()).getInt("Coins"), 7);
  }
}

TEST_F(StoreTest, AnEarlierDamagedCopyIsNeverOverwritten) {
  writeText(file(), "first damage");
  prefs::Store first(file());
  // Opening the first store moved the damaged file away, so this makes a new one for the second
  // store to find.
  writeText(file(), "second damage");
  prefs::Store second(file());
  EXPECT_EQ(readText(bad()), "first damage");
  EXPECT_EQ(readText(bad(".2.bad")), "second damage");
}

TEST_F(StoreTest, DamagedEntriesReadAsDefaultsWithOneLogLineAndTheRestIsKept) {
  // Three entries are good and ten are not. 2147483648 is one above the largest 32-bit int,
  // -2147483649 one below the smallest, and 1e39 is beyond a float's range of about 3.4e38. The
  // float written as a plain 2 is good, but a fraction is not taken as an int.
  const std::string text = R"({ "version": 1, "entries": {
      "Good int": { "int": 12 },
      "Good float": { "float": 2 },
      "Good text": { "text": "hi" },
      "Too big": { "int": 2147483648 },
      "Too small": { "int": -2147483649 },
      "Fraction as int": { "int": 1.5 },
      "Float out of range": { "float": 1e39 },
      "Text as int": { "int": "12" },
      "Number as text": { "text": 12 },
      "Unknown type": { "bool": true },
      "Two types": { "int": 1, "text": "1" },
      "No type": {},
      "Bare value": 5
  } })";
  writeText(file(), text);
  Capture log;
  prefs::Store s(file());
  EXPECT_EQ(log.count(Level::Warn), 1);
  EXPECT_EQ(log.lines().size(), 1u);
  // One line sums up all ten, however many entries are dropped.
  EXPECT_TRUE(log.contains("10 damaged entries"));
  EXPECT_EQ(s.getInt("Good int"), 12);
  EXPECT_EQ(s.getFloat("Good float"), 2.0f);
  EXPECT_EQ(s.getString("Good text"), "hi");
  for (const char* key : {"Too big", "Too small", "Fraction as int", "Text as int", "Bare value"}) {
    EXPECT_FALSE(s.hasKey(key)) << key;
    EXPECT_EQ(s.getInt(key, -3), -3) << key;
  }
  EXPECT_EQ(s.getFloat("Float out of range", 0.5f), 0.5f);
  // The damaged bytes are copied aside; the file itself waits for the next flush.
  EXPECT_EQ(readText(bad()), text);
  // Unlike a file damaged as a whole, this one stays in place, because its good entries are still
  // of use.
  EXPECT_EQ(readText(file()), text);
  // Memory now differs from the file by the dropped entries, so the store counts as changed
  // although nothing was set.
  EXPECT_TRUE(s.dirty());
  ASSERT_TRUE(s.flush());

  log.clear();
  prefs::Store r(file());
  // The flush wrote only good entries, so the next load has nothing to report.
  EXPECT_EQ(log.lines().size(), 0u);
  EXPECT_EQ(r.getInt("Good int"), 12);
  EXPECT_FALSE(r.hasKey("Too big"));
  EXPECT_EQ(readText(bad()), text);
}

TEST_F(StoreTest, ValuesTheFileCannotHoldAreNotStoredAndLoggedOnce) {
  prefs::Store s(file());
  s.setFloat("F", 1.0f);
  s.setString("T", "ok");
  Capture log;
  // JSON has no way to write NaN or infinity. A refused set keeps the value that was there before.
  s.setFloat("F", std::nanf(""));
  s.setFloat("F", std::numeric_limits<float>::infinity());
  s.setString("T", "\xFF\xFE");
  s.setString("\xC3\x28", "key is bad");
  EXPECT_EQ(s.getFloat("F"), 1.0f);
  EXPECT_EQ(s.getString("T"), "ok");
  // Four sets were refused but three lines logged: NaN and infinity count as one kind, a bad text
  // and a bad key as one each.
  EXPECT_EQ(log.count(Level::Warn), 3);  // one per kind
  s.setFloat("F", std::nanf(""));
  EXPECT_EQ(log.count(Level::Warn), 3);
  ASSERT_TRUE(s.flush());
  EXPECT_EQ(prefs::Store(file()).getFloat("F"), 1.0f);
}

// A file that exists but cannot be read is the player's progress, not damage: it stays byte for
// byte, the game runs on defaults, and nothing is ever written over it in this process.
TEST_F(StoreTest, AFileThatCannotBeReadIsLeftAsItIsAndNeverWrittenOver) {
  const std::string progress = R"({ "version": 1, "entries": { "Coins": { "int": 4321 } } })";
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;
    bool modeNone = false;  // the file's mode becomes 000 once its bytes are noted
  };
  const auto progressFile = [&](const std::filesystem::path& p) { writeText(p, progress); };
  // The pipe needs particular care: an ordinary open for reading waits until somebody writes to
  // it, so a store that simply opened the path would hang here.
  const Case cases[] = {
      {"mode 000", progressFile, "Permission denied", true},
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "inside"); }, "a folder"},
      {"a pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "a pipe"},
      {"above the cap", [&](const std::filesystem::path& p) {
         progressFile(p);
         // The file grows to one byte above the limit while its beginning is still the valid text,
         // so only the size can be the reason to refuse it.
         std::filesystem::resize_file(p, prefs::tuning::kMaxFileBytes + 1);
       }, "above the"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir{"prefs-unreadable"};
    const std::filesystem::path f = dir / "prefs.json";
    c.make(f);
    const auto type = std::filesystem::symlink_status(f).type();
    // Size and contents are noted for regular files only; reading the pipe here would make the
    // test itself hang.
    const auto size = type == std::filesystem::file_type::regular ? std::filesystem::file_size(f) : 0;
    std::string before;
    if (type == std::filesystem::file_type::regular) before = readText(f);
    // The mode changes only after the bytes have been read, or the test could not read them
    // either.
    if (c.modeNone) std::filesystem::permissions(f, std::filesystem::perms::none);

    {
      // A process running as root can read a file of mode 000, so that case means something only
      // with ordinary rights.
      testing_support::Unprivileged asPlayer;
      Capture log;
      prefs::Store s(f);
      EXPECT_EQ(s.getInt("Coins", 100), 100) << "defaults in memory";
      EXPECT_EQ(log.lines().size(), 1u);
      // This is logged as an error, while damage that could be set aside is only a warning.
      EXPECT_EQ(log.count(Level::Error), 1);
      EXPECT_TRUE(log.contains(c.reason));
      // The store remembers that it must not write, so both flushes below fail even though there
      // is a change to save.
      EXPECT_FALSE(s.writable());
      s.setInt("Coins", 7);
      EXPECT_FALSE(s.flush());
      EXPECT_FALSE(s.flush());
      EXPECT_EQ(log.lines().size(), 1u) << "the refused flushes add nothing";
      EXPECT_EQ(s.getInt("Coins"), 7) << "the game goes on in memory";
    }
    EXPECT_EQ(std::filesystem::symlink_status(f).type(), type);
    if (type == std::filesystem::file_type::regular) {
      EXPECT_EQ(std::filesystem::file_size(f), size);
      // The mode 000 file has to be made readable again before its bytes can be compared.
      std::filesystem::permissions(f, std::filesystem::perms::owner_read);
      EXPECT_EQ(readText(f), before) << "byte for byte";
    }
    if (type == std::filesystem::file_type::directory) {
      EXPECT_TRUE(std::filesystem::exists(f / "inside"));
    }
    // A look through the whole folder also catches a .bad copy or a temporary file under a name
    // nobody expected.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      EXPECT_EQ(e.path().filename(), "prefs.json") << "no copy, no temp file";
  }
}

TEST_F(StoreTest, ALinkToAReadableFileIsReadAndAFlushReplacesTheLinkNotItsTarget) {
  const std::filesystem::path real = dir_ / "elsewhere.json";
  writeText(real, R"({ "version": 1, "entries": { "Coins": { "int": 55 } } })");
  std::filesystem::create_symlink(real, file());
  prefs::Store s(file());
  EXPECT_EQ(s.getInt("Coins"), 55);
  s.setInt("Coins", 56);
  ASSERT_TRUE(s.flush());
  // A rename onto a link replaces the link itself, so prefs.json is now a regular file with 56 and
  // the former target keeps 55.
  EXPECT_FALSE(std::filesystem::is_symlink(file()));
  EXPECT_EQ(prefs::Store(file()).getInt("Coins"), 56);
  EXPECT_EQ(prefs::Store(real).getInt("Coins"), 55);
}

TEST_F(StoreTest, ABatchWritesItsChangesOnceAtCommit) {
  prefs::Store s(file());
  s.setInt("Kept", 1);
  ASSERT_TRUE(s.flush());
  // The writes so far are noted, so that the batch can be judged by how many it adds.
  const int writes = s.writeCount();
  {
    prefs::Store::Batch batch(s);
    for (int i = 0; i < 100; ++i) {
      s.setInt("Item " + std::to_string(i), i);
      EXPECT_TRUE(s.flush()) << "held back";
    }
    EXPECT_EQ(s.writeCount(), writes);
    // A hundred flushes were accepted, yet not even the first item is in the file.
    EXPECT_FALSE(prefs::Store(file()).hasKey("Item 0"));
    ASSERT_TRUE(batch.commit());
  }
  EXPECT_EQ(s.writeCount(), writes + 1);
  EXPECT_FALSE(s.dirty());
  prefs::Store r(file());
  EXPECT_EQ(r.getInt("Item 99"), 99);
  EXPECT_EQ(r.getInt("Kept"), 1);
}

TEST_F(StoreTest, ABatchThatIsNotStoredLeavesTheOldStateInMemoryAndOnDisk) {
  // A batch can fail to be stored in two ways, by ending without a commit or by a commit whose
  // write fails, and both must have the same result.
  for (bool commitFails : {false, true}) {
    SCOPED_TRACE(commitFails ? "the write fails" : "no commit");
    prefs::Store s(file());
    s.setInt("Coins", 100);
    s.deleteKey("Gone");
    ASSERT_TRUE(s.flush());
    // Both rounds use the same file. The first leaves 3 in it, so setting 3 again would be no
    // change and the store would not be dirty; the second round therefore takes 4.
    const int unsaved = commitFails ? 4 : 3;
    s.setInt("Unsaved", unsaved);  // pending before the batch: still pending after it
    {
      prefs::Store::Batch batch(s);
      // The batch changes one entry, adds one and deletes one, so the rollback has to undo each
      // kind of change.
      s.setInt("Coins", 5);
      s.setInt("New", 1);
      s.deleteKey("Unsaved");
      if (commitFails) {
        io::setFailBeforeRenameForTests(true);
        EXPECT_FALSE(batch.commit());
        // Writes work again before the batch ends, so the rollback must come from the failed
        // commit and not from a later write error.
        io::setFailBeforeRenameForTests(false);
      }
    }
    EXPECT_EQ(s.getInt("Coins"), 100);
    EXPECT_FALSE(s.hasKey("New"));
    EXPECT_EQ(s.getInt("Unsaved"), unsaved);
    // Going back to the state before the batch includes the unsaved entry, which still has to be
    // written.
    EXPECT_TRUE(s.dirty());
    EXPECT_EQ(prefs::Store(file()).getInt("Coins"), 100);
    EXPECT_TRUE(s.flush()) << "flushes are written again after the batch";
    EXPECT_EQ(prefs::Store(file()).getInt("Unsaved"), unsaved);
  }
}

}  // namespace
