/*
 * Writes replays and run records as typed object streams and reads them back. A single table of
 * class shapes, built on first use, fixes the member order: the writers emit values by position in
 * that order, while the readers look members up by name. The Encode and Decode calls wrap whole
 * streams around the same Write and Read methods that a larger graph can call directly. Nested
 * records go out through callbacks that point into the caller's data, so that data must stay in
 * place until the writer finishes.
 */
#include "records/replay_data_codec.h"

#include <variant>

#include "records/custom_level_codec.h"
#include "io/nrbf_collections.h"
#include "io/nrbf_records.h"

namespace {

using io::nrbf::ClassShape;
using io::nrbf::Graph;
using io::nrbf::MemberType;
using io::nrbf::ObjectView;
using io::nrbf::PrimitiveType;
using io::nrbf::Value;
using io::nrbf::ValueKind;
using io::nrbf::Writer;

constexpr std::string_view kKeyClass = "ReplaySystem.Models.ReplayKey";
constexpr std::string_view kCurveClass = "ReplaySystem.Models.ReplayCurve";
constexpr std::string_view kEventClass = "ReplaySystem.Models.ReplayEvent";
constexpr std::string_view kTypeClass = "ReplaySystem.Models.TypeReference";

// Members are initialised in declaration order, so the list shapes stand first: curve, replay and
// dismount take list names from them. A list moved below its user would be read before it is
// built.
struct Shapes {
  io::nrbf::ListShape keys = io::nrbf::listOfClass(kKeyClass, kRecordsLibrary);
  io::nrbf::ListShape curves = io::nrbf::listOfClass(kCurveClass, kRecordsLibrary);
  io::nrbf::ListShape events = io::nrbf::listOfClass(kEventClass, kRecordsLibrary);
  io::nrbf::ListShape spawned = io::nrbf::listOfPrimitiveArrays(PrimitiveType::Int32);
  ClassShape key{std::string(kKeyClass),
                 false,
                 {{"Time", MemberType::of(PrimitiveType::Single)}, {"Value", MemberType::of(PrimitiveType::Single)}}};
  ClassShape type{std::string(kTypeClass), false, {{"TypeName", MemberType::string()}, {"LibraryName", MemberType::string()}}};
  ClassShape curve{std::string(kCurveClass),
                   false,
                   {{"ObjectPath", MemberType::string()},
                    {"Type", MemberType::ourClass(std::string(kTypeClass))},
                    {"PropertyName", MemberType::string()},
                    {"Keys", MemberType::systemClass(keys.list.name)}}};
  ClassShape event{std::string(kEventClass),
                   false,
                   {{"Time", MemberType::of(PrimitiveType::Single)},
                    {"ObjectPath", MemberType::string()},
                    {"MethodName", MemberType::string()},
                    {"MethodParameter", MemberType::object()}}};
  ClassShape replay{std::string(ReplayDataCodec::kReplayClass),
                    false,
                    {{"Curves", MemberType::systemClass(curves.list.name)},
                     {"Events", MemberType::systemClass(events.list.name)},
                     {"CustomLevel", MemberType::ourClass(std::string(CustomLevelCodec::kClassName))}}};
  ClassShape dismount{std::string(ReplayDataCodec::kDismountDataClass),
                      false,
                      {{"Time", MemberType::of(PrimitiveType::DateTime)},
                       {"DollName", MemberType::string()},
                       {"LevelName", MemberType::string()},
                       {"PoseIndex", MemberType::of(PrimitiveType::Int32)},
                       {"VehicleName", MemberType::string()},
                       {"PropNames", MemberType::stringArray()},
                       {"Score", MemberType::of(PrimitiveType::Int32)},
                       {"SpawnedIds", MemberType::systemClass(spawned.list.name)}}};
  io::nrbf::KnownClasses known;

