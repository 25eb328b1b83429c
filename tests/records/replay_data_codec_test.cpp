// Replays and run records come back from their streams as they were written.
#include <gtest/gtest.h>

#include "records/custom_level_codec.h"
#include "io/atomic_file.h"
#include "platform/io/python_decoder.h"
#include "records/replay_data_codec.h"
#include "support/temp_dir.h"

namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. On failure
// value_or passes an empty stream on instead of throwing, and the result may be null, so callers
// must check it.
std::shared_ptr<Replay> roundTrip(const Replay& r) {
  std::string error;
  auto bytes = ReplayDataCodec::EncodeReplay(r, &error);
  EXPECT_TRUE(bytes) << error;
  auto back = ReplayDataCodec::DecodeReplay(bytes.value_or(""), &error);
  EXPECT_TRUE(back) << error;
  return back;
}

std::shared_ptr<DismountData> roundTrip(const DismountData& d) {
  std::string error;
  auto bytes = ReplayDataCodec::EncodeDismountData(d, &error);
  EXPECT_TRUE(bytes) << error;
  auto back = ReplayDataCodec::DecodeDismountData(bytes.value_or(""), &error);
  EXPECT_TRUE(back) << error;
  return back;
}

std::shared_ptr<CustomLevel> sampleLevel() {
  auto level = std::make_shared<CustomLevel>("Hill");
  // Set so that the replay test can see the image being left out; with no image here, that check
  // would prove nothing.
  level->Image = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{1, 2, 3});
  level->StickmanZonePosition = {3, 8, 0.1f};
  level->LevelItemsInfo.push_back(std::make_shared<LevelItemInfo>("Saw", engine::Vec3{1, 2, 0}, engine::Vec3{0, 0, 30},
                                                                  engine::Vec3{1, 1, 1}, -2, true));
  level->IsValid = true;
  return level;
}

Replay sampleReplay() {
  auto level = sampleLevel();
  // The local level is released when this function returns, so the replay has to keep a level of
  // its own.
  Replay r(level.get());
  for (int c = 0; c < 3; ++c) {
    // Shared paths and types: written once, referenced after.
    auto curve = std::make_shared<ReplayCurve>("Doll/Body", c == 2 ? "SpriteRenderer" : "Transform",
                                               c == 2 ? "m_Color.a" : (c ? "localPosition.y" : "localPosition.x"), nullptr);
    // Values encode their place: key k of curve c is at k * 0.02 and holds c * 10 + k, so key 3 of
    // curve 2 holds 23. A mixed-up curve or key shows at once.
    for (int k = 0; k < 4; ++k) curve->Keys.push_back({k * 0.02f, c * 10.0f + k});
    r.Curves.push_back(curve);
  }
  r.Curves.push_back(std::make_shared<ReplayCurve>("Empty", "Transform", "localScale.x", nullptr));  // no keys
  // The four events cover the kinds of parameter: a number, a text beyond ASCII, none, and an
  // empty text, which must not turn into none.
  r.Events.push_back(std::make_shared<ReplayEvent>(0.25f, "Doll/Body", "ShowBone", 12.5f));
  r.Events.push_back(std::make_shared<ReplayEvent>(0.5f, "Doll/Head", "Scream", std::string("Ааа!")));
  r.Events.push_back(std::make_shared<ReplayEvent>(0.75f, "Bomb", "Blow", std::monostate{}));
  r.Events.push_back(std::make_shared<ReplayEvent>(0.8f, "Bomb", "Say", std::string()));
  return r;
}

