/*
 * Holds one Store for the whole process, created by the first store() call or replaced by
 * openStore(), and flushes it on quit or pause.
 */
#include "prefs/process_store.h"

#include <memory>

#include "io/data_folder.h"

namespace prefs {
namespace {
std::unique_ptr<Store>& current() {
  static std::unique_ptr<Store> s;
  return s;
}
}  // namespace

Store& store() {
  if (!current()) current() = std::make_unique<Store>(io::dataFolder() / tuning::kStoreFileName);
  return *current();
}

Store& openStore(const std::filesystem::path& file) {
  current() = std::make_unique<Store>(file);
  return *current();
}

void flushOnQuit() {
  // Tests the pointer instead of calling store(), so quitting does not open a store nobody used.
  if (current()) current()->flush();
}

void flushOnPause(bool paused) {
  if (paused) flushOnQuit();
}

}  // namespace prefs
