// The backup stream: everything comes back as written, the layout of the record is frozen, any
// conforming reader opens it, and damage gives no record at all.
#include <gtest/gtest.h>

#include <cmath>

#include "backup_samples.h"
#include "core/backup_codec.h"
#include "io/atomic_file.h"
#include "platform/io/python_decoder.h"
#include "records/replay_data_codec.h"
#include "support/temp_dir.h"

namespace {

using backup_samples::at;

// Every collection filled, a replay without its recording, a statistic outside the enum.
Backup fullBackup() {
  // The arguments are coins, goal index, goal value and played time, in that order.
  Backup b(4321, 7, 12.5f, 3600);
  InsertOrAssign(b.ItemBuyStatus(), "Saw", true);
  InsertOrAssign(b.ItemBuyStatus(), "Canyon", false);
  InsertOrAssign(b.ItemBuyStatus(), "LevelEditor", true);
  b.Customlevels().push_back(backup_samples::level("My Ramp", 1));
  // A name outside ASCII takes more bytes than letters, so a length counted in letters would cut
  // it short.
  b.Customlevels().push_back(backup_samples::level("Другой", 2));
  InsertOrAssign(b.LevelsRecords(), "CustomMy Ramp", 1500);
  InsertOrAssign(b.LevelsRecords(), "Canyon", 900);
  // The replay is built with the first custom level, the same object that is already in the list,
  // so the stream has to cope with one level reached by two paths.
  InsertOrAssign(b.Replays(), "Best run", backup_samples::replay(5, b.Customlevels()[0].get()));
  InsertOrAssign(b.Replays(), "Lost", std::shared_ptr<Replay>());
  InsertOrAssign(b.ReplaysData(), "Best run", backup_samples::runRecord(100, 700, true));
  InsertOrAssign(b.ReplaysData(), "Lost", backup_samples::runRecord(50, 300, false));
  b.Statistics()[StatisticsName::BestScore] = 9000;
  b.Statistics()[StatisticsName::FlipsCount] = 12;
  // A number without a name in the enum must come back unchanged and not be dropped.
  b.Statistics()[static_cast<StatisticsName>(99)] = 5;
  return b;
}

// Reports a failed encoding with its reason and then returns empty text, so the calling test fails
// without reading a missing value.
std::string encode(const Backup& b) {
  std::string error;
  auto bytes = BackupCodec::Encode(b, &error);
  EXPECT_TRUE(bytes) << error;
  return bytes.value_or("");
}

// May return null after reporting the error, so callers check the result before they use it.
std::shared_ptr<Backup> decode(std::string_view bytes) {
  std::string error;
  auto b = BackupCodec::Decode(bytes, &error);
  EXPECT_TRUE(b) << error;
  return b;
}

// Lists the keys in stored order, which makes a comparison check the order as well as the content.
template <class V>
std::vector<std::string> keys(const OrderedMap<V>& map) {
  std::vector<std::string> out;
  for (const auto& [key, value] : map) out.push_back(key);
  return out;
}

TEST(BackupCodec, AFullBackupComesBackAsWritten) {
  auto back = decode(encode(fullBackup()));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Coins(), 4321);
  EXPECT_EQ(back->GoalIndex(), 7);
  EXPECT_EQ(back->GoalValue(), 12.5f);
  EXPECT_EQ(back->PlayedTime(), 3600);

  // This is the order of insertion and not of the alphabet, where Canyon would come first.
  EXPECT_EQ(keys(back->ItemBuyStatus()), (std::vector<std::string>{"Saw", "Canyon", "LevelEditor"}));
  EXPECT_TRUE(back->ItemBuyStatus().at("Saw"));
  EXPECT_FALSE(back->ItemBuyStatus().at("Canyon"));

  ASSERT_EQ(back->Customlevels().size(), 2u);
  const CustomLevel& level = *back->Customlevels()[1];
  EXPECT_EQ(level.Name, "Другой");
  ASSERT_TRUE(level.Image);
  EXPECT_EQ(*level.Image, (std::vector<uint8_t>{0x89, 'P', 'N', 'G', 7}));
  EXPECT_EQ(level.Time, at(1000));
  ASSERT_EQ(level.LevelItemsInfo.size(), 1u);
  EXPECT_EQ(level.LevelItemsInfo[0]->Position.X, 2);
  EXPECT_EQ(level.LevelItemsInfo[0]->Speed, -2);
  EXPECT_EQ(level.CameraOrtho, 9);