TEST(ReplayDataCodec, ReplayRoundTripsCurvesEventsAndLevel) {
  Replay r = sampleReplay();
  auto back = roundTrip(r);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->Curves.size(), r.Curves.size());
  for (size_t i = 0; i < r.Curves.size(); ++i) {
    EXPECT_EQ(back->Curves[i]->ObjectPath, r.Curves[i]->ObjectPath);
    EXPECT_EQ(back->Curves[i]->Type, r.Curves[i]->Type);
    EXPECT_EQ(back->Curves[i]->PropertyName, r.Curves[i]->PropertyName);
    EXPECT_EQ(back->Curves[i]->Keys, r.Curves[i]->Keys);
    EXPECT_FALSE(back->Curves[i]->ValueGetter);  // loaded curves have no getter
  }
  ASSERT_EQ(back->Events.size(), r.Events.size());
  for (size_t i = 0; i < r.Events.size(); ++i) {
    EXPECT_EQ(back->Events[i]->Time, r.Events[i]->Time);
    EXPECT_EQ(back->Events[i]->ObjectPath, r.Events[i]->ObjectPath);
    EXPECT_EQ(back->Events[i]->MethodName, r.Events[i]->MethodName);
    // Compares the kind held as well as the value, so an empty text read back as no parameter
    // fails.
    EXPECT_EQ(back->Events[i]->MethodParameter, r.Events[i]->MethodParameter) << "event " << i;
  }
  // The replay's copy of the level has everything but the thumbnail.
  ASSERT_TRUE(back->CustomLevel);
  EXPECT_EQ(back->CustomLevel->Name, "Hill");
  EXPECT_FALSE(back->CustomLevel->Image);
  EXPECT_EQ(back->CustomLevel->StickmanZonePosition, (CustomVector3{3, 8, 0.1f}));
  ASSERT_EQ(back->CustomLevel->LevelItemsInfo.size(), 1u);
  EXPECT_EQ(back->CustomLevel->LevelItemsInfo[0]->Speed, -2);
  EXPECT_TRUE(back->CustomLevel->IsValid);
}

TEST(ReplayDataCodec, EmptyReplayAndNullSlotsRoundTrip) {
  auto empty = roundTrip(Replay());
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->Curves.empty());
  EXPECT_TRUE(empty->Events.empty());
  EXPECT_FALSE(empty->CustomLevel);
  // A null curve or event in memory is written as a null slot and left out when read.
  Replay r;
  // Nulls on both sides of the real curve show that reading goes on past a null slot; the curve
  // moves from index 1 to 0.
  r.Curves = {nullptr, std::make_shared<ReplayCurve>("A", "Transform", "localPosition.x", nullptr), nullptr};
  r.Events = {nullptr};
  auto back = roundTrip(r);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->Curves.size(), 1u);
  EXPECT_EQ(back->Curves[0]->ObjectPath, "A");
  EXPECT_TRUE(back->Events.empty());
}

TEST(ReplayDataCodec, DismountDataKeepsTimeToTheTickAndSpawnedIds) {
  // The empty prop name in the middle must keep its place, unlike a null slot, which is dropped.
  // The negative score checks the sign.
  DismountData d("Doll2", "Level3", 4, "Bike", {"Saw", "", "Crate"}, -17);
  // A tick is 100 nanoseconds, so this adds 123.4567 ms, and storing the time in whole
  // milliseconds would lose part of it.
  d.Time.ticks += 1234567;  // an odd tick count survives exactly
  struct Case {
    const char* what;
    std::optional<std::vector<std::vector<int32_t>>> spawned;
  };
  // The first two cases must stay distinct: no list at all, against a list of two empty arrays.
  const Case cases[] = {
      {"no spawners", std::nullopt},
      {"no spawner dropped anything", std::vector<std::vector<int32_t>>{{}, {}}},
      {"nested arrays", std::vector<std::vector<int32_t>>{{0, 2, 1}, {}, {5}}},
  };
  for (const Case& c : cases) {
    // The same record serves all cases; just this member changes between them.
    d.SpawnedIds = c.spawned;
    auto back = roundTrip(d);
    ASSERT_TRUE(back) << c.what;
    EXPECT_EQ(back->Time.ticks, d.Time.ticks);
    EXPECT_EQ(back->Time.kind, io::DateTimeKind::Local);
    EXPECT_EQ(back->DollName, "Doll2");
    EXPECT_EQ(back->LevelName, "Level3");
    EXPECT_EQ(back->PoseIndex, 4);
    EXPECT_EQ(back->VehicleName, "Bike");
    EXPECT_EQ(back->PropNames, d.PropNames);
    EXPECT_EQ(back->Score, -17);
    EXPECT_EQ(back->SpawnedIds, c.spawned) << c.what;
  }
}

