#pragma once
// The app's persistent data folder: --data-dir DIR, else $XDG_DATA_HOME/stickfall/files
// (default ~/.local/share/stickfall/files), so the backup four folders above lands in home.
#include <filesystem>

namespace io {

const std::filesystem::path& dataFolder();
// Sets the folder for the process (the program's --data-dir, tests); creates it and removes the
// temp files of saves that a crash cut short, there and in the folders directly below.
void setDataFolder(const std::filesystem::path& folder);
std::filesystem::path defaultDataFolder();

}  // namespace io
