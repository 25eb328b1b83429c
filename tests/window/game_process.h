#pragma once
// The real game program started on a display, its standard output and error going to a log
// file the test reads; it is asked to quit (SIGTERM, which the game takes as closing its window)
// when the object goes, and killed if it does not.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "window/x_display.h"

namespace window_test {

class GameProcess {
 public:
  GameProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
              const std::vector<std::string>& env, const std::filesystem::path& logFile);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool started() const { return pid_ > 0; }
  bool running();
  std::string log() const;
  // Lines of the log holding the text.
  int count(const std::string& text) const;
  // Waits until the log holds the text at least `times` times (false on time-out or exit).
  bool waitForLog(const std::string& text, Seconds timeout, int times = 1);
  // Asks the game to quit and waits; its exit code, or nullopt when it had to be killed.
  std::optional<int> quit(Seconds timeout);
  // Ends it at once, as a system ends a background app (no quit hooks run).
  void kill();

 private:
  pid_t pid_ = -1;
  std::optional<int> exitCode_;
  std::filesystem::path logFile_;
};

}  // namespace window_test
