#pragma once
// Runs the independent Python decoder (nrbf_decode.py, beside this header) on a file and parses
// its JSON output.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace testing_support {

inline bool pythonAvailable() { return std::system("python3 -c pass >/dev/null 2>&1") == 0; }

// The decoded root, or nullopt when the decoder refused the file.
inline std::optional<nlohmann::json> decodeWithPython(const std::filesystem::path& file) {
  auto script = std::filesystem::path(__FILE__).parent_path() / "nrbf_decode.py";
  std::string command = "python3 '" + script.string() + "' '" + file.string() + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  if (pclose(pipe) != 0) return std::nullopt;
  return nlohmann::json::parse(out, nullptr, false);
}

}  // namespace testing_support
