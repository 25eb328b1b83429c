#include "io/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <system_error>

#include "engine/log.h"

namespace io {
namespace {

namespace fs = std::filesystem;

namespace tuning {
// A temp name holds at most this many bytes of the target's name, so even a target name near the
// file system's limit gets a temp file beside it.
constexpr size_t kMaxBaseBytes = 200;
// Unique names are drawn again when one is taken.
constexpr int kCreateAttempts = 32;
}  // namespace tuning

constexpr std::string_view kTempMarker = ".save-";
constexpr std::string_view kTempEnd = ".tmp";
constexpr size_t kTagDigits = 8;

bool g_failBeforeRename = false;
uint64_t g_failAtStep = 0;  // the step number that fails; 0: none
uint64_t g_steps = 0;

// False when a test injected a failure at this step (errno then reads as an I/O error).
bool step(WriteStep) {
  ++g_steps;
  if (g_failAtStep == 0 || g_steps != g_failAtStep) return true;
  g_failAtStep = 0;
  errno = EIO;
  return false;
}

fs::path folderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

// "." + the target's name + ".save-". A long name is cut at a character boundary and followed by
// a hash of the whole name, so two long names never share their temp files' prefix.
std::string tempPrefix(const fs::path& target) {
  std::string base = target.filename().string();
  if (base.size() > tuning::kMaxBaseBytes) {
    char hash[kTagDigits + 2];
    std::snprintf(hash, sizeof hash, "~%08x", static_cast<unsigned>(std::hash<std::string>{}(base)));
    size_t cut = tuning::kMaxBaseBytes - kTagDigits - 1;
    while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80) --cut;
    base.resize(cut);
    base += hash;
  }
  return "." + base + std::string(kTempMarker);
}

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// A temp name of this writer: "." + base + ".save-" + 8 hex digits + ".tmp".
bool isTempName(std::string_view name) {
  const size_t tail = kTempMarker.size() + kTagDigits + kTempEnd.size();
  if (name.size() < 1 + tail || name.front() != '.') return false;
  std::string_view end = name.substr(name.size() - tail);
  if (end.substr(0, kTempMarker.size()) != kTempMarker || end.substr(end.size() - kTempEnd.size()) != kTempEnd) return false;
  for (char c : end.substr(kTempMarker.size(), kTagDigits))
    if (!isHex(c)) return false;
  return true;
}

std::deque<uint32_t> g_testTags;

std::string tempName(const fs::path& target, uint32_t tag) {
  char hex[kTagDigits + 1];
  std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(tag));
  return tempPrefix(target) + hex + std::string(kTempEnd);
}

std::string tempName(const fs::path& target) {
  static std::mt19937 random{std::random_device{}()};
  uint32_t tag = static_cast<uint32_t>(random());
  if (!g_testTags.empty()) {
    tag = g_testTags.front();
    g_testTags.pop_front();
  }
  return tempName(target, tag);
}

// Removes the entries of the folder that are temp names (of one target when prefix is given);
// folders are left alone.
int removeTemps(const fs::path& folder, std::string_view prefix) {
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!isTempName(name) || name.compare(0, prefix.size(), prefix) != 0) continue;
    std::error_code typeError;
    if (it->symlink_status(typeError).type() == fs::file_type::directory) continue;
    if (::unlink(it->path().c_str()) == 0) {
      ++removed;
      engine::log::info("Removed {}, left by an earlier save that did not finish", it->path().string());
    }
  }
  return removed;
}

// At a target's first write in the process, the temp files an earlier crash left beside it go.
void removeStaleTempsOnce(const fs::path& target) {
  static std::set<std::string> cleaned;
  if (cleaned.insert(target.string()).second) removeTemps(folderOf(target), tempPrefix(target));
}

