#pragma once
// ReplayManager: records a run into a Replay, plays a Replay back, and keeps the saved replays.
//
// How this class is split: this header declares the whole class; each part keeps its own source.
// The static file operations below are defined in replay_manager_files.cpp and touch no scene
// state. The recorder and the player add their members (and sources such as
// replay_manager_recorder.cpp and replay_manager_player.cpp) to this same class; leave the file
// operations static so start-up, the lists and the backup can call them without a scene.
//
// Saved replays are file pairs directly in the data folder, named by the clean name:
// "<name>.rpl" holds the Replay, "<name>.add" its DismountData (formats in replay_data_codec.h).
// Every operation cleans the name itself, so callers may pass the name as the player typed it.
// A ".rpl" on disk whose name does not clean to itself is listed under its own name and reached
// by that exact name only (io/stored_names.h), so no operation touches another replay's files.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "records/dismount_data.h"
#include "records/replay.h"

class ReplayManager : public engine::Component {
 public:
  // Letters of any script, decimal digits and spaces of the text, in order; may be empty.
  static std::string CorrectName(std::string_view text);
  static bool CheckReplayExist(std::string_view name);
  static bool CheckReplayAdditionalDataExist(std::string_view name);
  // Writes the ".rpl" and, when additionalData is given, the ".add" (an older ".add" stays when it
  // is not). Both are encoded in memory first and written as a pair: both temp files are written
  // and synced before either replaces its file, so a failure before the renames leaves the old
  // pair whole. A null replay writes nothing. False (logged) on any failure.
  static bool SaveReplay(std::string_view name, const Replay* replay, const DismountData* additionalData);
  // The stored replay, or nullptr when the file is missing or damaged (damage is logged).
  static std::shared_ptr<Replay> LoadReplay(std::string_view name);
  // The stored run record, or nullptr when the file is missing or damaged (damage is logged).
  static std::shared_ptr<DismountData> LoadReplayAdditionalData(std::string_view name);
  // The names of every ".rpl" in the data folder, with or without its ".add", sorted by name.
  static std::vector<std::string> LoadReplaysNames();
  // Start-up's loading: every listed replay with its run record. A replay whose ".add" is missing
  // or damaged is skipped and logged, so the rest still load.
  static std::vector<std::pair<std::string, std::shared_ptr<DismountData>>> LoadReplaysData();
  // Deletes the ".rpl" and its ".add"; nothing when the ".rpl" is missing (a lone ".add" stays).
  // A failure to delete is logged.
  static void DeleteReplay(std::string_view name);
};
