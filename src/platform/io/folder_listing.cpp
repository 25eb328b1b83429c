#include "io/folder_listing.h"

#include <algorithm>
#include <system_error>

#include "engine/log.h"

namespace io {

std::vector<std::string> listNamesByExtension(const std::filesystem::path& folder, std::string_view extension) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return names;
  fs::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    // Compared as text: std::filesystem takes a leading-dot name such as ".rpl" for a stem.
    std::string file = it->path().filename().string();
    if (file.size() < extension.size() || file.compare(file.size() - extension.size(), extension.size(), extension) != 0)
      continue;
    names.push_back(file.substr(0, file.size() - extension.size()));
  }
  if (ec) engine::log::error("Cannot list the folder {}: {}", folder.string(), ec.message());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace io
