#pragma once
// The process-wide preference store that game code reaches through prefs::store().
//
// It opens "prefs.json" in the data folder (io::dataFolder()) on first use; tests and the
// program can point it at another file with openStore(). The program hooks flushOnQuit and
// flushOnPause to the engine so changes reach the disk when the app quits or is paused:
//   engine.onQuit(prefs::flushOnQuit);
//   engine.onPause(prefs::flushOnPause);
#include <filesystem>
#include <string_view>

#include "prefs/store.h"

namespace prefs {

namespace tuning {
constexpr std::string_view kStoreFileName = "prefs.json";
}  // namespace tuning

// The store; do not keep the reference across openStore().
Store& store();

// Replaces the process-wide store by one loaded from `file`, as after a restart: changes of the
// old store that were not flushed are dropped.
Store& openStore(const std::filesystem::path& file);

// Flushes the store if it was ever opened.
void flushOnQuit();
// Flushes when the app goes to the background; resuming writes nothing.
void flushOnPause(bool paused);

}  // namespace prefs
