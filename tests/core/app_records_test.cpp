/*
 * Covers the hub's run records, its custom levels and the selections that scenes hand to one
 * another. Replay records stay in the order they were added until SortReplaysData() puts the
 * oldest first, while SortCustomLevelsInfos() puts the newest first. The accessors return
 * references, so the tests change the hub's state by assigning through them and read it back the
 * same way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "records/custom_level.h"
#include "hub_fixture.h"
#include "records/dismount_data.h"

namespace hub_test {
namespace {

using ::testing::ElementsAre;

using RecordsTest = HubTest;

// Times are counted in ticks, so the seconds are scaled up. Small numbers are enough, since only
// their order matters to the sorts.
io::DateTime at(int64_t seconds) { return io::DateTime{seconds * io::DateTime::kTicksPerSecond, io::DateTimeKind::Local}; }

DismountData record(int64_t seconds, int score) {
  DismountData d;
  d.Time = at(seconds);
  d.Score = score;
  return d;
}

std::vector<std::string> names(const OrderedMap<DismountData>& map) {
  std::vector<std::string> out;
  for (const auto& [name, data] : map) out.push_back(name);
  return out;
}

TEST_F(RecordsTest, SortReplaysDataPutsTheOldestFirstAndKeepsEachRecordWithItsName) {
  App::AddReplayData("late", record(300, 3));
  App::AddReplayData("early", record(100, 1));
  App::AddReplayData("middle", record(200, 2));
  EXPECT_THAT(names(App::ReplaysData()), ElementsAre("late", "early", "middle")) << "insertion order";
  App::SortReplaysData();
  EXPECT_THAT(names(App::ReplaysData()), ElementsAre("early", "middle", "late"));
  // The scores 1 to 3 follow the times, so a sort that moved the names without their records would
  // be noticed here.
  EXPECT_EQ(App::ReplaysData().at("late").Score, 3);
  EXPECT_EQ(App::ReplaysData().at("early").Score, 1);
}

TEST_F(RecordsTest, AReplayNameCanBeAddedOnlyOnce) {
  App::AddReplayData("run", record(100, 1));
  // The refused call must leave the first record alone: still one entry, with score 1 and not 2.
  // Erasing the name makes it free again.
  EXPECT_THROW(App::AddReplayData("run", record(200, 2)), std::invalid_argument);
  EXPECT_EQ(App::ReplaysData().size(), 1u);
  EXPECT_EQ(App::ReplaysData().at("run").Score, 1);
  App::ReplaysData().erase("run");
  EXPECT_NO_THROW(App::AddReplayData("run", record(200, 2)));
}

TEST_F(RecordsTest, SortCustomLevelsInfosPutsTheNewestFirst) {
  // Added as 200, 100, 300, an order that is sorted neither way, so the result cannot be right by
  // chance.
  for (auto [name, seconds] : {std::pair{"b", 200}, {"a", 100}, {"c", 300}}) {
    auto level = std::make_shared<CustomLevel>(name);
    level->Time = at(seconds);
    App::CustomLevels().push_back(level);
  }
  App::SortCustomLevelsInfos();
  std::vector<std::string> order;
  for (auto& level : App::CustomLevels()) order.push_back(level->Name);
  EXPECT_THAT(order, ElementsAre("c", "b", "a"));
}

TEST_F(RecordsTest, TheSelectionsStartEmptyAndKeepWhatScenesHandOver) {
  EXPECT_EQ(App::CurrentLevelName(), "");
  EXPECT_EQ(App::CustomLevel(), nullptr);
  EXPECT_FALSE(App::ReplayData().has_value());
  EXPECT_FALSE(App::ReplayFromMenu());
  App::CurrentLevelName() = "Custom";
  App::CustomLevel() = std::make_shared<CustomLevel>("Mine");
  App::ReplayData() = record(5, 7);
  App::ReplayFromMenu() = true;
  EXPECT_EQ(App::CurrentLevelName(), "Custom");
  EXPECT_EQ(App::CustomLevel()->Name, "Mine");
  EXPECT_EQ(App::ReplayData()->Score, 7);
  EXPECT_TRUE(App::ReplayFromMenu());
}

}  // namespace
}  // namespace hub_test
