#pragma once
// The headless game of the template and layout fuzz targets: every component type registered, no
// scene running, the data folder in a temp folder. Objects an input made are destroyed after it.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "host/game_host.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/time.h"

namespace fuzz_game {

inline engine::Engine& engine() {
  static GameHost* host = [] {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::setenv("ALSOFT_DRIVERS", "null", 0);
    engine::log::setQuiet(true);
    std::string folder = (std::filesystem::temp_directory_path() / "template-fuzz-XXXXXX").string();
    if (!::mkdtemp(folder.data())) std::abort();
    static const std::filesystem::path made = folder;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(made, ec);
    });
    static engine::ManualClock clock;
    GameOptions options;
    options.dataDir = folder;
    options.headless = true;
    options.clock = &clock;
    return new GameHost(options);  // lives as long as the process
  }();
  return host->engine();
}

// The input as a JSON tree, or nullopt when it is not JSON (the parser is not ours to fuzz).
inline std::optional<nlohmann::json> parse(const uint8_t* data, size_t size) {
  nlohmann::json tree = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
  if (tree.is_discarded()) return std::nullopt;
  return tree;
}

// Destroys every object the input left and ends the frame that reaps them; the log's once-keys go
// too, so warnings about the input's own names do not pile up.
inline void clear(engine::Engine& e) {
  for (const auto& root : e.roots()) e.destroy(root.get());
  e.runFrame(1.0 / 60.0);
  engine::log::resetOnce();
}

}  // namespace fuzz_game
