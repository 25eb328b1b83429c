#include "records/custom_levels_manager.h"

#include <filesystem>
#include <system_error>

#include "records/custom_level_codec.h"
#include "engine/log.h"
#include "io/atomic_file.h"
#include "io/data_folder.h"
#include "io/folder_listing.h"
#include "io/stored_names.h"
#include "text/name_cleaning.h"

namespace {

std::filesystem::path folder() { return io::dataFolder() / CustomLevelsManager::kFolder; }

std::string dotted(std::string_view ext) { return "." + std::string(ext); }

// The name a level is stored under (io::storedName): the clean name, or the exact name of a
// ".lvl" on disk that does not clean to itself. Always one plain file name in the folder.
std::string storedNameOf(std::string_view name, std::string_view ext = CustomLevelsManager::kExtension) {
  return io::storedName(folder(), name, dotted(ext));
}

std::filesystem::path fileOf(const std::string& storedName) {
  return folder() / (storedName + dotted(CustomLevelsManager::kExtension));
}

}  // namespace

void CustomLevelsManager::Check() {
  std::error_code ec;
  std::filesystem::create_directories(folder(), ec);
  if (ec) engine::log::error("Cannot create the folder {}: {}", folder().string(), ec.message());
}

std::string CustomLevelsManager::GetPath(std::string_view name, std::string_view ext) {
  return (folder() / (storedNameOf(name, ext) + dotted(ext))).string();
}

std::string CustomLevelsManager::CorrectName(std::string_view text) { return text::cleanName(text); }

bool CustomLevelsManager::CheckLevelExist(std::string_view name) {
  Check();
  std::error_code ec;
  return std::filesystem::is_regular_file(fileOf(storedNameOf(name)), ec);
}

bool CustomLevelsManager::SaveLevel(const CustomLevel* level) {
  if (!level) {
    engine::log::error("Cannot save a custom level: there is no level");
    return false;
  }
  Check();
  std::string stored = storedNameOf(level->Name);
  std::string error;
  auto bytes = CustomLevelCodec::Encode(*level, &error);
  if (!bytes) {
    engine::log::error("Cannot save custom level {}: {}", stored, error);
    return false;
  }
  if (!io::writeFileAtomic(fileOf(stored), *bytes)) return false;
  engine::log::info("SAVE LEVEL {}", stored);
  return true;
}

std::vector<std::shared_ptr<CustomLevel>> CustomLevelsManager::LoadLevels() {
  Check();
  std::vector<std::shared_ptr<CustomLevel>> levels;
  for (const std::string& name : io::listNamesByExtension(folder(), dotted(kExtension))) {
    auto path = fileOf(name);
    io::ReadResult read = io::readFileChecked(path, io::tuning::kDefaultReadCap);
    if (!read.bytes) {
      engine::log::error("Cannot read custom level file {} ({}); skipped", path.string(), read.reason);
      continue;
    }
    std::string error;
    auto level = CustomLevelCodec::Decode(*read.bytes, &error);
    if (!level) {
      engine::log::error("Custom level file {} is damaged ({}); skipped", path.string(), error);
      continue;
    }
    // A level is its file: the list, the editor and the delete reach it by name, so a name
    // inside that differs (a file renamed outside the game) would reach another level's file.
    if (level->Name != name) {
      engine::log::warn("Custom level file {} holds the name \"{}\"; it is listed as \"{}\"", path.string(), level->Name, name);
      level->Name = name;
    }
    engine::log::info("LOAD LEVEL {}", name);
    levels.push_back(std::move(level));
  }
  return levels;
}

void CustomLevelsManager::DeleteLevel(std::string_view name) {
  Check();
  if (!CheckLevelExist(name)) return;
  std::string stored = storedNameOf(name);
  std::error_code ec;
  if (!std::filesystem::remove(fileOf(stored), ec) || ec) {
    engine::log::error("Cannot delete custom level {}: {}", stored, ec.message());
    return;
  }
  engine::log::info("DELETE LEVEL {}", stored);
}
