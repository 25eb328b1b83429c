#pragma once
// Names of the files directly in a folder (sub-folders are not searched) that end in an
// extension, such as the saved replays ("*.rpl") or custom levels ("*.lvl").
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace io {

// The file names without the extension, sorted by name so every run lists them alike. The
// extension includes its dot and is matched exactly; a file named only ".rpl" gives the name "".
// A missing folder gives an empty list; a folder that cannot be read is logged and gives what was
// listed before the failure. An entry with the extension that is not a file (a folder, a pipe, a
// link to nothing) is not listed and is logged once per process.
std::vector<std::string> listNamesByExtension(const std::filesystem::path& folder, std::string_view extension);

}  // namespace io
