/*
 * Covers the one store that the whole process shares: it opens on first use, can be reloaded from
 * a given file, and is flushed on pause and quit. As it outlives a single test, each test first
 * points it at a temporary folder of its own.
 */
#include "prefs/process_store.h"

#include <gtest/gtest.h>

#include "io/data_folder.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

TEST(ProcessStore, OpensPrefsJsonInTheDataFolderOnFirstUse) {
  TempDir dir("prefs-process");
  io::setDataFolder(dir.path());
  prefs::Store& s = prefs::store();
  EXPECT_EQ(s.file(), dir.path() / "prefs.json");
  EXPECT_EQ(&prefs::store(), &s);
}

TEST(ProcessStore, OpenStoreReloadsFromDiskDroppingUnflushedChanges) {
  TempDir dir("prefs-process");
  prefs::openStore(dir / "prefs.json").setInt("Saved", 1);
  prefs::store().flush();
  prefs::store().setInt("Unsaved", 2);
  prefs::Store& reopened = prefs::openStore(dir / "prefs.json");
  // The reload keeps to the shared store, so store() and the returned reference are the same
  // object.
  EXPECT_EQ(&prefs::store(), &reopened);
  EXPECT_EQ(reopened.getInt("Saved"), 1);
  EXPECT_FALSE(reopened.hasKey("Unsaved"));
}

TEST(ProcessStore, PauseAndQuitFlushButResumeDoesNot) {
  TempDir dir("prefs-process");
  auto file = dir / "prefs.json";
  prefs::openStore(file).setInt("A", 1);
  prefs::flushOnPause(false);
  EXPECT_FALSE(std::filesystem::exists(file));
  prefs::flushOnPause(true);
  // A separate Store reads the file anew, so this checks the disk and not the shared memory.
  EXPECT_EQ(prefs::Store(file).getInt("A"), 1);
  prefs::store().setInt("A", 2);
  prefs::flushOnQuit();
  EXPECT_EQ(prefs::Store(file).getInt("A"), 2);
}

}  // namespace
