// The stored class names and member orders of the replay records are part of the file format:
// these fixtures spell out a run record and a small replay byte for byte, so any change to a
// name, a member order or a type shows here.
#include <gtest/gtest.h>

#include "records/custom_level_codec.h"
#include "platform/io/nrbf_bytes.h"
#include "records/replay_data_codec.h"

namespace {

using testing_support::Bytes;

// A kClassWithId record takes its names and types from an earlier record of the same class, so it
// holds just its own id, that record's id and the values.
constexpr uint8_t kClassWithId = 1, kSystemClass = 4, kClass = 5, kBinaryArray = 7, kBoxed = 8, kPrimitiveArray = 15,
                  kStringArray = 17;
// Binary types.
constexpr uint8_t bPrimitive = 0, bString = 1, bObject = 2, bSystemClass = 3, bClass = 4, bStringArray = 6,
                  bPrimitiveArray = 7;
// Primitive types.
constexpr uint8_t pInt32 = 8, pSingle = 11, pDateTime = 13;

constexpr int64_t kTicks = 638'505'640'890'000'000;  // 2024-05-06 07:08:09
const std::string kLibrary(kRecordsLibrary);
// Gives the list's stored type name, with the item type in double brackets: "System.Int32[]"
// becomes "System.Collections.Generic.List`1[[System.Int32[]]]".
std::string listOf(const std::string& type) { return "System.Collections.Generic.List`1[[" + type + "]]"; }

TEST(ReplayDataLayout, DismountDataIsFrozen) {
  // The empty vehicle name and the repeated "Saw" are there to show shared strings: a text seen
  // before is written as a reference to its first id.
  DismountData d("Doll", "Custom My", 2, "", {"Saw", "", "Saw"}, 1234);
  // Replaces the time stamped by the constructor, which would make the bytes differ on each run.
  d.Time = {kTicks, io::DateTimeKind::Local};
  d.SpawnedIds = std::vector<std::vector<int32_t>>{{1, 2}, {}};
  const std::string spawned = listOf("System.Int32[]");

  Bytes b;
  b.header(1).library(2, kLibrary);
  b.u8(kClass).i32(1).lps("DismountData").i32(8);
  for (auto m : {"Time", "DollName", "LevelName", "PoseIndex", "VehicleName", "PropNames", "Score", "SpawnedIds"}) b.lps(m);
  // All eight type bytes come first. The details follow in member order, but only for types that
  // need them: a primitive code for Time, PoseIndex and Score, and a class name for SpawnedIds.
  b.u8(bPrimitive).u8(bString).u8(bString).u8(bPrimitive).u8(bString).u8(bStringArray).u8(bPrimitive).u8(bSystemClass);
  b.u8(pDateTime).u8(pInt32).u8(pInt32).lps(spawned).i32(2);
  // The kind sits in the top two bits, above the ticks; Local is 2.
  b.u64(static_cast<uint64_t>(kTicks) | (2ull << 62));  // Time: ticks, kind Local
  b.string(3, "Doll").string(4, "Custom My").i32(2).string(5, "");
  // PropNames and SpawnedIds are references to records written after this one, while Score stands
  // inline between them.
  b.ref(6).i32(1234).ref(7);
  // PropNames: a string array sharing its repeated texts.
  b.u8(kStringArray).i32(6).i32(3).string(8, "Saw").ref(5).ref(8);
  // SpawnedIds: a list whose items are a jagged array of Int32 arrays.
  b.u8(kSystemClass).i32(7).lps(spawned).i32(3).lps("_items").lps("_size").lps("_version");
  b.u8(bSystemClass).u8(bPrimitive).u8(bPrimitive).lps("System.Int32[][]").u8(pInt32).u8(pInt32);
  b.ref(9).i32(2).i32(0);
  // The 1 after the id marks a jagged array, followed by rank 1 and length 2. Each item is a
  // reference to its own Int32 array.
  b.u8(kBinaryArray).i32(9).u8(1).i32(1).i32(2).u8(bPrimitiveArray).u8(pInt32).ref(10).ref(11);
  b.u8(kPrimitiveArray).i32(10).i32(2).u8(pInt32).i32(1).i32(2);
  // The empty inner list still gets a record of length 0; it is not written as null.
  b.u8(kPrimitiveArray).i32(11).i32(0).u8(pInt32);
  b.end();

  std::string written = ReplayDataCodec::EncodeDismountData(d).value();
  EXPECT_EQ(testing_support::firstDifference(written, b.str()), -1);
}

// Ids are given at first mention and referenced objects follow in id order, so the stream runs
// breadth first: root, lists, arrays, items, then what the items refer to.
TEST(ReplayDataLayout, ReplayIsFrozen) {
  Replay r;
  auto curve = std::make_shared<ReplayCurve>("Doll/Head", "Transform", "localPosition.x", nullptr);
  curve->Keys = {{0.0f, 1.5f}, {0.1f, 2.0f}};
  r.Curves.push_back(curve);
  r.Events.push_back(std::make_shared<ReplayEvent>(0.5f, "Doll/Head", "ShowBone", 3.0f));
  r.Events.push_back(std::make_shared<ReplayEvent>(0.75f, "Doll", "Scream", std::string("Loud")));
  r.Events.push_back(std::make_shared<ReplayEvent>(1.0f, "Bomb", "Blow", std::monostate{}));

  const std::string curves = listOf("ReplaySystem.Models.ReplayCurve, " + kLibrary);
  const std::string events = listOf("ReplaySystem.Models.ReplayEvent, " + kLibrary);
  const std::string keys = listOf("ReplaySystem.Models.ReplayKey, " + kLibrary);
  // Writes the part all three lists share, up to the member types. The caller must add the values
  // straight after it: items reference, size and version.
  auto listRecord = [](Bytes& b, int32_t id, const std::string& name, const std::string& arrayType) {
    b.u8(kSystemClass).i32(id).lps(name).i32(3).lps("_items").lps("_size").lps("_version");
    b.u8(bClass).u8(bPrimitive).u8(bPrimitive).lps(arrayType).i32(2).u8(pInt32).u8(pInt32);
  };

  Bytes b;
  b.header(1).library(2, kLibrary);
  b.u8(kClass).i32(1).lps("ReplaySystem.Models.Replay").i32(3).lps("Curves").lps("Events").lps("CustomLevel");
  // The first 2 is the library of the CustomLevel member's type, the second the library of Replay
  // itself.
  b.u8(bSystemClass).u8(bSystemClass).u8(bClass).lps(curves).lps(events).lps("CustomLevel").i32(2).i32(2);
  b.ref(3).ref(4).null();  // Curves, Events, no custom level
  listRecord(b, 3, curves, "ReplaySystem.Models.ReplayCurve[]");
  b.ref(5).i32(1).i32(0);
  listRecord(b, 4, events, "ReplaySystem.Models.ReplayEvent[]");
  b.ref(6).i32(3).i32(0);
  b.u8(kBinaryArray).i32(5).u8(0).i32(1).i32(1).u8(bClass).lps("ReplaySystem.Models.ReplayCurve").i32(2).ref(7);
  b.u8(kBinaryArray).i32(6).u8(0).i32(1).i32(3).u8(bClass).lps("ReplaySystem.Models.ReplayEvent").i32(2);
  b.ref(8).ref(9).ref(10);
  // The curve.
  b.u8(kClass).i32(7).lps("ReplaySystem.Models.ReplayCurve").i32(4).lps("ObjectPath").lps("Type").lps("PropertyName")
      .lps("Keys");
  b.u8(bString).u8(bClass).u8(bString).u8(bSystemClass).lps("ReplaySystem.Models.TypeReference").i32(2).lps(keys).i32(2);
  b.string(11, "Doll/Head").ref(12).string(13, "localPosition.x").ref(14);
  // The events: a float, a text and no parameter.
  b.u8(kClass).i32(8).lps("ReplaySystem.Models.ReplayEvent").i32(4).lps("Time").lps("ObjectPath").lps("MethodName")
      .lps("MethodParameter");
  // MethodParameter is declared as a plain object, which needs no type detail, so the one
  // primitive code here belongs to Time.
  b.u8(bPrimitive).u8(bString).u8(bString).u8(bObject).u8(pSingle).i32(2);
  // "Doll/Head" was first written in the curve as id 11. The float parameter is boxed with its own
  // type code because the member's declared type does not tell it.
  b.f32(0.5f).ref(11).string(15, "ShowBone").u8(kBoxed).u8(pSingle).f32(3.0f);
  // Id 9 reuses the layout of record 8. A text parameter is an ordinary string record, without a
  // box.
  b.u8(kClassWithId).i32(9).i32(8).f32(0.75f).string(16, "Doll").string(17, "Scream").string(18, "Loud");
  b.u8(kClassWithId).i32(10).i32(8).f32(1.0f).string(19, "Bomb").string(20, "Blow").null();
  // The curve's component type, then its keys: inline structs in their array.
  b.u8(kClass).i32(12).lps("ReplaySystem.Models.TypeReference").i32(2).lps("TypeName").lps("LibraryName");
  // The library name is written here as a text with its own id, apart from library record 2.
  b.u8(bString).u8(bString).i32(2).string(21, "Transform").string(22, kLibrary);
  listRecord(b, 14, keys, "ReplaySystem.Models.ReplayKey[]");
  b.ref(23).i32(2).i32(0);
  b.u8(kBinaryArray).i32(23).u8(0).i32(1).i32(2).u8(bClass).lps("ReplaySystem.Models.ReplayKey").i32(2);
  // Keys are values, so they stand directly in the array instead of behind references; they still
  // use up ids 24 and 25.
  b.u8(kClass).i32(24).lps("ReplaySystem.Models.ReplayKey").i32(2).lps("Time").lps("Value");
  b.u8(bPrimitive).u8(bPrimitive).u8(pSingle).u8(pSingle).i32(2).f32(0.0f).f32(1.5f);
  b.u8(kClassWithId).i32(25).i32(24).f32(0.1f).f32(2.0f);
  b.end();

  std::string written = ReplayDataCodec::EncodeReplay(r).value();
  EXPECT_EQ(testing_support::firstDifference(written, b.str()), -1);
}

}  // namespace
