/*
 * Pins down the stored form of a custom level and checks that it can be read back. One test
 * compares the encoder's output with a stream assembled by hand, because a round trip alone would
 * miss a change made alike in writing and reading. The others encode and decode levels with full,
 * empty, null and damaged content. Most start from sample(), so a change to it must be carried
 * over into the hand-made bytes.
 */
#include <gtest/gtest.h>

#include "records/custom_level_codec.h"
#include "platform/io/nrbf_bytes.h"

namespace {

using testing_support::Bytes;

// Fits in 62 bits, which leaves the top two bits of the stored 64 free for the kind of time.
constexpr int64_t kTicks = 638'505'640'890'000'000;

// The zone, camera position and camera size are left at their constructor defaults, and the
// expected bytes below contain those defaults. The two items differ in every member, so swapped
// items or mixed-up members show.
CustomLevel sample() {
  CustomLevel level("My Level");
  level.Image = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{0x89, 0x50});
  level.Time = {kTicks, io::DateTimeKind::Local};
  level.LevelItemsInfo.push_back(std::make_shared<LevelItemInfo>("Saw", engine::Vec3{1, 2, 0}, engine::Vec3{0, 0, 45},
                                                                 engine::Vec3{1, 1, 1}, 3, true));
  level.LevelItemsInfo.push_back(std::make_shared<LevelItemInfo>("Crate", engine::Vec3{-4, 0.5f, 0},
                                                                 engine::Vec3{0, 0, 0}, engine::Vec3{2, 2, 1}, 0, false));
  level.IsValid = true;
  return level;
}

// Class names and member orders are part of the file format.
TEST(CustomLevelCodec, LayoutIsFrozen) {
  // The prefixes follow the .NET binary format: k for record types, b for the tag of a member's
  // type, p for primitive type codes.
  constexpr uint8_t kClassWithId = 1, kSystemClass = 4, kClass = 5, kBinaryArray = 7, kPrimitiveArray = 15;
  constexpr uint8_t bPrimitive = 0, bString = 1, bSystemClass = 3, bClass = 4, bPrimitiveArray = 7;
  constexpr uint8_t pBoolean = 1, pByte = 2, pInt32 = 8, pSingle = 11, pDateTime = 13;
  const std::string lib(kRecordsLibrary);
  const std::string items = "System.Collections.Generic.List`1[[LevelItemInfo, " + lib + "]]";
  // Refers back to object 5, the first vector, for the member names and types. That vector must
  // therefore come earlier in the stream, written in full.
  auto vector3 = [](Bytes& b, int32_t id, float x, float y, float z) { b.u8(kClassWithId).i32(id).i32(5).f32(x).f32(y).f32(z); };

  Bytes b;
  b.header(1).library(2, lib);
  b.u8(kClass).i32(1).lps("CustomLevel").i32(8);
  for (auto m : {"Name", "Image", "Time", "StickmanZonePosition", "LevelItemsInfo", "IsValid", "CameraPosition", "CameraOrtho"})
    b.lps(m);
  // One tag per member, in the order of the names above. The next line adds details for every tag
  // except the string's, which has none.
  b.u8(bString).u8(bPrimitiveArray).u8(bPrimitive).u8(bClass).u8(bSystemClass).u8(bPrimitive).u8(bClass).u8(bPrimitive);
  b.u8(pByte).u8(pDateTime).lps("CustomVector3").i32(2).lps(items).u8(pBoolean).lps("CustomVector3").i32(2).u8(pSingle);
  b.i32(2);
  // The name is stored in place, the image as a reference to object 4 further on. The time carries
  // its kind in the top two bits, where 2 means local.
  b.string(3, "My Level").ref(4).u64(static_cast<uint64_t>(kTicks) | (2ull << 62));
  b.u8(kClass).i32(5).lps("CustomVector3").i32(3).lps("X").lps("Y").lps("Z").u8(bPrimitive).u8(bPrimitive).u8(bPrimitive);
  b.u8(pSingle).u8(pSingle).u8(pSingle).i32(2).f32(0).f32(5).f32(0.1f);  // the start zone, inline
  b.ref(6).u8(1);
  vector3(b, 7, -2, -3, -100);
  b.f32(14);
  // Objects that were only referenced follow the root in the order of their references: image 4,
  // then list 6, which leads to array 8 and items 9 and 10.
  b.u8(kPrimitiveArray).i32(4).i32(2).u8(pByte).u8(0x89).u8(0x50);  // the thumbnail bytes
  b.u8(kSystemClass).i32(6).lps(items).i32(3).lps("_items").lps("_size").lps("_version");
  // The values are the reference to the array, a size of 2 and a version of 0.
  b.u8(bClass).u8(bPrimitive).u8(bPrimitive).lps("LevelItemInfo[]").i32(2).u8(pInt32).u8(pInt32).ref(8).i32(2).i32(0);
  b.u8(kBinaryArray).i32(8).u8(0).i32(1).i32(2).u8(bClass).lps("LevelItemInfo").i32(2).ref(9).ref(10);
  b.u8(kClass).i32(9).lps("LevelItemInfo").i32(6);
  for (auto m : {"Name", "Position", "Rotation", "Scale", "Speed", "IsKinematic"}) b.lps(m);
  b.u8(bString).u8(bClass).u8(bClass).u8(bClass).u8(bPrimitive).u8(bPrimitive);
  b.lps("CustomVector3").i32(2).lps("CustomVector3").i32(2).lps("CustomVector3").i32(2).u8(pInt32).u8(pBoolean).i32(2);
  b.string(11, "Saw");
  vector3(b, 12, 1, 2, 0);
  vector3(b, 13, 0, 0, 45);
  vector3(b, 14, 1, 1, 1);
  b.i32(3).u8(1);
  // The second item takes its layout from object 9, so neither names nor type tags are repeated.
  b.u8(kClassWithId).i32(10).i32(9).string(15, "Crate");
  vector3(b, 16, -4, 0.5f, 0);
  vector3(b, 17, 0, 0, 0);
  vector3(b, 18, 2, 2, 1);
  b.i32(0).u8(0);
  b.end();

  std::string written = CustomLevelCodec::Encode(sample()).value();
  EXPECT_EQ(testing_support::firstDifference(written, b.str()), -1);
}