void logFailure(const fs::path& target, std::string_view what, int error) {
  engine::log::error("Cannot write {}: {} failed ({}); the old file is kept", target.string(), what, std::strerror(error));
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Makes, writes, syncs and closes a fresh temp file beside the target; its path, or nullopt
// (logged, nothing left behind).
std::optional<fs::path> writeTemp(const fs::path& target, std::string_view bytes) {
  const fs::path folder = folderOf(target);
  std::error_code ec;
  fs::create_directories(folder, ec);
  removeStaleTempsOnce(target);

  fs::path temp;
  int fd = -1;
  if (step(WriteStep::Create)) {
    for (int attempt = 0; attempt < tuning::kCreateAttempts && fd < 0; ++attempt) {
      temp = folder / tempName(target);
      // New and exclusive, never through a link: whatever already sits at a name is left alone
      // and another name is drawn.
      fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (fd < 0 && errno != EEXIST) break;
    }
  }
  if (fd < 0) {
    logFailure(target, "making the temp file", errno);
    return std::nullopt;
  }
  const char* failed = nullptr;
  if (!step(WriteStep::Write) || !writeAll(fd, bytes)) {
    failed = "writing the temp file";
  } else if (!step(WriteStep::Sync) || ::fsync(fd) != 0) {
    failed = "syncing the temp file";
  }
  int error = errno;
  const bool closeFails = !step(WriteStep::Close);
  if ((::close(fd) != 0 || closeFails) && !failed) {
    failed = "closing the temp file";
    error = closeFails ? EIO : errno;
  }
  if (failed) {
    logFailure(target, failed, error);
    ::unlink(temp.c_str());
    return std::nullopt;
  }
  return temp;
}

void syncFolder(const fs::path& folder) {
  int fd = step(WriteStep::SyncFolder) ? ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
  bool ok = fd >= 0 && ::fsync(fd) == 0;
  int error = errno;
  if (fd >= 0) ::close(fd);
  // The new file is in place already; only its durability after a power cut is in doubt.
  if (!ok) engine::log::warn("Cannot sync the folder {} ({})", folder.string(), std::strerror(error));
}

}  // namespace

void setFailBeforeRenameForTests(bool fail) { g_failBeforeRename = fail; }
void setFailAtWriteStepForTests(int n) { g_failAtStep = n > 0 ? g_steps + static_cast<uint64_t>(n) : 0; }
uint64_t writeStepsTakenForTests() { return g_steps; }
void setTempTagsForTests(std::vector<uint32_t> tags) { g_testTags.assign(tags.begin(), tags.end()); }
fs::path tempPathForTests(const fs::path& target, uint32_t tag) { return folderOf(target) / tempName(target, tag); }

bool writeFilesAtomic(std::span<const FileBytes> files) {
  std::vector<fs::path> temps;
  auto dropTempsFrom = [&temps](size_t first) {
    for (size_t i = first; i < temps.size(); ++i) ::unlink(temps[i].c_str());
  };
  for (const FileBytes& file : files) {
    std::optional<fs::path> temp = writeTemp(file.path, file.bytes);
    if (!temp) {
      dropTempsFrom(0);
      return false;
    }
    temps.push_back(std::move(*temp));
  }
  if (g_failBeforeRename) {
    dropTempsFrom(0);
    return false;
  }
  for (size_t i = 0; i < files.size(); ++i) {
    if (step(WriteStep::Rename) && ::rename(temps[i].c_str(), files[i].path.c_str()) == 0) continue;
    int error = errno;
    dropTempsFrom(i);
    if (i == 0) {
      logFailure(files[i].path, "replacing the file", error);
    } else {
      engine::log::error("Cannot write {}: replacing the file failed ({}); {} of the {} files that belong together are new",
                         files[i].path.string(), std::strerror(error), i, files.size());
    }
    return false;
  }
  std::set<fs::path> folders;
  for (const FileBytes& file : files) folders.insert(folderOf(file.path));
  for (const fs::path& folder : folders) syncFolder(folder);
  return true;
}

bool writeFileAtomic(const fs::path& path, std::string_view bytes) {
  const FileBytes one[] = {{path, bytes}};
  return writeFilesAtomic(one);
}

bool writeFileAtomic(const fs::path& path, const std::vector<uint8_t>& bytes) {
  return writeFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

int removeStaleTempFiles(const fs::path& folder) { return removeTemps(folder, "."); }

}  // namespace io
