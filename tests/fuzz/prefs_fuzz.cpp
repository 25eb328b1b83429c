// Fuzz target: the preference file, read the way the game opens it at start (a Store over the
// file), then read and changed in memory. Damaged files are moved aside as the store does; the
// folder is emptied after every input. Seeds: tests/fuzz/corpus/prefs.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/log.h"
#include "prefs/store.h"

namespace {
std::filesystem::path g_folder;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::setQuiet(true);
  // In memory where the system has it: the target writes a file for every input.
  std::string pattern = (std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") + std::string("/prefs-fuzz-XXXXXX");
  if (!::mkdtemp(pattern.data())) std::abort();
  g_folder = pattern;
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file = g_folder / "prefs.json";
  if (std::FILE* f = std::fopen(file.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  {
    prefs::Store store(file);
    (void)store.getInt("Coins", 100);
    (void)store.getFloat("GoalValue", 0.5f);
    (void)store.getString("Name", "none");
    store.setInt("Coins", 7);
    store.deleteKey("Name");
  }
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(g_folder, ec)) std::filesystem::remove_all(entry.path(), ec);
  engine::log::resetOnce();
  return 0;
}
