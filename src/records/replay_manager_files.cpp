// The static replay-file operations of ReplayManager.
#include <filesystem>
#include <system_error>

#include "engine/log.h"
#include "io/atomic_file.h"
#include "io/data_folder.h"
#include "io/folder_listing.h"
#include "records/replay_data_codec.h"
#include "records/replay_manager.h"
#include "text/name_cleaning.h"

namespace {

constexpr std::string_view kReplayExtension = ".rpl";
constexpr std::string_view kDataExtension = ".add";

// The clean name is only letters, digits and spaces, so it is always one plain file name.
std::filesystem::path fileOf(const std::string& cleanName, std::string_view extension) {
  return io::dataFolder() / (cleanName + std::string(extension));
}

bool isFile(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The file's bytes, or nullopt (logged) when it cannot be read.
std::optional<std::string> readBytes(const std::filesystem::path& path) {
  auto bytes = io::readFile(path);
  if (!bytes) engine::log::error("Cannot read {}", path.string());
  return bytes;
}

}  // namespace

std::string ReplayManager::CorrectName(std::string_view text) { return text::cleanName(text); }

bool ReplayManager::CheckReplayExist(std::string_view name) { return isFile(fileOf(CorrectName(name), kReplayExtension)); }

bool ReplayManager::CheckReplayAdditionalDataExist(std::string_view name) {
  return isFile(fileOf(CorrectName(name), kDataExtension));
}

bool ReplayManager::SaveReplay(std::string_view name, const Replay* replay, const DismountData* additionalData) {
  std::string clean = CorrectName(name);
  if (!replay) {
    engine::log::error("Cannot save replay {}: there is no replay", clean);
    return false;
  }
  std::string error;
  auto replayBytes = ReplayDataCodec::EncodeReplay(*replay, &error);
  if (!replayBytes) {
    engine::log::error("Cannot save replay {}: {}", clean, error);
    return false;
  }
  std::optional<std::string> dataBytes;
  if (additionalData) {
    dataBytes = ReplayDataCodec::EncodeDismountData(*additionalData, &error);
    if (!dataBytes) {
      engine::log::error("Cannot save replay {}: {}", clean, error);
      return false;
    }
  }
  if (!io::writeFileAtomic(fileOf(clean, kReplayExtension), *replayBytes)) return false;
  if (dataBytes && !io::writeFileAtomic(fileOf(clean, kDataExtension), *dataBytes)) return false;
  engine::log::info("SAVE REPLAY {}", clean);
  return true;
}

std::shared_ptr<Replay> ReplayManager::LoadReplay(std::string_view name) {
  std::string clean = CorrectName(name);
  auto path = fileOf(clean, kReplayExtension);
  if (!isFile(path)) return nullptr;
  engine::log::info("LOAD REPLAY {}", clean);
  auto bytes = readBytes(path);
  if (!bytes) return nullptr;
  std::string error;
  auto replay = ReplayDataCodec::DecodeReplay(*bytes, &error);
  if (!replay) engine::log::error("Replay file {} is damaged: {}", path.string(), error);
  return replay;
}

std::shared_ptr<DismountData> ReplayManager::LoadReplayAdditionalData(std::string_view name) {
  std::string clean = CorrectName(name);
  auto path = fileOf(clean, kDataExtension);
  if (!isFile(path)) return nullptr;
  engine::log::info("LOAD REPLAY ADDITIONAL DATA {}", clean);
  auto bytes = readBytes(path);
  if (!bytes) return nullptr;
  std::string error;
  auto data = ReplayDataCodec::DecodeDismountData(*bytes, &error);
  if (!data) engine::log::error("Replay run record {} is damaged: {}", path.string(), error);
  return data;
}

std::vector<std::string> ReplayManager::LoadReplaysNames() {
  return io::listNamesByExtension(io::dataFolder(), kReplayExtension);
}

std::vector<std::pair<std::string, std::shared_ptr<DismountData>>> ReplayManager::LoadReplaysData() {
  std::vector<std::pair<std::string, std::shared_ptr<DismountData>>> out;
  for (std::string& name : LoadReplaysNames()) {
    auto data = LoadReplayAdditionalData(name);
    if (!data) {
      engine::log::warn("Saved replay {} has no readable run record; it is not listed", name);
      continue;
    }
    out.emplace_back(std::move(name), std::move(data));
  }
  return out;
}

void ReplayManager::DeleteReplay(std::string_view name) {
  std::string clean = CorrectName(name);
  auto replayPath = fileOf(clean, kReplayExtension);
  if (!isFile(replayPath)) return;
  std::error_code ec;
  if (!std::filesystem::remove(replayPath, ec) || ec) {
    engine::log::error("Cannot delete {}: {}", replayPath.string(), ec.message());
    return;
  }
  auto dataPath = fileOf(clean, kDataExtension);
  if (isFile(dataPath) && (!std::filesystem::remove(dataPath, ec) || ec))
    engine::log::error("Cannot delete {}: {}", dataPath.string(), ec.message());
  engine::log::info("DELETE REPLAY {}", clean);
}
