#pragma once
// Points the process-wide preference store at a fresh file in a temp folder, and can reopen it
// from disk as a restart would.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "io/atomic_file.h"
#include "prefs/process_store.h"
#include "support/temp_dir.h"

class PlayerPrefTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::resetOnce();
    prefs::openStore(file());
  }
  void TearDown() override { io::setFailBeforeRenameForTests(false); }

  std::filesystem::path file() const { return dir_ / "prefs.json"; }
  prefs::Store& store() { return prefs::store(); }
  // A new store object on the same file: what the next start of the game sees.
  prefs::Store& restart() { return prefs::openStore(file()); }

  testing_support::TempDir dir_{"player-prefs"};
};