TEST(ReplayDataCodec, AStreamOfAnotherRecordIsRefused) {
  DismountData d("Doll", "Level", 0, "", {}, 0);
  // All three streams are well formed, so a refusal can come only from the type of the root
  // object, which the message has to name.
  std::string runRecord = ReplayDataCodec::EncodeDismountData(d).value();
  std::string replay = ReplayDataCodec::EncodeReplay(Replay()).value();
  std::string level = CustomLevelCodec::Encode(CustomLevel("x")).value();
  std::string error;
  EXPECT_FALSE(ReplayDataCodec::DecodeReplay(runRecord, &error));
  EXPECT_NE(error.find("expected an object of ReplaySystem.Models.Replay"), std::string::npos) << error;
  EXPECT_FALSE(ReplayDataCodec::DecodeDismountData(replay, &error));
  EXPECT_FALSE(ReplayDataCodec::DecodeDismountData(level, &error));
}

TEST(ReplayDataCodec, AMemberOfTheWrongTypeIsRefused) {
  // A replay event whose parameter is a boxed Int32: neither none, a Single nor a text.
  Replay r;
  r.Events.push_back(std::make_shared<ReplayEvent>(0.0f, "A", "B", 1.0f));
  std::string bytes = ReplayDataCodec::EncodeReplay(r).value();
  // The boxed Single is the only MemberPrimitiveTyped record: 08 0B <4 bytes>. Retype it Int32.
  size_t at = bytes.find(std::string("\x08\x0B\x00\x00\x80\x3F", 6));
  // The search text is given with its length of 6 because it contains zero bytes; 00 00 80 3F is
  // 1.0f in little-endian order.
  ASSERT_NE(at, std::string::npos);
  // The type code follows the record type. Int32 and Single both take four bytes, so the rest of
  // the stream still lines up and the type is the one thing wrong.
  bytes[at + 1] = 0x08;
  std::string error;
  EXPECT_FALSE(ReplayDataCodec::DecodeReplay(bytes, &error));
  EXPECT_NE(error.find("expected a Single"), std::string::npos) << error;
}

// A second decoder catches a mistake that the encoder and decoder here share, which a round trip
// would hide. Without Python the test is skipped, not failed.
TEST(ReplayDataCodec, AnIndependentDecoderReadsAReplay) {
  if (!testing_support::pythonAvailable()) GTEST_SKIP() << "python3 is not available";
  testing_support::TempDir dir;
  auto file = dir / "r.rpl";
  ASSERT_TRUE(io::writeFileAtomic(file, ReplayDataCodec::EncodeReplay(sampleReplay()).value()));
  auto json = testing_support::decodeWithPython(file);
  ASSERT_TRUE(json.has_value());
  const auto& curves = (*json)["Curves"]["_items"];
  // Three filled curves and the empty one. The stored array has no spare slots, or its size would
  // exceed 4.
  ASSERT_EQ(curves.size(), 4u);
  EXPECT_EQ(curves[2]["Type"]["TypeName"], "SpriteRenderer");
  // 2 * 10 + 3 = 23, from sampleReplay; small whole numbers and 12.5 are exact in a float, so
  // comparing with a double is sound.
  EXPECT_EQ(curves[2]["Keys"]["_items"][3]["Value"], 23.0);
  const auto& events = (*json)["Events"]["_items"];
  EXPECT_EQ(events[0]["MethodParameter"], 12.5);
  EXPECT_EQ(events[1]["MethodParameter"], "Ааа!");
  EXPECT_TRUE(events[2]["MethodParameter"].is_null());
  EXPECT_EQ((*json)["CustomLevel"]["LevelItemsInfo"]["_items"][0]["Name"], "Saw");
  EXPECT_TRUE((*json)["CustomLevel"]["Image"].is_null());
}

}  // namespace
