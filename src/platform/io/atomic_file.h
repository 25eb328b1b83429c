#pragma once
// Every file the game writes goes memory -> temp file beside it -> rename over the old one, so a
// crash or a failed write leaves the old file whole.
//
// The temp file is made new and exclusive in the target's folder under a unique hidden name
// (".<file>.save-<8 hex>.tmp"), never through a link and never reusing what is already there, so
// nothing planted at a temp path is written through or blocks a save. It is written, synced and
// renamed over the target, and then the folder is synced. A target that is itself a link is
// replaced by the rename, never written through. Temp files left by a crash are removed: those of
// a target at its first write in the process, and all of a folder by removeStaleTempFiles.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "io/read_file.h"

namespace io {

// Writes the bytes atomically; false (and logged) on any failure, the old file then untouched.
bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);
bool writeFileAtomic(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

struct FileBytes {
  std::filesystem::path path;
  std::string_view bytes;
};
// Writes files that belong together (a replay and its run record): every temp file is written
// and synced before the first rename, so a failure or a kill at any write step leaves every old
// file as it was. The renames follow in the given order; only the moment between them is open.
// False (logged) on any failure.
bool writeFilesAtomic(std::span<const FileBytes> files);

// Removes the temp files of this writer left by a crash directly in the folder (files and links
// only, never a folder, never anything of another name). Returns how many went.
int removeStaleTempFiles(const std::filesystem::path& folder);

// Test hooks. setFailBeforeRenameForTests: the writers stop after the temp files are written (as
// if the process died before the rename), leave no temp file and report failure.
void setFailBeforeRenameForTests(bool fail);
// The write steps, in the order one file takes them.
enum class WriteStep { Create, Write, Sync, Close, Rename, SyncFolder };
// The n-th write step from now (1: the next one) fails as an I/O error would; 0 switches it off.
void setFailAtWriteStepForTests(int n);
// How many write steps were taken so far in the process (for tests that walk every step).
uint64_t writeStepsTakenForTests();
// The next temp names use these tags, in order, before random ones again (so a test can plant
// something at a temp path).
void setTempTagsForTests(std::vector<uint32_t> tags);
// The temp path the tag gives for a target.
std::filesystem::path tempPathForTests(const std::filesystem::path& target, uint32_t tag);

}  // namespace io