  // The body runs once all the shapes exist. Both Decode calls hand this set to the reader, while
  // AddClasses registers the same classes in a caller's set, so a new class has to be added in
  // both places.
  Shapes() {
    for (const ClassShape* c : {&key, &type, &curve, &event, &replay, &dismount}) known.add(*c);
    for (const io::nrbf::ListShape* l : {&keys, &curves, &events, &spawned}) io::nrbf::addClasses(known, *l);
    CustomLevelCodec::AddClasses(known);
  }
};

// Initialised once on the first call, even with several threads, and kept until the program ends,
// so callbacks may hold references to it.
const Shapes& shapes() {
  static const Shapes s;
  return s;
}

// The four values must follow the member order of s.curve. Swapping ObjectPath and PropertyName
// would still write two valid strings, but each under the other's name.
void writeCurve(Writer& w, const ReplayCurve& curve) {
  const Shapes& s = shapes();
  w.object(s.curve, [&] {
    w.string(curve.ObjectPath);
    // The callback can run after writeCurve has returned, so it captures a pointer into the curve
    // and nothing that lives on this call's stack.
    w.reference([&w, &s, type = &curve.Type] {
      w.object(s.type, [&] {
        w.string(*type);
        w.string(kRecordsLibrary);
      });
    });
    w.string(curve.PropertyName);
    const auto* keys = &curve.Keys;
    // Keys are value types, so each one is written in place, without the reference that wraps Type
    // above.
    io::nrbf::writeList(w, s.keys, keys->size(), [&w, &s, keys](size_t i) {
      const ReplayKey& k = (*keys)[i];
      w.object(s.key, [&] {
        w.single(k.Time);
        w.single(k.Value);
      });
    });
  });
}

std::shared_ptr<ReplayCurve> readCurve(const Graph& g, Value v) {
  const Shapes& s = shapes();
  ObjectView o(g, v, kCurveClass);
  auto curve = std::make_shared<ReplayCurve>();
  curve->ObjectPath = o.text("ObjectPath");
  // Only TypeName is restored; LibraryName is not read back. Without a stored Type the curve keeps
  // its default one.
  if (Value type = o["Type"]; !type.isNullOrMissing()) curve->Type = ObjectView(g, type, kTypeClass).text("TypeName");
  curve->PropertyName = o.text("PropertyName");
  auto items = io::nrbf::listItems(g, o["Keys"], s.keys);
  curve->Keys.reserve(items.size());
  // Keys are value types: a null slot inside the count is damage, not an absent key.
  io::nrbf::FieldReader<2> fields(g, kKeyClass, {"Time", "Value"});
  for (Value k : items) {
    auto [time, value] = fields(k);
    // An absent member counts as 0. One that is present but null still goes to g.single, which
    // throws for anything but a Single.
    curve->Keys.push_back({time.isMissing() ? 0 : g.single(time), value.isMissing() ? 0 : g.single(value)});
  }
  return curve;
}

void writeEvent(Writer& w, const ReplayEvent& event) {
  w.object(shapes().event, [&] {
    w.single(event.Time);
    w.string(event.ObjectPath);
    w.string(event.MethodName);
    // The member is declared as object, so its type is not fixed by the class. A float is boxed to
    // carry its type along, a text goes out as a string, and a parameter holding neither becomes
    // null, which still fills the member's place.
    if (const float* f = std::get_if<float>(&event.MethodParameter)) w.boxedSingle(*f);
    else if (const std::string* t = std::get_if<std::string>(&event.MethodParameter)) w.string(*t);
    else w.nullValue();
  });
}

std::shared_ptr<ReplayEvent> readEvent(const Graph& g, Value v) {
  ObjectView o(g, v, kEventClass);
  auto event = std::make_shared<ReplayEvent>();
  event->Time = o.single("Time", 0);
  event->ObjectPath = o.text("ObjectPath");
  event->MethodName = o.text("MethodName");
  Value p = o["MethodParameter"];
  // Mirrors the three forms of writeEvent: a string is copied out of the graph, null or absent
  // leaves the default parameter, and the rest must be a Single.
  if (p.kind == ValueKind::String) event->MethodParameter = std::string(g.text(p));
  else if (!p.isNullOrMissing()) event->MethodParameter = g.single(p);  // throws unless a Single
  return event;
}

}  // namespace

void ReplayDataCodec::AddClasses(io::nrbf::KnownClasses& known) {
  const Shapes& s = shapes();
  for (const ClassShape* c : {&s.key, &s.type, &s.curve, &s.event, &s.replay, &s.dismount}) known.add(*c);
  for (const io::nrbf::ListShape* l : {&s.keys, &s.curves, &s.events, &s.spawned}) io::nrbf::addClasses(known, *l);
  CustomLevelCodec::AddClasses(known);
}

// Values follow the order of s.replay. A replay without a level writes null there, since every
// declared member needs a value.
void ReplayDataCodec::WriteReplay(Writer& w, const Replay& replay) {
  const Shapes& s = shapes();
  w.object(s.replay, [&] {
    io::nrbf::writeRecordList(w, s.curves, replay.Curves, writeCurve);
    io::nrbf::writeRecordList(w, s.events, replay.Events, writeEvent);
    io::nrbf::writeReferenceOrNull(w, replay.CustomLevel.get(), &CustomLevelCodec::Write);
  });
}