  EXPECT_EQ(keys(back->LevelsRecords()), (std::vector<std::string>{"CustomMy Ramp", "Canyon"}));
  EXPECT_EQ(back->LevelsRecords().at("CustomMy Ramp"), 1500);

  EXPECT_EQ(keys(back->Replays()), (std::vector<std::string>{"Best run", "Lost"}));
  const Replay* replay = back->Replays().at("Best run").get();
  ASSERT_TRUE(replay);
  ASSERT_EQ(replay->Curves.size(), 1u);
  EXPECT_EQ(replay->Curves[0]->Keys.at(2).Value, 7);
  ASSERT_EQ(replay->Events.size(), 3u);
  // A method parameter can hold different types. The three events cover a number, a text and no
  // parameter at all, and each must come back as the type it was written with.
  EXPECT_EQ(std::get<float>(replay->Events[0]->MethodParameter), 12.5f);
  EXPECT_EQ(std::get<std::string>(replay->Events[1]->MethodParameter), "Ааа!");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(replay->Events[2]->MethodParameter));
  ASSERT_TRUE(replay->CustomLevel);
  EXPECT_EQ(replay->CustomLevel->Name, "My Ramp");
  EXPECT_FALSE(back->Replays().at("Lost")) << "a replay without its recording stays without one";

  EXPECT_EQ(keys(back->ReplaysData()), (std::vector<std::string>{"Best run", "Lost"}));
  const DismountData& best = back->ReplaysData().at("Best run");
  EXPECT_EQ(best.Time, at(100));
  // Checked by itself, so that a lost kind is reported as such and not as a wrong time.
  EXPECT_EQ(best.Time.kind, io::DateTimeKind::Local);
  EXPECT_EQ(best.Score, 700);
  EXPECT_EQ(best.PropNames, (std::vector<std::string>{"Saw", ""}));
  // The second inner list is empty but present. The record "Lost" has no SpawnedIds at all, and
  // the two must not be confused.
  EXPECT_EQ(best.SpawnedIds, (std::vector<std::vector<int32_t>>{{3, 1}, {}}));
  EXPECT_FALSE(back->ReplaysData().at("Lost").SpawnedIds.has_value());

  const std::map<StatisticsName, int32_t> statistics = {
      {StatisticsName::BestScore, 9000}, {StatisticsName::FlipsCount, 12}, {static_cast<StatisticsName>(99), 5}};
  EXPECT_EQ(back->Statistics(), statistics);
}

TEST(BackupCodec, AnEmptyBackupKeepsEmptyCollectionsAndANotANumberGoal) {
  // The NaN and the -1 are ordinary values to the codec, which must neither refuse nor correct
  // them.
  Backup empty(0, 0, std::nanf(""), -1);
  auto back = decode(encode(empty));
  ASSERT_TRUE(back);
  // NaN is not equal to itself, so comparing with EXPECT_EQ would fail even for a correct result.
  EXPECT_TRUE(std::isnan(back->GoalValue()));
  EXPECT_EQ(back->PlayedTime(), -1);
  EXPECT_TRUE(back->ItemBuyStatus().empty());
  EXPECT_TRUE(back->Customlevels().empty());
  EXPECT_TRUE(back->LevelsRecords().empty());
  EXPECT_TRUE(back->Replays().empty());
  EXPECT_TRUE(back->ReplaysData().empty());
  EXPECT_TRUE(back->Statistics().empty());
}

