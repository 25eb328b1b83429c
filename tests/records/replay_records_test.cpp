/*
 * Builds the records in memory and checks what they do by themselves: a replay copies its level
 * without the image, a curve reads its getter at each added key, and a run record takes the
 * current local time.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "records/dismount_data.h"
#include "records/replay.h"

namespace {

TEST(ReplayRecords, AReplayCopiesItsLevelWithoutTheThumbnail) {
  CustomLevel level("Hill");
  level.Image = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{1, 2});
  level.FillLevelItems({{"Saw", {}, {}, {1, 1, 1}, 0, false, false}}, false);
  Replay r(&level);
  ASSERT_TRUE(r.CustomLevel);
  EXPECT_EQ(r.CustomLevel->Name, "Hill");
  EXPECT_FALSE(r.CustomLevel->Image);
  EXPECT_TRUE(level.Image);  // the level itself keeps its thumbnail
  EXPECT_EQ(r.CustomLevel->LevelItemsInfo, level.LevelItemsInfo);
  EXPECT_TRUE(r.CustomLevel->IsValid);
  EXPECT_TRUE(r.Curves.empty());
  EXPECT_TRUE(r.Events.empty());
  EXPECT_FALSE(Replay(nullptr).CustomLevel);
}

TEST(ReplayRecords, CurvesSampleTheirGetter) {
  float live = 1.5f;
  // The getter reads live by reference, so each key holds the value at its own AddKey call: 1.5,
  // then -3.
  ReplayCurve curve("Doll", "Transform", "localPosition.x", [&] { return live; });
  curve.AddKey(0);
  live = -3;
  curve.AddKey(0.02f);
  EXPECT_EQ(curve.Keys, (std::vector<ReplayKey>{{0, 1.5f}, {0.02f, -3}}));
  // A loaded curve has no getter: it records nothing, and says so once.
  engine::log::resetOnce();
  engine::log::Capture log;
  ReplayCurve loaded;
  loaded.AddKey(0);
  loaded.AddKey(1);
  EXPECT_TRUE(loaded.Keys.empty());
  // Two AddKey calls give one warning; the reset above keeps an earlier test from having used it
  // up.
  EXPECT_EQ(log.count(engine::log::Level::Warn), 1);
}

TEST(ReplayRecords, ARunRecordIsStampedWithTheLocalTime) {
  io::DateTime before = io::DateTime::nowLocal();
  DismountData d("Doll", "Level1", 2, "Car", {"Saw"}, 10);
  EXPECT_EQ(d.Time.kind, io::DateTimeKind::Local);
  // The stamp must lie between two clock readings, as its exact value cannot be known.
  EXPECT_GE(d.Time, before);
  EXPECT_LE(d.Time, io::DateTime::nowLocal());
  EXPECT_FALSE(d.SpawnedIds.has_value());
}

}  // namespace