std::shared_ptr<Replay> ReplayDataCodec::ReadReplay(const Graph& g, Value v) {
  if (v.isNull()) return nullptr;
  const Shapes& s = shapes();
  ObjectView o(g, v, kReplayClass);
  auto replay = std::make_shared<Replay>();
  io::nrbf::readRecordList(g, o["Curves"], s.curves, replay->Curves, readCurve);
  io::nrbf::readRecordList(g, o["Events"], s.events, replay->Events, readEvent);
  // A stream that lacks the member leaves CustomLevel as constructed; a stored null is passed on
  // to the level's own reader.
  if (Value level = o["CustomLevel"]; !level.isMissing()) replay->CustomLevel = CustomLevelCodec::Read(g, level);
  return replay;
}

void ReplayDataCodec::WriteDismountData(Writer& w, const DismountData& data) {
  const Shapes& s = shapes();
  w.object(s.dismount, [&] {
    w.dateTime(data.Time);
    w.string(data.DollName);
    w.string(data.LevelName);
    w.int32(data.PoseIndex);
    w.string(data.VehicleName);
    w.reference([&w, names = &data.PropNames] {
      w.stringArray(names->size(), [&](size_t i) { w.string((*names)[i]); });
    });
    w.int32(data.Score);
    // An absent list and an empty one are different states and both survive a round trip: nullopt
    // is written as null, an empty vector as a list of 0 items.
    if (data.SpawnedIds) {
      const auto* ids = &*data.SpawnedIds;
      io::nrbf::writeList(w, s.spawned, ids->size(), [&w, ids](size_t i) {
        // Points at the inner vector itself, so SpawnedIds must not be resized before the writer
        // finishes.
        w.reference([&w, array = &(*ids)[i]] { w.primitiveArray<int32_t>(*array); });
      });
    } else {
      w.nullValue();
    }
  });
}

std::shared_ptr<DismountData> ReplayDataCodec::ReadDismountData(const Graph& g, Value v) {
  if (v.isNull()) return nullptr;
  const Shapes& s = shapes();
  ObjectView o(g, v, kDismountDataClass);
  auto data = std::make_shared<DismountData>();
  // The defaults for Time, PoseIndex and Score come from the freshly constructed record, so its
  // initialisers also decide what a stream without these members yields.
  data->Time = o.dateTime("Time", data->Time);
  data->DollName = o.text("DollName");
  data->LevelName = o.text("LevelName");
  data->PoseIndex = o.int32("PoseIndex", data->PoseIndex);
  data->VehicleName = o.text("VehicleName");
  if (Value names = o["PropNames"]; !names.isNullOrMissing())
    for (Value name : g.elements(names)) data->PropNames.push_back(io::nrbf::textOrEmpty(g, name));
  data->Score = o.int32("Score", data->Score);
  if (Value spawned = o["SpawnedIds"]; !spawned.isNullOrMissing()) {
    // The optional is engaged before the loop, so a stored list with no items comes back as an
    // empty list and not as nullopt.
    auto& lists = data->SpawnedIds.emplace();
    // A null slot becomes an empty array instead of being dropped, which keeps later arrays at
    // their index.
    for (Value ids : io::nrbf::listItems(g, spawned, s.spawned))
      lists.push_back(ids.isNull() ? std::vector<int32_t>{} : g.primitives<int32_t>(ids));
  }
  return data;
}

std::optional<std::string> ReplayDataCodec::EncodeReplay(const Replay& replay, std::string* error) {
  return io::nrbf::encode(kRecordsLibrary, error, [&replay](Writer& w) {
    // A key takes 17 bytes (its struct record and two Singles); curves and events a few dozen.
    size_t keys = 0;
    // Null curve pointers are counted as having no keys.
    for (const auto& c : replay.Curves) keys += c ? c->Keys.size() : 0;
    // Sizes the buffer up front. With 10 curves of 600 keys and 20 events this gives 17 * 6000 +
    // 64 * 30 + 4096 = 108016 bytes.
    w.reserve(17 * keys + 64 * (replay.Curves.size() + replay.Events.size()) + 4096);
    WriteReplay(w, replay);
  });
}

// ReadReplay reports a wrong shape by throwing; here the caller gets nullptr and the reason in
// error instead.
std::shared_ptr<Replay> ReplayDataCodec::DecodeReplay(std::string_view bytes, std::string* error) {
  return io::nrbf::readRoot<Replay>(bytes, shapes().known, ReadReplay, error);
}

std::optional<std::string> ReplayDataCodec::EncodeDismountData(const DismountData& data, std::string* error) {
  return io::nrbf::encode(kRecordsLibrary, error, [&data](Writer& w) { WriteDismountData(w, data); });
}

std::shared_ptr<DismountData> ReplayDataCodec::DecodeDismountData(std::string_view bytes, std::string* error) {
  return io::nrbf::readRoot<DismountData>(bytes, shapes().known, ReadDismountData, error);
}
