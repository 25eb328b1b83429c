#include "io/data_folder.h"

#include <cstdlib>
#include <system_error>

namespace io {
namespace {
std::filesystem::path& folderRef() {
  static std::filesystem::path folder;
  return folder;
}
}  // namespace

std::filesystem::path defaultDataFolder() {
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
}

}  // namespace io
