#pragma once
// The stored form of a CustomLevel: class "CustomLevel" (Name, Image, Time, StickmanZonePosition,
// LevelItemsInfo, IsValid, CameraPosition, CameraOrtho), its items of class "LevelItemInfo"
// (Name, Position, Rotation, Scale, Speed, IsKinematic) in a generic list, and "CustomVector3"
// (X, Y, Z) written inline. Names and member orders are part of the file format: never reorder
// them; add members at the end (older readers skip members they do not know).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "records/custom_level.h"
#include "io/nrbf_graph.h"
#include "io/nrbf_reader.h"
#include "io/nrbf_writer.h"

// The library every stored record of ours names: custom levels, replays and the backup.
inline constexpr std::string_view kRecordsLibrary = "Stickfall, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

class CustomLevelCodec {
 public:
  // A whole ".lvl" stream; nullopt (with the reason in *error) when it cannot be written.
  static std::optional<std::string> Encode(const CustomLevel& level, std::string* error = nullptr);
  // The level of a whole stream; nullptr (with the reason in *error) when it is damaged.
  static std::shared_ptr<CustomLevel> Decode(std::string_view bytes, std::string* error = nullptr);

  // For graphs that hold levels (replays, the backup): writes the level's object record at the
  // writer's current place; the level must outlive the writer's finish().
  static void Write(io::nrbf::Writer& w, const CustomLevel& level);
  // Reads a level value: null gives nullptr; throws io::nrbf::FormatError on a wrong shape.
  static std::shared_ptr<CustomLevel> Read(const io::nrbf::Graph& g, io::nrbf::Value v);
  // Adds the classes a level stream holds.
  static void AddClasses(io::nrbf::KnownClasses& known);
  // The stored class name, for members of other records typed as a level.
  static constexpr std::string_view kClassName = "CustomLevel";
};
