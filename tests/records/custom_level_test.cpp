/*
 * Covers the level record in memory, with no file or stream involved: the values a new level
 * starts with, how item states from the editor become stored items and a validity flag, and what a
 * copy shares with its source. The item() helper supplies states that differ only in name and
 * overlap, so the remaining members can be checked against constants.
 */
#include <gtest/gtest.h>

#include "records/custom_level.h"

namespace {

TEST(CustomLevel, ANewLevelHasTheEditorDefaults) {
  CustomLevel level("Fresh");
  EXPECT_EQ(level.Name, "Fresh");
  // The zone and camera defaults also appear as bytes in the codec's layout test, so changing them
  // here breaks that one too.
  EXPECT_EQ(level.StickmanZonePosition, (CustomVector3{0, 5, 0.1f}));
  EXPECT_EQ(level.CameraPosition, (CustomVector3{-2, -3, -100}));
  EXPECT_EQ(level.CameraOrtho, 14);
  EXPECT_FALSE(level.Image);
  EXPECT_EQ(level.Time, io::DateTime{});
  EXPECT_TRUE(level.LevelItemsInfo.empty());
  EXPECT_FALSE(level.IsValid);
}

LevelItemState item(const char* name, bool intersected) {
  LevelItemState s;
  s.Name = name;
  s.Position = {1, 2, 0};
  s.Rotation = {0, 0, 90};
  s.Scale = {2, 1, 1};
  s.Speed = 4;
  s.IsKinematic = true;
  s.IsIntersected = intersected;
  return s;
}

TEST(CustomLevel, FillLevelItemsRecordsEveryItemAndItsValidity) {
  struct Case {
    const char* what;
    std::vector<LevelItemState> items;
    bool zoneIntersected;
    bool valid;
  };
  // A level is valid when neither the zone nor any item overlaps. In the last case one overlap
  // spoils the level, but all three items must still be recorded.
  const Case cases[] = {
      {"nothing overlaps", {item("Saw", false), item("Crate", false)}, false, true},
      {"the start zone overlaps, no items", {}, true, false},
      {"one item of three overlaps", {item("Saw", false), item("Crate", true), item("Bomb", false)}, false, false},
  };
  for (const Case& c : cases) {
    CustomLevel level("L");
    // Without clearing, the list would end up one longer than the case's items.
    level.LevelItemsInfo.push_back(std::make_shared<LevelItemInfo>());  // replaced, not kept
    level.FillLevelItems(c.items, c.zoneIntersected);
    EXPECT_EQ(level.IsValid, c.valid) << c.what;
    EXPECT_EQ(level.Time.kind, io::DateTimeKind::Local);
    ASSERT_EQ(level.LevelItemsInfo.size(), c.items.size()) << c.what;
    for (size_t i = 0; i < c.items.size(); ++i) {
      const LevelItemInfo& info = *level.LevelItemsInfo[i];
      EXPECT_EQ(info.Name, c.items[i].Name);
      EXPECT_EQ(info.Position, (CustomVector3{1, 2, 0}));
      EXPECT_EQ(info.Rotation, (CustomVector3{0, 0, 90}));
      EXPECT_EQ(info.Scale, (CustomVector3{2, 1, 1}));
      EXPECT_EQ(info.Speed, 4);
      EXPECT_TRUE(info.IsKinematic);
    }
  }
}

TEST(CustomLevel, CopySharesItemsAndImageButNotTheDate) {
  CustomLevel level("Orig");
  level.FillLevelItems({item("Saw", false)}, false);
  level.Image = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{9});
  level.CameraOrtho = 20;
  auto copy = level.CopyCustomLevel();
  EXPECT_EQ(copy->Name, "Orig");
  EXPECT_EQ(copy->Image, level.Image);
  ASSERT_EQ(copy->LevelItemsInfo.size(), 1u);
  // Same pointer, so an edit to an item through the copy shows in the original; the lists
  // themselves are separate, so adding or removing does not.
  EXPECT_EQ(copy->LevelItemsInfo[0], level.LevelItemsInfo[0]);
  EXPECT_NE(&copy->LevelItemsInfo, &level.LevelItemsInfo);
  EXPECT_TRUE(copy->IsValid);
  EXPECT_EQ(copy->CameraOrtho, 20);
  // FillLevelItems dated the original, but the copy starts with an unset time.
  EXPECT_EQ(copy->Time, io::DateTime{});
  // Update changes the name and image only.
  copy->Update("Renamed", nullptr);
  EXPECT_EQ(copy->Name, "Renamed");
  EXPECT_FALSE(copy->Image);
  EXPECT_EQ(level.Name, "Orig");
  // Update swapped the copy's pointer and left the shared image bytes alone.
  EXPECT_TRUE(level.Image);
}

}  // namespace
