#pragma once
// Guarded reads of stored files. A path that is missing, is not a regular file (a folder, a pipe,
// a device), is larger than the caller's cap or fails to read gives no bytes and says which; a
// pipe is never waited on, and the cap is checked before anything is read.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace io {

namespace tuning {
// The cap of readFile when the caller gives none: fit for the largest stored record, a backup
// holding many long replays. Small files (preferences, settings) pass caps of their own.
constexpr uint64_t kDefaultReadCap = 512ull << 20;
}  // namespace tuning

enum class ReadError {
  None,
  Missing,    // nothing at the path (a link to nothing included)
  NotAFile,   // a folder, pipe, socket or device
  TooLarge,   // above the caller's cap
  Failed,     // permission denied or an I/O error
};

struct ReadResult {
  std::optional<std::string> bytes;  // set exactly when error is None
  ReadError error = ReadError::None;
  std::string reason;  // for the log: "a folder", "Permission denied", "21 MiB, above the 8 MiB cap"
};

// Follows a link to a regular file.
ReadResult readFileChecked(const std::filesystem::path& path, uint64_t maxBytes);
// The whole file, or nullopt when it cannot be read for any of the reasons above.
std::optional<std::string> readFile(const std::filesystem::path& path, uint64_t maxBytes = tuning::kDefaultReadCap);

}  // namespace io