TEST(CustomLevelCodec, RoundTripsEveryMember) {
  CustomLevel level = sample();
  // The order matters: the second pass clears the image and nothing restores it, so with false
  // first the other pass would read through a null pointer.
  for (bool withImage : {true, false}) {
    if (!withImage) {
      level.Image = nullptr;
    }
    std::string error;
    auto back = CustomLevelCodec::Decode(CustomLevelCodec::Encode(level).value(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Name, level.Name);
    // A missing image must come back as null, not as an empty byte list.
    EXPECT_EQ(static_cast<bool>(back->Image), withImage);
    if (withImage) {
      EXPECT_EQ(*back->Image, *level.Image);
    }
    EXPECT_EQ(back->Time, level.Time);
    EXPECT_EQ(back->StickmanZonePosition, level.StickmanZonePosition);
    ASSERT_EQ(back->LevelItemsInfo.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      const LevelItemInfo &a = *back->LevelItemsInfo[i], &b = *level.LevelItemsInfo[i];
      EXPECT_EQ(a.Name, b.Name);
      EXPECT_EQ(a.Position, b.Position);
      EXPECT_EQ(a.Rotation, b.Rotation);
      EXPECT_EQ(a.Scale, b.Scale);
      EXPECT_EQ(a.Speed, b.Speed);
      EXPECT_EQ(a.IsKinematic, b.IsKinematic);
    }
    EXPECT_EQ(back->IsValid, level.IsValid);
    EXPECT_EQ(back->CameraPosition, level.CameraPosition);
    EXPECT_EQ(back->CameraOrtho, level.CameraOrtho);
  }
}

TEST(CustomLevelCodec, AnEmptyLevelAndNullItemSlotsRoundTrip) {
  CustomLevel level("");
  level.LevelItemsInfo = {nullptr, std::make_shared<LevelItemInfo>("Saw", engine::Vec3{}, engine::Vec3{}, engine::Vec3{1, 1, 1}, 0, false)};
  auto back = CustomLevelCodec::Decode(CustomLevelCodec::Encode(level).value());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Name, "");
  // Dropping the null moves "Saw" from slot 1 to slot 0, so item positions are not kept when a
  // level has null slots.
  ASSERT_EQ(back->LevelItemsInfo.size(), 1u);  // the null slot holds nothing
  EXPECT_EQ(back->LevelItemsInfo[0]->Name, "Saw");
}

TEST(CustomLevelCodec, DamagedStreamsGiveNoLevel) {
  std::string bytes = CustomLevelCodec::Encode(sample()).value();
  std::string error;
  // The last byte is the end record alone. All the level's data is still there, yet the stream
  // must be refused.
  EXPECT_FALSE(CustomLevelCodec::Decode(bytes.substr(0, bytes.size() - 1), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(CustomLevelCodec::Decode("", &error));
}

}  // namespace