TEST(BackupCodec, ANameStoredTwiceTakesTheLaterValueInTheFirstPlace) {
  Backup b(1, 0, 0, 0);
  // The map cannot hold a name twice, so the test writes a third name and changes it in the
  // finished bytes.
  InsertOrAssign(b.ItemBuyStatus(), "Saw", true);
  InsertOrAssign(b.ItemBuyStatus(), "Cart", true);
  InsertOrAssign(b.ItemBuyStatus(), "Wsw", false);
  std::string bytes = encode(b);
  // Another writer's file may repeat a key: make "Wsw" a second "Saw".
  size_t at = bytes.find("Wsw");
  ASSERT_NE(at, std::string::npos);
  // Both names have three letters, so the length stored in front of the text stays right and
  // nothing behind it moves. The stream then holds Saw true, Cart true, Saw false, and the result
  // is Saw false in first place, followed by Cart.
  bytes.replace(at, 3, "Saw");
  auto back = decode(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(keys(back->ItemBuyStatus()), (std::vector<std::string>{"Saw", "Cart"}));
  EXPECT_FALSE(back->ItemBuyStatus().at("Saw"));
}

// Reads the stream up to the class record of the root: its name, member names, binary types and
// their extra information. Old backups can only be read while these stay as they are.
struct RootClass {
  std::string name;
  std::vector<std::string> members;
  std::vector<int> binaryTypes;
  std::vector<std::string> extras;  // a primitive code as its number, or a class name
};

// Walks the bytes by hand, without the codec's own reader, so a mistake shared by writer and
// reader cannot hide. The lambdas share the position p, and the order of the calls is the order of
// the fields in the stream.
RootClass rootClassOf(const std::string& s) {
  size_t p = 0;
  // at() throws past the end, so a short stream fails the test and is not read out of bounds.
  auto u8 = [&] { return static_cast<uint8_t>(s.at(p++)); };
  // Four bytes with the lowest first: 01 00 00 00 is 1.
  auto i32 = [&] {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(u8()) << (8 * i);
    return static_cast<int32_t>(v);
  };
  // The length comes before the text in groups of 7 bits, lowest group first, and a set top bit
  // means another byte follows. A length of 200 is stored as C8 01: 0x48 is 72, plus 1 shifted by
  // 7, which is 128.
  auto text = [&] {
    size_t length = 0;
    for (int shift = 0;; shift += 7) {
      uint8_t b = u8();
      length |= static_cast<size_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) break;
    }
    std::string out = s.substr(p, length);
    p += length;
    return out;
  };
  RootClass root;
  EXPECT_EQ(u8(), 0);  // header: root id, header id, major, minor
  EXPECT_EQ(i32(), 1);
  // Skips the remaining three numbers of the header, 4 bytes each.
  p += 12;
  EXPECT_EQ(u8(), 12);  // our library
  // The library's id is read to move past it, and its value is not checked.
  i32();
  EXPECT_EQ(text(), "Stickfall, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
  EXPECT_EQ(u8(), 5);  // ClassWithMembersAndTypes
  // The object id has to match the root id from the header, which marks this record as the root.
  EXPECT_EQ(i32(), 1);
  root.name = text();
  int count = i32();
  // The stream keeps the names together, then the type bytes, then the extra information. The
  // three loops therefore cannot be merged into one.
  for (int i = 0; i < count; ++i) root.members.push_back(text());
  for (int i = 0; i < count; ++i) root.binaryTypes.push_back(u8());
  // Type 0 is followed by one byte and the other type in this layout, 3, by a class name. A layout
  // with further types would need its own reading here.
  for (int type : root.binaryTypes) root.extras.push_back(type == 0 ? std::to_string(u8()) : text());
  return root;
}

TEST(BackupCodec, TheRecordLayoutIsFrozen) {
  RootClass root = rootClassOf(encode(Backup(1, 2, 3, 4)));
  EXPECT_EQ(root.name, "Backup");
  EXPECT_EQ(root.members, (std::vector<std::string>{"Coins", "GoalIndex", "GoalValue", "PlayedTime", "ItemBuyStatus",
                                                    "Customlevels", "LevelsRecords", "Replays", "ReplaysData",
                                                    "Statistics"}));
  // Four plain numbers come first, then the six collections.
  EXPECT_EQ(root.binaryTypes, (std::vector<int>{0, 0, 0, 0, 3, 3, 3, 3, 3, 3}));
  const std::string lib = "Stickfall, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
  const std::string list = "System.Collections.Generic.List`1[[";
  const std::string pair = list + "System.Collections.Generic.KeyValuePair`2[[";
  // GoalValue is the float among the four numbers and so has another code than the three integers.
  // The statistics are keyed by Int32 and not by the enum's name, which is also what lets an
  // unknown number through.
  EXPECT_EQ(root.extras, (std::vector<std::string>{
                             "8", "8", "11", "8",
                             pair + "System.String],[System.Boolean]]]]",
                             list + "CustomLevel, " + lib + "]]",
                             pair + "System.String],[System.Int32]]]]",
                             pair + "System.String],[ReplaySystem.Models.Replay, " + lib + "]]]]",
                             pair + "System.String],[DismountData, " + lib + "]]]]",
                             pair + "System.Int32],[System.Int32]]]]",
                         }));
}

TEST(BackupCodec, AnIndependentDecoderReadsABackup) {
  // The check needs an outside interpreter, so a machine without one skips the test and does not
  // fail it.
  if (!testing_support::pythonAvailable()) GTEST_SKIP() << "python3 is not available";
  testing_support::TempDir dir;
  auto file = dir / "Kavrillo.bak";
  ASSERT_TRUE(io::writeFileAtomic(file, encode(fullBackup())));
  auto json = testing_support::decodeWithPython(file);
  ASSERT_TRUE(json.has_value());
  EXPECT_EQ((*json)["Coins"], 4321);
  EXPECT_EQ((*json)["GoalValue"], 12.5);
  // The decoder shows a list as an object with its entries under "_items". The size is asserted
  // before the entries are indexed.
  const auto& items = (*json)["ItemBuyStatus"]["_items"];
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]["key"], "Saw");
  EXPECT_EQ(items[0]["value"], true);
  EXPECT_EQ((*json)["Customlevels"]["_items"][1]["Name"], "Другой");
  const auto& replays = (*json)["Replays"]["_items"];
  EXPECT_EQ(replays[0]["value"]["Curves"]["_items"][0]["Keys"]["_items"][1]["Value"], 6.0);
  EXPECT_EQ(replays[0]["value"]["CustomLevel"]["Name"], "My Ramp");
  // The replay without a recording is a real null in the stream, with its name still present.
  EXPECT_TRUE(replays[1]["value"].is_null());
  EXPECT_EQ((*json)["ReplaysData"]["_items"][0]["value"]["Score"], 700);
  const auto& statistics = (*json)["Statistics"]["_items"];
  ASSERT_EQ(statistics.size(), 3u);
  EXPECT_EQ(statistics[0]["key"], static_cast<int>(StatisticsName::BestScore));
  EXPECT_EQ(statistics[0]["value"], 9000);
}

