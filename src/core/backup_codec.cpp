/*
 * Converts a Backup to and from bytes as an object graph in the .NET binary serialization format
 * (NRBF). Both directions share one set of shapes, built on first use, which describes the record,
 * its collections and the classes a reader may meet. Encode passes a writer through writeBackup,
 * and Decode passes the root value to readBackup; custom levels, replays and run records are
 * delegated to their own codecs. The shapes, the writing order and the member names read back must
 * agree.
 */
#include "core/backup_codec.h"

#include <fmt/format.h>

#include "records/custom_level.h"
#include "records/custom_level_codec.h"
#include "io/nrbf_collections.h"
#include "io/nrbf_records.h"
#include "records/replay.h"
#include "records/replay_data_codec.h"

namespace {

using io::nrbf::ClassShape;
using io::nrbf::FormatError;
using io::nrbf::Graph;
using io::nrbf::MapShape;
using io::nrbf::MemberType;
using io::nrbf::ObjectView;
using io::nrbf::PrimitiveType;
using io::nrbf::Value;
using io::nrbf::Writer;

// "X, Library": how a generic type's argument names one of our classes.
std::string ours(std::string_view className) { return fmt::format("{}, {}", className, kRecordsLibrary); }

// A map from names to objects of one of our classes.
MapShape namedObjects(std::string_view className) {
  // The class is named twice: with its library, as the argument inside the generic type's name,
  // and bare, as the type of the value member.
  return io::nrbf::mapShape("System.String", MemberType::string(), ours(className),
                            MemberType::ourClass(std::string(className)));
}

// Members initialize in declaration order, and the backup shape takes the names of the collection
// shapes, so it must stay below them. The constructor body runs last, when all the shapes it
// registers exist.
struct Shapes {
  MapShape itemBuyStatus = io::nrbf::mapShape("System.String", MemberType::string(), "System.Boolean",
                                              MemberType::of(PrimitiveType::Boolean));
  io::nrbf::ListShape customlevels = io::nrbf::listOfClass(CustomLevelCodec::kClassName, kRecordsLibrary);
  MapShape levelsRecords =
      io::nrbf::mapShape("System.String", MemberType::string(), "System.Int32", MemberType::of(PrimitiveType::Int32));
  MapShape replays = namedObjects(ReplayDataCodec::kReplayClass);
  MapShape replaysData = namedObjects(ReplayDataCodec::kDismountDataClass);
  // Statistics are keyed by the enum member's number, not its name, so renumbering the enum would
  // change what existing files mean.
  MapShape statistics =
      io::nrbf::mapShape("System.Int32", MemberType::of(PrimitiveType::Int32), "System.Int32", MemberType::of(PrimitiveType::Int32));
  // The order of this list is the order in which writeBackup emits the values, as its write calls
  // carry no names. A member added or moved here must be added or moved there too, and readBackup
  // looks each one up by exactly this name.
  ClassShape backup{std::string(BackupCodec::kClassName),
                    false,
                    {{"Coins", MemberType::of(PrimitiveType::Int32)},
                     {"GoalIndex", MemberType::of(PrimitiveType::Int32)},
                     {"GoalValue", MemberType::of(PrimitiveType::Single)},
                     {"PlayedTime", MemberType::of(PrimitiveType::Int32)},
                     {"ItemBuyStatus", MemberType::systemClass(itemBuyStatus.list.list.name)},
                     {"Customlevels", MemberType::systemClass(customlevels.list.name)},
                     {"LevelsRecords", MemberType::systemClass(levelsRecords.list.list.name)},
                     {"Replays", MemberType::systemClass(replays.list.list.name)},
                     {"ReplaysData", MemberType::systemClass(replaysData.list.list.name)},
                     {"Statistics", MemberType::systemClass(statistics.list.list.name)}}};
  // What Decode hands to the reader as the classes it knows; a class newly used in the graph has
  // to be registered here as well.
  io::nrbf::KnownClasses known;

