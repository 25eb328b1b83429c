#include "records/custom_levels_manager.h"

#include <filesystem>
#include <system_error>

#include "records/custom_level_codec.h"
#include "engine/log.h"
#include "io/atomic_file.h"
#include "io/data_folder.h"
#include "io/folder_listing.h"
#include "text/name_cleaning.h"

namespace {

std::filesystem::path folder() { return io::dataFolder() / CustomLevelsManager::kFolder; }

// A clean name is only letters, digits and spaces, so it is always one plain file name.
std::filesystem::path fileOf(const std::string& cleanName) {
  return folder() / (cleanName + "." + std::string(CustomLevelsManager::kExtension));
}

}  // namespace

void CustomLevelsManager::Check() {
  std::error_code ec;
  std::filesystem::create_directories(folder(), ec);
  if (ec) engine::log::error("Cannot create the folder {}: {}", folder().string(), ec.message());
}

std::string CustomLevelsManager::GetPath(std::string_view name, std::string_view ext) {
  return (folder() / (std::string(name) + "." + std::string(ext))).string();
}

std::string CustomLevelsManager::CorrectName(std::string_view text) { return text::cleanName(text); }

bool CustomLevelsManager::CheckLevelExist(std::string_view name) {
  Check();
  std::error_code ec;
  return std::filesystem::is_regular_file(fileOf(CorrectName(name)), ec);
}

bool CustomLevelsManager::SaveLevel(const CustomLevel* level) {
  if (!level) {
    engine::log::error("Cannot save a custom level: there is no level");
    return false;
  }
  std::string clean = CorrectName(level->Name);
  Check();
  std::string error;
  auto bytes = CustomLevelCodec::Encode(*level, &error);
  if (!bytes) {
    engine::log::error("Cannot save custom level {}: {}", clean, error);
    return false;
  }
  if (!io::writeFileAtomic(fileOf(clean), *bytes)) return false;
  engine::log::info("SAVE LEVEL {}", clean);
  return true;
}

std::vector<std::shared_ptr<CustomLevel>> CustomLevelsManager::LoadLevels() {
  Check();
  std::vector<std::shared_ptr<CustomLevel>> levels;
  for (const std::string& name : io::listNamesByExtension(folder(), "." + std::string(kExtension))) {
    auto path = fileOf(name);
    auto bytes = io::readFile(path);
    if (!bytes) {
      engine::log::error("Cannot read custom level file {}; skipped", path.string());
      continue;
    }
    std::string error;
    auto level = CustomLevelCodec::Decode(*bytes, &error);
    if (!level) {
      engine::log::error("Custom level file {} is damaged ({}); skipped", path.string(), error);
      continue;
    }
    engine::log::info("LOAD LEVEL {}", name);
    levels.push_back(std::move(level));
  }
  return levels;
}

void CustomLevelsManager::DeleteLevel(std::string_view name) {
  Check();
  if (!CheckLevelExist(name)) return;
  std::string clean = CorrectName(name);
  std::error_code ec;
  if (!std::filesystem::remove(fileOf(clean), ec) || ec) {
    engine::log::error("Cannot delete custom level {}: {}", clean, ec.message());
    return;
  }
  engine::log::info("DELETE LEVEL {}", clean);
}
