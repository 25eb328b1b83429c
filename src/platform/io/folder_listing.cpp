#include "io/folder_listing.h"

#include <algorithm>
#include <system_error>

#include "engine/log.h"

namespace io {
namespace {

namespace fs = std::filesystem;

// Why an entry that has the extension is not listed, or nullptr when it is a file (or a link to
// one).
const char* skipReason(const fs::directory_entry& entry) {
  std::error_code ec;
  fs::file_status target = entry.status(ec);
  if (fs::is_regular_file(target)) return nullptr;
  if (entry.is_symlink(ec) && !fs::exists(target)) return "a link to nothing";
  switch (target.type()) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a pipe";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::block:
    case fs::file_type::character: return "a device";
    default: return "not a readable file";
  }
}

}  // namespace

std::vector<std::string> listNamesByExtension(const fs::path& folder, std::string_view extension) {
  std::vector<std::string> names;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return names;
  fs::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    // Compared as text: std::filesystem takes a leading-dot name such as ".rpl" for a stem.
    std::string file = it->path().filename().string();
    if (file.size() < extension.size() || file.compare(file.size() - extension.size(), extension.size(), extension) != 0)
      continue;
    if (const char* reason = skipReason(*it)) {
      if (engine::log::firstTime("listing-skip:" + it->path().string()))
        engine::log::warn("{} is {}, not a file; it is not listed", it->path().string(), reason);
      continue;
    }
    names.push_back(file.substr(0, file.size() - extension.size()));
  }
  if (ec) engine::log::error("Cannot list the folder {}: {}", folder.string(), ec.message());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace io
