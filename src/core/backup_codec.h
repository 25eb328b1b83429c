#pragma once
// The stored form of a Backup: one MS-NRBF graph whose root is the class "Backup" with the
// members, in this order, Coins (Int32), GoalIndex (Int32), GoalValue (Single), PlayedTime
// (Int32), ItemBuyStatus (map String -> Boolean), Customlevels (list of "CustomLevel"),
// LevelsRecords (map String -> Int32), Replays (map String -> "ReplaySystem.Models.Replay", a
// null value for a replay without its recording), ReplaysData (map String -> "DismountData") and
// Statistics (map Int32 -> Int32, the key being the StatisticsName number). Maps and lists are
// the shapes of io/nrbf_collections.h; levels, replays and run records are embedded in the forms
// of their own files. Names and member order are part of the file format: never reorder them;
// add members at the end (older readers skip members they do not know).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/backup.h"

class BackupCodec {
 public:
  // The whole stream; nullopt (with the reason in *error) when it cannot be written.
  static std::optional<std::string> Encode(const Backup& backup, std::string* error = nullptr);
  // The record of a whole stream, read with the strict reader; nullptr (with the reason in
  // *error) when anything in it is damaged, so a damaged file yields nothing at all.
  static std::shared_ptr<Backup> Decode(std::string_view bytes, std::string* error = nullptr);

  static constexpr std::string_view kClassName = "Backup";
};
