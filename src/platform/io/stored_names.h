#pragma once
// One naming rule for files stored under a name the player gives (saved replays, custom levels):
// the file is named by the clean name (text::cleanName). A file on disk whose name does not clean
// to itself (renamed or put there outside the game) is listed under its own name and reached by
// that exact name only, so no operation ever touches the files of another entry.
#include <filesystem>
#include <string>
#include <string_view>

namespace io {

// The name under which `name` is stored in the folder: the name itself when it is not clean but
// an entry of exactly that name with the extension is there, else the clean name. Either way
// one plain file name inside the folder.
std::string storedName(const std::filesystem::path& folder, std::string_view name, std::string_view extension);

}  // namespace io