  Shapes() {
    known.add(backup);
    for (const MapShape* m : {&itemBuyStatus, &levelsRecords, &replays, &replaysData, &statistics})
      io::nrbf::addClasses(known, *m);
    io::nrbf::addClasses(known, customlevels);
    ReplayDataCodec::AddClasses(known);  // the levels' classes come with it
  }
};

const Shapes& shapes() {
  // Built once, at the first encode or decode, then shared unchanged by both.
  static const Shapes s;
  return s;
}

// Writes a name-keyed map; valueOf(w, value) writes one value. The map must outlive finish().
template <class V, class WriteValue>
void writeTextMap(Writer& w, const MapShape& shape, const OrderedMap<V>& map, WriteValue valueOf) {
  // The entry callback can run after this function has returned, so it keeps the map's address and
  // its own copy of valueOf.
  const OrderedMap<V>* entries = &map;
  io::nrbf::writeMap(w, shape, map.size(), [&w, entries, valueOf](size_t i) {
    // Entry i is taken by position, so the file keeps the map's insertion order.
    const auto& entry = *(entries->begin() + static_cast<std::ptrdiff_t>(i));
    w.string(entry.first);
    valueOf(w, entry.second);
  });
}

void writeBackup(Writer& w, const Backup& b) {
  const Shapes& s = shapes();
  w.object(s.backup, [&] {
    w.int32(b.Coins());
    w.int32(b.GoalIndex());
    w.single(b.GoalValue());
    w.int32(b.PlayedTime());
    writeTextMap(w, s.itemBuyStatus, b.ItemBuyStatus(), [](Writer& out, bool owned) { out.boolean(owned); });
    io::nrbf::writeRecordList(w, s.customlevels, b.Customlevels(), &CustomLevelCodec::Write);
    writeTextMap(w, s.levelsRecords, b.LevelsRecords(), [](Writer& out, int32_t record) { out.int32(record); });
    writeTextMap(w, s.replays, b.Replays(), [](Writer& out, const std::shared_ptr<Replay>& replay) {
      // A replay without a recording is written as a null reference, so its name survives the
      // round trip.
      io::nrbf::writeReferenceOrNull(out, replay.get(), &ReplayDataCodec::WriteReplay);
    });
    writeTextMap(w, s.replaysData, b.ReplaysData(), [](Writer& out, const DismountData& data) {
      // Run records are held by value and so can never be null. The callback keeps the address of
      // the entry inside the map, not a copy, so the backup must stay unchanged until writing
      // ends.
      out.reference([&out, d = &data] { ReplayDataCodec::WriteDismountData(out, *d); });
    });
    const auto* statistics = &b.Statistics();
    io::nrbf::writeMap(w, s.statistics, statistics->size(), [&w, statistics](size_t i) {
      // std::map has no random access, so entry i is reached by i steps from the start. Keys come
      // out in ascending order.
      auto it = std::next(statistics->begin(), static_cast<std::ptrdiff_t>(i));
      w.int32(static_cast<int32_t>(it->first));
      w.int32(it->second);
    });
  });
}

// Reads a name-keyed map into `out`; a name met twice takes the later value.
template <class V, class ReadValue>
void readTextMap(const Graph& g, Value map, const MapShape& shape, OrderedMap<V>& out, ReadValue valueOf) {
  // The key's text is copied into a string the map owns. Entries a=1, b=2, a=3 leave a=3 followed
  // by b=2.
  for (auto [key, value] : io::nrbf::mapEntries(g, map, shape)) InsertOrAssign(out, std::string(g.text(key)), valueOf(value));
}

std::shared_ptr<Backup> readBackup(const Graph& g, Value v) {
  // A null root yields no record at all, rather than an empty one.
  if (v.isNull()) return nullptr;
  const Shapes& s = shapes();
  ObjectView o(g, v, BackupCodec::kClassName);
  // The numbers are read before the collections because Backup takes them only in its constructor
  // and has no setters for them.
  auto b = std::make_shared<Backup>(o.int32("Coins", 0), o.int32("GoalIndex", 0), o.single("GoalValue", 0),
                                    o.int32("PlayedTime", 0));
  readTextMap(g, o["ItemBuyStatus"], s.itemBuyStatus, b->ItemBuyStatus(), [&g](Value x) { return g.boolean(x); });
  io::nrbf::readRecordList(g, o["Customlevels"], s.customlevels, b->Customlevels(), &CustomLevelCodec::Read);
  readTextMap(g, o["LevelsRecords"], s.levelsRecords, b->LevelsRecords(), [&g](Value x) { return g.int32(x); });
  readTextMap(g, o["Replays"], s.replays, b->Replays(), [&g](Value x) { return ReplayDataCodec::ReadReplay(g, x); });
  readTextMap(g, o["ReplaysData"], s.replaysData, b->ReplaysData(), [&g](Value x) {
    std::shared_ptr<DismountData> data = ReplayDataCodec::ReadDismountData(g, x);
    // ReplaysData stores records by value and has no way to express null, so a null here abandons
    // the whole backup. A null in Replays is different: that map holds pointers and keeps whatever
    // ReadReplay returns.
    if (!data) throw FormatError("a saved replay's run record is null");
    return *data;
  });
  // Assigning through the index operator lets a repeated key overwrite: 5=1 followed by 5=4 leaves
  // 4. The key is cast without checking that the enum has such a member.
  for (auto [key, value] : io::nrbf::mapEntries(g, o["Statistics"], s.statistics))
    b->Statistics()[static_cast<StatisticsName>(g.int32(key))] = g.int32(value);
  return b;
}

}  // namespace

// The backup is only borrowed: its collections are read while encoding runs, with no copy made
// beforehand.
std::optional<std::string> BackupCodec::Encode(const Backup& backup, std::string* error) {
  return io::nrbf::encode(kRecordsLibrary, error, [&backup](Writer& w) { writeBackup(w, backup); });
}

std::shared_ptr<Backup> BackupCodec::Decode(std::string_view bytes, std::string* error) {
  return io::nrbf::readRoot<Backup>(bytes, shapes().known, readBackup, error);
}
