/*
 * Keeps one data folder for the whole process. dataFolder() falls back to a default from the
 * environment when none is set, and setting a folder also creates it and clears leftover temp
 * files.
 */
#include "io/data_folder.h"

#include <cstdlib>
#include <system_error>

#include "io/atomic_file.h"

namespace io {
namespace {
std::filesystem::path& folderRef() {
  static std::filesystem::path folder;
  return folder;
}
}  // namespace

std::filesystem::path defaultDataFolder() {
  // An empty variable counts as unset; without HOME too, the path is relative to the working
  // directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "stickfall" / "files";
  const char* home = std::getenv("HOME");
  std::filesystem::path h = home && *home ? home : ".";
  return h / ".local" / "share" / "stickfall" / "files";
}

const std::filesystem::path& dataFolder() {
  if (folderRef().empty()) setDataFolder(defaultDataFolder());
  return folderRef();
}

void setDataFolder(const std::filesystem::path& folder) {
  folderRef() = folder;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Saves that a crash cut short left temp files here and in the folders directly below.
  removeStaleTempFiles(folder);
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    // symlink_status does not follow links, so a linked folder is not cleaned.
    if (it->symlink_status(typeError).type() == std::filesystem::file_type::directory) removeStaleTempFiles(it->path());
  }
}

}  // namespace io
