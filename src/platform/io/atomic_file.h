#pragma once
// Every file the game writes goes memory -> temp file beside it -> rename over the old one, so a
// crash or a failed write leaves the old file whole.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace io {

// Writes the bytes atomically; false (and logged) on any failure, the old file then untouched.
bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);
bool writeFileAtomic(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
// The whole file, or nullopt when it cannot be read. Files above maxBytes are refused.
std::optional<std::string> readFile(const std::filesystem::path& path, uint64_t maxBytes = 512ull << 20);

// Test hook: when set, writeFileAtomic stops after the temp file is written (as if the process
// died before the rename) and reports failure.
void setFailBeforeRenameForTests(bool fail);

}  // namespace io
