// The static replay-file operations of ReplayManager.
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/log.h"
#include "io/atomic_file.h"
#include "io/data_folder.h"
#include "io/folder_listing.h"
#include "io/stored_names.h"
#include "records/replay_data_codec.h"
#include "records/replay_manager.h"
#include "text/name_cleaning.h"

namespace {

constexpr std::string_view kReplayExtension = ".rpl";
constexpr std::string_view kDataExtension = ".add";

// The name a replay is stored under (io::storedName): the clean name, or the exact name of a
// ".rpl" on disk that does not clean to itself. Its run record goes by the same name.
std::string storedNameOf(std::string_view name) { return io::storedName(io::dataFolder(), name, kReplayExtension); }

// Appends the extension instead of replacing one, because a stored name taken from disk may
// contain a dot: "a.b" gives "a.b.rpl", where replacing would give "a.rpl". Expects a name that
// storedNameOf has already resolved.
std::filesystem::path fileOf(const std::string& storedName, std::string_view extension) {
  return io::dataFolder() / (storedName + std::string(extension));
}

// The error_code overload makes a failed query count as "no file" instead of throwing. A directory
// of that name also gives false.
bool isFile(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The file's bytes, or nullopt (logged with the reason) when it cannot be read.
std::optional<std::string> readBytes(const std::filesystem::path& path) {
  io::ReadResult read = io::readFileChecked(path, io::tuning::kDefaultReadCap);
  if (!read.bytes) engine::log::error("Cannot read {}: {}", path.string(), read.reason);
  // The move is needed because bytes is a member of a local, which a plain return would copy.
  return std::move(read.bytes);
}

}  // namespace

std::string ReplayManager::CorrectName(std::string_view text) { return text::cleanName(text); }

// Looks only at the file's presence, so a damaged replay still exists by this test.
bool ReplayManager::CheckReplayExist(std::string_view name) { return isFile(fileOf(storedNameOf(name), kReplayExtension)); }

// The name is resolved against the ".rpl" files, as in every operation here, so both files of a
// pair share one stored name. A lone ".add" also gives true.
bool ReplayManager::CheckReplayAdditionalDataExist(std::string_view name) {
  return isFile(fileOf(storedNameOf(name), kDataExtension));
}

bool ReplayManager::SaveReplay(std::string_view name, const Replay* replay, const DismountData* additionalData) {
  std::string stored = storedNameOf(name);
  if (!replay) {
    engine::log::error("Cannot save replay {}: there is no replay", stored);
    return false;
  }
  std::string error;
  // Both records are encoded before the file list is built, so an encoding failure returns with
  // the files on disk untouched.
  auto replayBytes = ReplayDataCodec::EncodeReplay(*replay, &error);
  if (!replayBytes) {
    engine::log::error("Cannot save replay {}: {}", stored, error);
    return false;
  }
  std::optional<std::string> dataBytes;
  if (additionalData) {
    dataBytes = ReplayDataCodec::EncodeDismountData(*additionalData, &error);
    if (!dataBytes) {
      engine::log::error("Cannot save replay {}: {}", stored, error);
      return false;
    }
  }
  // Written as a pair: a failure before the renames leaves the old pair. The run record goes
  // first, so a new replay cut short between the renames leaves only an unlisted ".add".
  std::vector<io::FileBytes> files;
  if (dataBytes) files.push_back({fileOf(stored, kDataExtension), *dataBytes});
  files.push_back({fileOf(stored, kReplayExtension), *replayBytes});
  if (!io::writeFilesAtomic(files)) return false;
  engine::log::info("SAVE REPLAY {}", stored);
  return true;
}

std::shared_ptr<Replay> ReplayManager::LoadReplay(std::string_view name) {
  std::string stored = storedNameOf(name);
  auto path = fileOf(stored, kReplayExtension);
  // A missing replay is an ordinary result and returns without a log line; unreadable or damaged
  // files are logged further down.
  if (!isFile(path)) return nullptr;
  engine::log::info("LOAD REPLAY {}", stored);
  auto bytes = readBytes(path);
  if (!bytes) return nullptr;
  std::string error;
  auto replay = ReplayDataCodec::DecodeReplay(*bytes, &error);
  if (!replay) engine::log::error("Replay file {} is damaged: {}", path.string(), error);
  return replay;
}

std::shared_ptr<DismountData> ReplayManager::LoadReplayAdditionalData(std::string_view name) {
  std::string stored = storedNameOf(name);
  auto path = fileOf(stored, kDataExtension);
  // Checks the ".add" alone, so a run record can be loaded even when its ".rpl" is gone.
  if (!isFile(path)) return nullptr;
  engine::log::info("LOAD REPLAY ADDITIONAL DATA {}", stored);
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
  // The loop owns the returned vector for its whole run, so the names can be moved out of it. The
  // result keeps their sorted order.
  for (std::string& name : LoadReplaysNames()) {
    auto data = LoadReplayAdditionalData(name);
    // Missing, unreadable and damaged records all arrive here as nullptr; the details of the last
    // two were logged by the load.
    if (!data) {
      engine::log::warn("Saved replay {} has no readable run record; it is not listed", name);
      continue;
    }
    // The name is moved last because the load and the warning above still need it.
    out.emplace_back(std::move(name), std::move(data));
  }
  return out;
}

// The ".rpl" goes first. If that fails, the method stops and the pair stays whole; if only the
// ".add" then fails, what is left has no ".rpl" and so does not appear in the lists.
void ReplayManager::DeleteReplay(std::string_view name) {
  std::string stored = storedNameOf(name);
  auto replayPath = fileOf(stored, kReplayExtension);
  if (!isFile(replayPath)) return;
  std::error_code ec;
  // remove also returns false, with no error set, when the file vanished after the check; that
  // counts as a failure too.
  if (!std::filesystem::remove(replayPath, ec) || ec) {
    engine::log::error("Cannot delete {}: {}", replayPath.string(), ec.message());
    return;
  }
  auto dataPath = fileOf(stored, kDataExtension);
  // A replay may have no run record, so its absence is not reported.
  if (isFile(dataPath) && (!std::filesystem::remove(dataPath, ec) || ec))
    engine::log::error("Cannot delete {}: {}", dataPath.string(), ec.message());
  engine::log::info("DELETE REPLAY {}", stored);
}
