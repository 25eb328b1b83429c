/*
 * Checks UserData from two sides: through its own getters, and by looking at the raw entries it
 * leaves in the preferences store. Members and keyed records are expected with both key and text
 * scrambled, while statistics are plain integers under readable keys. Several cases write through
 * UserData, call restart() and read the reopened store, so a value that was set but not flushed
 * would be missing. Others plant raw entries first and watch what UserData makes of them.
 */
#include "core/user_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "player_pref_fixture.h"

namespace {

using engine::log::Capture;
using engine::log::Level;

// One Encrypt serves for keys and for the texts of integers, floats and booleans alike. The
// lookups below work only because equal input gives equal output.
std::string scramble(std::string_view text) { return PlayerPrefInt::Encrypt(text); }

using UserDataTest = PlayerPrefTest;

TEST_F(UserDataTest, AFreshInstallationHasTheDefaults) {
  UserData user;
  EXPECT_EQ(user.Coins().Value(), 100);
  EXPECT_EQ(user.GoalIndex().Value(), 0);
  EXPECT_EQ(user.GoalValue().Value(), 0.0f);
  EXPECT_TRUE(user.Sound().Value());
  EXPECT_TRUE(user.SlowMo().Value());
  EXPECT_EQ(user.PlayedTime().Value(), 0);
  EXPECT_EQ(user.BackGroundColor().Value(), 0);
  EXPECT_EQ(user.GroundColor().Value(), 0);
  EXPECT_EQ(user.ParallaxElement().Value(), 0);
  EXPECT_EQ(user.Ticket().Value(), 0);
  EXPECT_EQ(user.CurrenTicket().Value(), 0);

  EXPECT_FALSE(user.GetItemBuyStatus("Saw"));
  EXPECT_FALSE(user.GetItemSpinBuyStatus("Saw"));
  EXPECT_EQ(user.GetLevelRecord("Level1"), 0);
  EXPECT_EQ(user.GetLevelProgess("Level1"), 0);
  EXPECT_FALSE(user.GetLevelRewardAD("Level1"));
  EXPECT_EQ(user.GetLevelGift("Level1"), 0);
  EXPECT_FALSE(user.GetDailyRewardStatus(3));
  for (StatisticsName s : AllStatisticsNames) EXPECT_EQ(user.GetStatistics(s), 0) << ToString(s);
  // Each getter above has run by now, so a default written back on reading would have created the
  // file.
  EXPECT_FALSE(std::filesystem::exists(file())) << "reading writes nothing";
}

TEST_F(UserDataTest, EachMemberIsStoredScrambledUnderItsKey) {
  UserData user;
  struct Case {
    const char* key;
    std::function<void()> save;
    const char* text;
  };
  // The lambdas capture user by reference, so it has to be declared before the table and outlive
  // it. The third column is the text before scrambling: booleans are spelled "True" and "False",
  // and 2.5f becomes "2.5".
  const Case cases[] = {
      {"Coins", [&] { user.Coins().SetAndSave(7); }, "7"},
      {"GoalIndex", [&] { user.GoalIndex().SetAndSave(3); }, "3"},
      {"GoalValue", [&] { user.GoalValue().SetAndSave(2.5f); }, "2.5"},
      {"Sound", [&] { user.Sound().SetAndSave(false); }, "False"},
      {"SlowMo", [&] { user.SlowMo().SetAndSave(false); }, "False"},
      {"PlayedTime", [&] { user.PlayedTime().SetAndSave(3600); }, "3600"},
      {"BackGroundColor", [&] { user.BackGroundColor().SetAndSave(4); }, "4"},
      {"GroundColor", [&] { user.GroundColor().SetAndSave(5); }, "5"},
      {"ParallaxElement", [&] { user.ParallaxElement().SetAndSave(2); }, "2"},
      {"Ticket", [&] { user.Ticket().SetAndSave(11); }, "11"},
      {"CurrenTicket", [&] { user.CurrenTicket().SetAndSave(12); }, "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    c.save();
    // The readable key must be absent, otherwise a plain copy could sit beside the scrambled one
    // unnoticed.
    EXPECT_FALSE(store().hasKey(c.key));
    EXPECT_EQ(store().getString(scramble(c.key)), scramble(c.text));
  }
}

TEST_F(UserDataTest, EachKeyedRecordIsStoredScrambledUnderItsKeyAndFlushed) {
  UserData user;
  struct Case {
    const char* key;
    std::function<void()> save;
    const char* text;
    // Reads through the same UserData that saved, although the store has been reopened in between.
    std::function<bool()> readBack;
  };
  const Case cases[] = {
      {"Saw HasBought", [&] { user.SetAndSaveItemBuyStatus("Saw", true); }, "True",
       [&] { return user.GetItemBuyStatus("Saw"); }},
      {"Gift Spin", [&] { user.SetAndSaveSpinItemBuyStatus("Gift", true); }, "True",
       [&] { return user.GetItemSpinBuyStatus("Gift"); }},
      {"Level1 Record", [&] { user.SetAndSaveLevelRecord("Level1", 1234); }, "1234",
       [&] { return user.GetLevelRecord("Level1") == 1234; }},
      {"CustomMine Record", [&] { user.SetAndSaveLevelRecord("CustomMine", 9); }, "9",
       [&] { return user.GetLevelRecord("CustomMine") == 9; }},
      {"Level1 Progress", [&] { user.SetAndSaveLevelProgress("Level1", 75); }, "75",
       [&] { return user.GetLevelProgess("Level1") == 75; }},
      {"Level1 RewardAD", [&] { user.SetAndSaveLevelRewardAD("Level1", true); }, "True",
       [&] { return user.GetLevelRewardAD("Level1"); }},
      {"Level1 RewardGift", [&] { user.SetAndSaveLevelGift("Level1", 2); }, "2",
       [&] { return user.GetLevelGift("Level1") == 2; }},
      {"DailyReward4", [&] { user.SetAndSaveDailyRewardStatus(4, true); }, "True",
       [&] { return user.GetDailyRewardStatus(4); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    c.save();
    // No explicit flush is made here: the setter has to leave nothing pending by itself.
    EXPECT_FALSE(store().dirty());
    // Each round takes the reference returned by its own restart() and does not keep one from an
    // earlier round.
    prefs::Store& reopened = restart();
    EXPECT_FALSE(reopened.hasKey(c.key));
    EXPECT_EQ(reopened.getString(scramble(c.key)), scramble(c.text));
    EXPECT_TRUE(c.readBack());
  }
  // Neighbouring keys stay apart: day 4 was saved but not day 5, and "Gift" was saved under "Gift
  // Spin", which must not count as "Gift HasBought".
  EXPECT_FALSE(user.GetDailyRewardStatus(5));
  EXPECT_FALSE(user.GetItemBuyStatus("Gift"));
}

TEST_F(UserDataTest, ARemovedLevelRecordReadsZeroAndIsGoneFromDisk) {
  UserData user;
  user.SetAndSaveLevelRecord("CustomOld", 500);
  user.SetAndSaveLevelRecord("Level2", 80);
  user.RemoveLevelRecord("CustomOld");
  // Removing a record that does not exist must pass quietly and leave the others alone, as Level2
  // shows below.
  user.RemoveLevelRecord("Never stored");
  EXPECT_EQ(user.GetLevelRecord("CustomOld"), 0);
  prefs::Store& reopened = restart();
  EXPECT_FALSE(reopened.hasKey(scramble("CustomOld Record")));
  EXPECT_EQ(user.GetLevelRecord("Level2"), 80);
}

TEST_F(UserDataTest, StatisticsArePlainIntegersUnderTheirNames) {
  // The order matters: position i here must match both the enum value i and entry i of
  // AllStatisticsNames. Since the names are part of the stored keys, renaming one would orphan
  // saved values.
  const char* names[] = {"StartsCount", "BestScore",  "MaxBrokenBones", "BrokenBones", "BrokenHead",
                         "BrokenSpine", "BrokenArms", "BrokenLegs",     "MaxFlipsCount", "FlipsCount",
                         "MaxAirTime",  "AirTime",    "BrokenVehicleParts", "MaxSpeed", "TotalDismemberments"};
  // Stops the test before the loops can index past names when the two lists differ in length.
  ASSERT_EQ(std::size(names), AllStatisticsNames.size());
  UserData user;
  for (size_t i = 0; i < AllStatisticsNames.size(); ++i) {
    StatisticsName s = AllStatisticsNames[i];
    EXPECT_EQ(static_cast<size_t>(s), i);
    EXPECT_EQ(ToString(s), names[i]);
    // The values run 0, 10, 20 up to 140, so two statistics sharing or swapping a key would show.
    user.SetStatistics(s, static_cast<int>(i) * 10);
  }
  prefs::Store& reopened = restart();
  for (size_t i = 0; i < AllStatisticsNames.size(); ++i) {
    // The fallback of -1 tells a stored 0, as StartsCount has, from a missing entry.
    EXPECT_EQ(reopened.getInt(std::string("Statistics: ") + names[i], -1), static_cast<int>(i) * 10) << names[i];
    EXPECT_EQ(user.GetStatistics(AllStatisticsNames[i]), static_cast<int>(i) * 10);
  }
}

TEST_F(UserDataTest, AddStatisticsClampsAtZeroAndSaturatesAndFlushes) {
  struct Case {
    int start, add, expected;
  };
  constexpr int kMax = std::numeric_limits<int>::max();
  // 5 - 6 would be -1 and becomes 0, while kMax - 1 + 5 would overflow an int and stops at kMax.
  // The result is clamped, not just the change: -4 + 1 is -3 and also becomes 0.
  const Case cases[] = {{5, 3, 8}, {5, -3, 2}, {5, -5, 0}, {5, -6, 0}, {0, std::numeric_limits<int>::min(), 0},
                        {kMax - 1, 5, kMax}, {-4, 1, 0} /* a negative stored from outside */};
  UserData user;
  for (const Case& c : cases) {
    store().setInt("Statistics: BrokenBones", c.start);
    user.AddStatistics(StatisticsName::BrokenBones, c.add);
    // Reading through a restart proves that AddStatistics flushed, since the starting value was
    // only set in memory by setInt.
    EXPECT_EQ(restart().getInt("Statistics: BrokenBones"), c.expected) << c.start << " + " << c.add;
  }
}

TEST_F(UserDataTest, AStatisticOutsideTheEnumIsSkippedAndLoggedOnce) {
  UserData user;
  auto bogus = static_cast<StatisticsName>(99);
  Capture log;
  user.SetStatistics(bogus, 5);
  user.AddStatistics(bogus, 5);
  EXPECT_EQ(user.GetStatistics(bogus), 0);
  // Three calls with the bad value share a single warning.
  EXPECT_EQ(log.count(Level::Warn), 1);
  // An unknown value has an empty name, so a missing range check would store under the bare
  // prefix.
  EXPECT_FALSE(store().hasKey("Statistics: "));
  EXPECT_EQ(ToString(static_cast<StatisticsName>(-1)), "");
}

TEST_F(UserDataTest, ADamagedMemberEntryReadsItsDefaultWithOneLogLine) {
  // Three kinds of entry: text that cannot be unscrambled, text that unscrambles but is no
  // boolean, and a good one. The first two account for the two warnings expected below.
  store().setString(scramble("Coins"), "this is not scrambled");
  store().setString(scramble("Sound"), scramble("maybe"));
  store().setString(scramble("GoalIndex"), scramble("4"));
  Capture log;
  UserData user;
  EXPECT_EQ(user.Coins().Value(), 100);
  EXPECT_TRUE(user.Sound().Value());
  EXPECT_EQ(user.GoalIndex().Value(), 4);
  EXPECT_EQ(log.count(Level::Warn), 2);
  // The log names the readable key, not the scrambled one under which the entry is stored.
  EXPECT_EQ(log.countContaining("\"Coins\""), 1);
  EXPECT_EQ(log.countContaining("\"Sound\""), 1);
  // Saving a good value mends the entry.
  user.Coins().SetAndSave(30);
  EXPECT_EQ(UserData().Coins().Value(), 30);
}

}  // namespace
