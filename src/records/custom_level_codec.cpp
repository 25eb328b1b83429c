/*
 * Converts a custom level to and from its binary record form. Encode and Decode handle a whole
 * stream and pass the level itself to Write and Read, which also serve graphs that embed levels.
 * Writing goes by position, so each lambda must emit its values in the order its shape lists them.
 * Reading goes by member name and hands over the value of a default-made object as the fallback.
 * Both directions share one set of shapes, built on first use.
 */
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
using io::nrbf::Writer;

struct Shapes {
  ClassShape vector3{"CustomVector3",
                     false,
                     {{"X", MemberType::of(PrimitiveType::Single)},
                      {"Y", MemberType::of(PrimitiveType::Single)},
                      {"Z", MemberType::of(PrimitiveType::Single)}}};
  ClassShape item{"LevelItemInfo",
                  false,
                  {{"Name", MemberType::string()},
                   {"Position", MemberType::ourClass("CustomVector3")},
                   {"Rotation", MemberType::ourClass("CustomVector3")},
                   {"Scale", MemberType::ourClass("CustomVector3")},
                   {"Speed", MemberType::of(PrimitiveType::Int32)},
                   {"IsKinematic", MemberType::of(PrimitiveType::Boolean)}}};
  // Must stay declared above level, whose initializer reads items.list.name: members are
  // initialized in declaration order.
  io::nrbf::ListShape items = io::nrbf::listOfClass("LevelItemInfo", kRecordsLibrary);
  ClassShape level{std::string(CustomLevelCodec::kClassName),
                   false,
                   {{"Name", MemberType::string()},
                    {"Image", MemberType::primitiveArray(PrimitiveType::Byte)},
                    {"Time", MemberType::of(PrimitiveType::DateTime)},
                    {"StickmanZonePosition", MemberType::ourClass("CustomVector3")},
                    {"LevelItemsInfo", MemberType::systemClass(items.list.name)},
                    {"IsValid", MemberType::of(PrimitiveType::Boolean)},
                    {"CameraPosition", MemberType::ourClass("CustomVector3")},
                    {"CameraOrtho", MemberType::of(PrimitiveType::Single)}}};
  io::nrbf::KnownClasses known;

  Shapes() {
    CustomLevelCodec::AddClasses(known);
  }
};

const Shapes& shapes() {
  // Built once, on the first call. Nothing run by the Shapes constructor may call shapes(),
  // because re-entering the initialization of a local static is undefined.
  static const Shapes s;
  return s;
}

// No member names are passed with the values, so swapping two of these calls would swap the
// coordinates in the file.
void writeVector(Writer& w, const ClassShape& shape, const CustomVector3& v) {
  w.object(shape, [&] {
    w.single(v.X);
    w.single(v.Y);
    w.single(v.Z);
  });
}

// Fallbacks work per component: with fallback (0, 5, 0.1), a record holding only X = 2 gives (2,
// 5, 0.1), and an absent vector gives the whole fallback.
CustomVector3 readVector(const Graph& g, Value v, CustomVector3 fallback) {
  // Only an absent member stops here; a null value goes on to ObjectView.
  if (v.isMissing()) return fallback;
  ObjectView o(g, v, "CustomVector3");
  return {o.single("X", fallback.X), o.single("Y", fallback.Y), o.single("Z", fallback.Z)};
}

void writeItem(Writer& w, const LevelItemInfo& item) {
  const Shapes& s = shapes();
  w.object(s.item, [&] {
    w.string(item.Name);
    writeVector(w, s.vector3, item.Position);
    writeVector(w, s.vector3, item.Rotation);
    writeVector(w, s.vector3, item.Scale);
    w.int32(item.Speed);
    w.boolean(item.IsKinematic);
  });
}

std::shared_ptr<LevelItemInfo> readItem(const Graph& g, Value v) {
  ObjectView o(g, v, "LevelItemInfo");
  // The new item's own defaults serve as fallbacks below, so an item stored without Speed reads as
  // 0.
  auto item = std::make_shared<LevelItemInfo>();
  item->Name = o.text("Name");
  item->Position = readVector(g, o["Position"], item->Position);
  item->Rotation = readVector(g, o["Rotation"], item->Rotation);
  item->Scale = readVector(g, o["Scale"], item->Scale);
  item->Speed = o.int32("Speed", item->Speed);
  item->IsKinematic = o.boolean("IsKinematic", item->IsKinematic);
  return item;
}

}  // namespace

// Covers the level, its items, their vectors and the item list, so a graph that embeds levels can
// register them all with this one call.
void CustomLevelCodec::AddClasses(io::nrbf::KnownClasses& known) {
  // Called while the shapes are built, so it names the classes rather than reading shapes().
  known.add("CustomVector3", false);
  known.add("LevelItemInfo", false);
  known.add(std::string(kClassName), false);
  io::nrbf::addClasses(known, io::nrbf::listOfClass("LevelItemInfo", kRecordsLibrary));
}

void CustomLevelCodec::Write(Writer& w, const CustomLevel& level) {
  const Shapes& s = shapes();
  w.object(s.level, [&] {
    w.string(level.Name);
    // A level without a thumbnail, such as the copy inside a replay, stores a null reference here,
    // and Read then leaves Image null.
    io::nrbf::writeReferenceOrNull(w, level.Image.get(), [](Writer& out, const std::vector<uint8_t>& image) {
      out.primitiveArray<uint8_t>(image);
    });
    w.dateTime(level.Time);
    writeVector(w, s.vector3, level.StickmanZonePosition);
    io::nrbf::writeRecordList(w, s.items, level.LevelItemsInfo, writeItem);
    w.boolean(level.IsValid);
    writeVector(w, s.vector3, level.CameraPosition);
    w.single(level.CameraOrtho);
  });
}

std::shared_ptr<CustomLevel> CustomLevelCodec::Read(const Graph& g, Value v) {
  // Null is an ordinary value here, not damage: a replay of a built-in level has no custom level.
  if (v.isNull()) return nullptr;
  const Shapes& s = shapes();
  ObjectView o(g, v, kClassName);
  auto level = std::make_shared<CustomLevel>();
  level->Name = o.text("Name");
  // The bytes go into a vector the level owns, so the image does not depend on the graph's
  // lifetime.
  if (Value image = o["Image"]; !image.isNullOrMissing())
    level->Image = std::make_shared<const std::vector<uint8_t>>(g.primitives<uint8_t>(image));
  level->Time = o.dateTime("Time", level->Time);
  level->StickmanZonePosition = readVector(g, o["StickmanZonePosition"], level->StickmanZonePosition);
  io::nrbf::readRecordList(g, o["LevelItemsInfo"], s.items, level->LevelItemsInfo, readItem);
  level->IsValid = o.boolean("IsValid", level->IsValid);
  level->CameraPosition = readVector(g, o["CameraPosition"], level->CameraPosition);
  // As with the members above, the current value is the fallback, so a level stored without
  // CameraOrtho keeps 14.
  level->CameraOrtho = o.single("CameraOrtho", level->CameraOrtho);
  return level;
}

std::optional<std::string> CustomLevelCodec::Encode(const CustomLevel& level, std::string* error) {
  return io::nrbf::encode(kRecordsLibrary, error, [&level](Writer& w) { Write(w, level); });
}

std::shared_ptr<CustomLevel> CustomLevelCodec::Decode(std::string_view bytes, std::string* error) {
  // Read throws on a wrong shape, while callers of Decode get nullptr and a reason, so it runs
  // inside readRoot instead of being called directly.
  return io::nrbf::readRoot<CustomLevel>(bytes, shapes().known, Read, error);
}
