#pragma once
// The custom-level files: one ".lvl" per level in the folder "CustomLevels" of the data folder,
// named by the level's clean name (format in custom_level_codec.h). Every operation creates the
// folder when it is missing. A ".lvl" on disk whose name does not clean to itself is loaded under
// its own file name and reached by that exact name only (io/stored_names.h), so no operation
// touches another level's file. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/custom_level.h"

class CustomLevelsManager {
 public:
  // Creates the folder when it is missing (logged when that fails).
  static void Check();
  // The data folder + "/CustomLevels/" + the name as stored + "." + ext: the clean name, or the
  // exact name of a file of that extension that does not clean to itself.
  static std::string GetPath(std::string_view name, std::string_view ext);
  // Letters of any script, decimal digits and spaces of the text, in order; may be empty.
  static std::string CorrectName(std::string_view text);
  static bool CheckLevelExist(std::string_view name);
  // Writes the level to the file of its clean name, replacing one of that name atomically (a
  // failed write leaves the old file whole). False (logged) on any failure or a null level.
  static bool SaveLevel(const CustomLevel* level);
  // Every level file of the folder, sorted by file name. A damaged file is logged and skipped, so
  // the rest still load. Each level's Name is its file name (a differing name inside is logged
  // and replaced), so the list reaches each file by its own name.
  static std::vector<std::shared_ptr<CustomLevel>> LoadLevels();
  // Deletes the file of the clean name when it exists; a failure is logged.
  static void DeleteLevel(std::string_view name);

  static constexpr std::string_view kFolder = "CustomLevels";
  static constexpr std::string_view kExtension = "lvl";
};
