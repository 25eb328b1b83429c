#pragma once
// The names of the shipped levels ("LevelsRenew/" of the game's resources), the table the level
// content tests run over. Read from the folder, so a new level is tested without a code change.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace level_content {

inline std::vector<std::string> BuiltInLevelNames() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(STICKFALL_RESOURCES) / "LevelsRenew", ec))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Log lines that are not the level's doing: a text table without an entry for a name (the tables
// are filled apart from the levels, and tests may run without them).
inline bool NotTheLevels(const std::string& text) { return text.find("has no entry in language") != std::string::npos; }

// Test names take letters and digits only.
struct LevelTestName {
  std::string operator()(const ::testing::TestParamInfo<std::string>& p) const {
    std::string out;
    for (char c : p.param)
      if (std::isalnum(static_cast<unsigned char>(c))) out += c;
    return out.empty() ? "Unnamed" : out;
  }
};

}  // namespace level_content
