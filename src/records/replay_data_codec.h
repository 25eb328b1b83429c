#pragma once
// The stored form of the replay records.
//
// ".rpl": "ReplaySystem.Models.Replay" (Curves, Events, CustomLevel), whose curves are
// "ReplaySystem.Models.ReplayCurve" (ObjectPath, Type, PropertyName, Keys), the owning component
// type a "ReplaySystem.Models.TypeReference" (TypeName, LibraryName), keys the inline value type
// "ReplaySystem.Models.ReplayKey" (Time, Value), events "ReplaySystem.Models.ReplayEvent" (Time,
// ObjectPath, MethodName, MethodParameter: null, a boxed Single or a string); lists are generic
// lists, the level a "CustomLevel" (editor/custom_level_codec.h).
// ".add": "DismountData" (Time, DollName, LevelName, PoseIndex, VehicleName, PropNames as a
// string array, Score, SpawnedIds as a list of Int32 arrays or null).
// Names and member orders are part of the file format: never reorder them; add members at the
// end (older readers skip members they do not know).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "io/nrbf_graph.h"
#include "io/nrbf_reader.h"
#include "io/nrbf_writer.h"
#include "records/dismount_data.h"
#include "records/replay.h"

class ReplayDataCodec {
 public:
  // Whole streams; nullopt / nullptr with the reason in *error.
  static std::optional<std::string> EncodeReplay(const Replay& replay, std::string* error = nullptr);
  static std::shared_ptr<Replay> DecodeReplay(std::string_view bytes, std::string* error = nullptr);
  static std::optional<std::string> EncodeDismountData(const DismountData& data, std::string* error = nullptr);
  static std::shared_ptr<DismountData> DecodeDismountData(std::string_view bytes, std::string* error = nullptr);

  // For graphs that hold replays (the backup): the object record at the writer's current place
  // (the record must outlive the writer's finish()), and reading a value, where null gives
  // nullptr and a wrong shape throws io::nrbf::FormatError.
  static void WriteReplay(io::nrbf::Writer& w, const Replay& replay);
  static void WriteDismountData(io::nrbf::Writer& w, const DismountData& data);
  static std::shared_ptr<Replay> ReadReplay(const io::nrbf::Graph& g, io::nrbf::Value v);
  static std::shared_ptr<DismountData> ReadDismountData(const io::nrbf::Graph& g, io::nrbf::Value v);
  // Adds every class a replay or run-record stream holds (the level's included).
  static void AddClasses(io::nrbf::KnownClasses& known);

  static constexpr std::string_view kReplayClass = "ReplaySystem.Models.Replay";
  static constexpr std::string_view kDismountDataClass = "DismountData";
};
