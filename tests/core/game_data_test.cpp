/*
 * Checks the saved settings of GameData and its run-time globals. Two tables pair int and float
 * settings with their key and default, and the first two tests walk both, so a row added there is
 * covered by each of them. The fixture tests start from a fresh store in a temp folder and compare
 * a setting's own Get and Set with direct access to the store under the same key. The last test
 * uses no fixture and looks at plain process-wide variables.
 */
#include "core/game_data.h"

#include <gtest/gtest.h>

#include "player_pref_fixture.h"

namespace {

using GameDataTest = PlayerPrefTest;

// The setting is held by reference, so a row acts on the real GameData object and a Set through it
// reaches the shared store.
template <class T> struct PropCase {
  const GameDataPref<T>& prop;
  const char* key;
  typename GameDataPref<T>::Arg fallback;
};

const PropCase<int> kIntProps[] = {
    {GameData::inEventSpin, "InEventSpin", 0},
    {GameData::archiveCurrentDismount, "ArchiveCurrentDismount", 0},
    {GameData::getArchiveDismount, "GetArchiveDismount", 0},
    {GameData::archiveScorePoint, "ArchiveScorePoint", 0},
    {GameData::getArchiveScore, "GetArchiveScore", 0},
    {GameData::archiveCurrentBreakBone, "ArchiveCurrentBreakBone", 0},
    {GameData::getArchiveBreakBone, "GetArchiveBreakBone", 0},
    {GameData::archiveDismemberPart, "ArchiveDismemberPart", 0},
    {GameData::getArchiveDismemberPart, "GetArchiveDismemberPart", 0},
    {GameData::archiveOnAir, "ArchiveOnAir", 0},
    {GameData::getArchiveOnAir, "GetArchiveOnAir", 0},
    {GameData::archiveDoFlip, "ArchiveDoFlip", 0},
    {GameData::getArchiveDoFlip, "GetArchiveDoFlip", 0},
    {GameData::archiveBreakPartVehicle, "ArchiveBreakPartVehicle", 0},
    {GameData::getArchiveBreakPartVehicle, "GetArchiveBreakPartVehicle", 0},
    {GameData::totalDismountCurrent, "TotalDismountCurrent", 0},
    {GameData::QZD_ToolThunder, "QZD_ToolThunder", 5},
    {GameData::QZD_ToolFire, "QZD_ToolFire", 5},
    {GameData::QZD_ToolHole, "QZD_ToolHole", 5},
    {GameData::QZD_TutorialThunder, "QZD_TutorialThunder", 0},
    {GameData::QZD_TutorialFire, "QZD_TutorialFire", 0},
    {GameData::QZD_TutorialHole, "QZD_TutorialHole", 0},
};
const PropCase<float> kFloatProps[] = {
    {GameData::totalDismount, "TotalDismount", 0.0f}, {GameData::scorePoint, "ScorePoint", 0.0f},
    {GameData::breakBoneTime, "BreakBoneTime", 0.0f}, {GameData::dismemberPart, "DismemberPart", 0.0f},
    {GameData::onAirTime, "OnAirTime", 0.0f},         {GameData::doFlip, "DoFlip", 0.0f},
    {GameData::breakPartVehicle, "BreakPartVehicle", 0.0f},
};

TEST_F(GameDataTest, AFreshInstallationReadsTheDefaults) {
  for (const auto& c : kIntProps) {
    // The key is spelled out by hand in the table because saved values are found by it: a renamed
    // key would make existing saves read as the default.
    EXPECT_EQ(c.prop.Key(), c.key);
    EXPECT_EQ(c.prop.Get(), c.fallback) << c.key;
  }
  for (const auto& c : kFloatProps) {
    EXPECT_EQ(c.prop.Key(), c.key);
    EXPECT_EQ(c.prop.Get(), c.fallback) << c.key;
  }
  EXPECT_EQ(GameData::nameDoll.Key(), "NameDoll");
  EXPECT_EQ(GameData::nameDoll.Get(), "P1");
}

TEST_F(GameDataTest, WritesArePlainUnderTheReadableKeyAndNotFlushed) {
  // Adding 3 keeps the written value apart from the default: 0 becomes 3 and 5 becomes 8, so a Set
  // that did nothing would show.
  for (const auto& c : kIntProps) c.prop.Set(c.fallback + 3);
  for (const auto& c : kFloatProps) c.prop.Set(1.25f);
  GameData::nameDoll.Set("Rider");

  // The -1 is returned only if the key is absent, and no row writes -1, so a value stored under
  // another key can't pass.
  for (const auto& c : kIntProps) EXPECT_EQ(store().getInt(c.key, -1), c.fallback + 3) << c.key;
  for (const auto& c : kFloatProps) EXPECT_EQ(store().getFloat(c.key, -1.0f), 1.25f) << c.key;
  EXPECT_EQ(store().getString("NameDoll"), "Rider");
  // Set changes the store in memory only: it is marked dirty, yet no file exists until someone
  // flushes.
  EXPECT_TRUE(store().dirty());
  EXPECT_FALSE(std::filesystem::exists(file()));

  // The next flush by anyone carries them; fractions survive the restart.
  store().flush();
  restart();
  // The default 5 plus 3, now read from disk by a new store object.
  EXPECT_EQ(GameData::QZD_ToolHole.Get(), 8);
  EXPECT_EQ(GameData::onAirTime.Get(), 1.25f);
  EXPECT_EQ(GameData::nameDoll.Get(), "Rider");
}

TEST_F(GameDataTest, ReadsGoToTheStoreEachTime) {
  EXPECT_EQ(GameData::QZD_ToolFire.Get(), 5);
  // This write goes past the setting object, so a Get that cached the 5 read above would fail on
  // the next line.
  store().setInt("QZD_ToolFire", 2);
  EXPECT_EQ(GameData::QZD_ToolFire.Get(), 2);
  store().deleteKey("QZD_ToolFire");
  EXPECT_EQ(GameData::QZD_ToolFire.Get(), 5);
}

// Nothing here resets these variables, so the checks hold only while no earlier test in the same
// process has changed them.
TEST(GameDataRunTime, EveryProcessStartsInNormalModeWithNothingSelected) {
  EXPECT_EQ(GameData::mode, GameMode::Normal);
  EXPECT_EQ(GameData::stateScreen, StateScreen::None);
  EXPECT_EQ(GameData::nameDollFake, "DollFake");
  EXPECT_TRUE(GameData::listProps.empty());
  EXPECT_TRUE(GameData::listNameLevel.empty());
  EXPECT_TRUE(GameData::listNameDoll.empty());
  EXPECT_TRUE(GameData::listNameVehicle.empty());
  EXPECT_FALSE(GameData::backToLevel);
  // The numeric values of the enumerators are pinned, so inserting one before them fails here.
  EXPECT_EQ(static_cast<int>(GameMode::OnlineFake), 3);
  EXPECT_EQ(static_cast<int>(StateScreen::Prop), 4);
}

}  // namespace
