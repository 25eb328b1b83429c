#include "io/stored_names.h"

#include <system_error>

#include "text/name_cleaning.h"

namespace io {

std::string storedName(const std::filesystem::path& folder, std::string_view name, std::string_view extension) {
  std::string clean = text::cleanName(name);
  if (clean == name) return clean;
  // Only a name that stays one entry of the folder is looked up as it stands.
  if (name.find('/') != std::string_view::npos || name.find('\0') != std::string_view::npos) return clean;
  std::error_code ec;
  std::filesystem::path raw = folder / (std::string(name) + std::string(extension));
  if (std::filesystem::exists(std::filesystem::symlink_status(raw, ec))) return std::string(name);
  return clean;
}

}  // namespace io