TEST(BackupCodec, DamageGivesNoRecordAndNeverACrash) {
  const std::string bytes = encode(fullBackup());
  ASSERT_GT(bytes.size(), 100u);
  // Every cut is refused: nothing of a cut backup may be restored.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    // Cuts run from 0 bytes to one byte less than the whole, so even a stream that lacks just its
    // last byte must be refused, with a reason given.
    std::string error;
    EXPECT_FALSE(BackupCodec::Decode(std::string_view(bytes).substr(0, cut), &error)) << "cut at " << cut;
    EXPECT_FALSE(error.empty());
  }
  // Flipped bits may still leave a readable stream (a changed number); they must never crash.
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::string flipped = bytes;
    // The flipped bit moves with the position: byte 0 loses or gains bit 0, byte 10 bit 2. This
    // varies the damage without trying all eight bits of each byte.
    flipped[i] = static_cast<char>(flipped[i] ^ (1 << (i % 8)));
    (void)BackupCodec::Decode(flipped);
  }
  // Other streams of ours are not backups.
  std::string replay = ReplayDataCodec::EncodeReplay(*backup_samples::replay(1)).value();
  std::string error;
  EXPECT_FALSE(BackupCodec::Decode(replay, &error));
  // The message has to name the expected class, so that a wrong kind of file can be told from a
  // damaged backup.
  EXPECT_NE(error.find("Backup"), std::string::npos) << error;
  // One byte more behind a complete stream is refused too, so decoding has to check that the data
  // ends where the record does.
  EXPECT_FALSE(BackupCodec::Decode(bytes + std::string("\x0B", 1)));
}

}  // namespace
