// The player's state across a restart: saved values read back from disk by a new store, an
// interrupted flush and a damaged file.
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/user_data.h"
#include "player_pref_fixture.h"

namespace {

using engine::log::Capture;
using engine::log::Level;
using StoredStateTest = PlayerPrefTest;

TEST_F(StoredStateTest, SavedValuesSurviveARestart) {
  {
    // The inner block ends this object's life before the restart, so the checks below read through
    // a new UserData. Its destruction must not save anything, since PlayedTime reads 0 afterwards.
    UserData user;
    user.Coins().SetAndSave(1234);
    user.GoalValue().Add(0.75f);
    user.GoalValue().Save();
    user.Sound().SetAndSave(false);
    user.CurrenTicket().SetAndSave(3);
    user.SetAndSaveItemBuyStatus("Bike", true);
    user.SetAndSaveLevelRecord("Level3", 777);
    user.SetStatistics(StatisticsName::BestScore, 777);
    GameData::QZD_ToolThunder.Set(2);
    user.Ticket().SetAndSave(1);  // this flush carries the unflushed counter too
    user.PlayedTime().Add(30);    // never saved
  }
  restart();
  UserData user;
  EXPECT_EQ(user.Coins().Value(), 1234);
  // An exact comparison is fine here because 0.75 has an exact binary form.
  EXPECT_EQ(user.GoalValue().Value(), 0.75f);
  EXPECT_FALSE(user.Sound().Value());
  EXPECT_EQ(user.CurrenTicket().Value(), 3);
  EXPECT_EQ(user.Ticket().Value(), 1);
  EXPECT_EQ(user.PlayedTime().Value(), 0);
  EXPECT_TRUE(user.GetItemBuyStatus("Bike"));
  EXPECT_EQ(user.GetLevelRecord("Level3"), 777);
  EXPECT_EQ(user.GetStatistics(StatisticsName::BestScore), 777);
  EXPECT_EQ(GameData::QZD_ToolThunder.Get(), 2);
}

TEST_F(StoredStateTest, AnInterruptedFlushLeavesTheOldStateReadable) {
  UserData().Coins().SetAndSave(100 + 50);
  // The switch goes on after 150 has been stored and off before the restart, so both 9999 and the
  // record 5 are flushed while it is on.
  io::setFailBeforeRenameForTests(true);
  UserData user;
  user.Coins().SetAndSave(9999);
  user.SetAndSaveLevelRecord("Level1", 5);
  io::setFailBeforeRenameForTests(false);

  restart();
  UserData after;
  EXPECT_EQ(after.Coins().Value(), 150);
  // Level1 had no record before the interrupted flush, so 0 is the default and not an older value.
  EXPECT_EQ(after.GetLevelRecord("Level1"), 0);
}

TEST_F(StoredStateTest, ADamagedFileGivesTheDefaultsWithOneLogLineAndIsKept) {
  UserData().Coins().SetAndSave(42);
  testing_support::writeText(file(), "{\"version\": 1, \"entries\": {\"Coi");
  // Capturing starts before the restart, so a line logged while the file is being loaded is
  // counted.
  Capture log;
  restart();
  UserData user;
  EXPECT_EQ(user.Coins().Value(), 100);
  EXPECT_TRUE(user.Sound().Value());
  EXPECT_EQ(GameData::QZD_ToolFire.Get(), 5);
  EXPECT_EQ(log.count(Level::Warn) + log.count(Level::Error), 1);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "prefs.json.bad"));
  user.Coins().SetAndSave(1);
  // The save just above writes a new preferences file and must leave the set-aside copy as it was.
  EXPECT_EQ(testing_support::readText(dir_ / "prefs.json.bad"), "{\"version\": 1, \"entries\": {\"Coi");
}

TEST_F(StoredStateTest, ADamagedEntryGivesItsDefaultAndTheRestSurvives) {
  UserData().Coins().SetAndSave(42);
  UserData().SetStatistics(StatisticsName::StartsCount, 8);
  std::string text = testing_support::readText(file());
  // Turn the statistic's integer into something no entry can hold.
  auto at = text.find("\"int\": 8");
  ASSERT_NE(at, std::string::npos);
  // The 8 passed to replace() is the length of the matched text, which happens to equal the
  // statistic's value. The assertion before it matters because replace() throws when given npos.
  text.replace(at, 8, "\"int\": 8.5");
  testing_support::writeText(file(), text);

  Capture log;
  restart();
  UserData user;
  EXPECT_EQ(user.Coins().Value(), 42);
  EXPECT_EQ(user.GetStatistics(StatisticsName::StartsCount), 0);
  EXPECT_EQ(log.count(Level::Warn), 1);
}

}  // namespace
