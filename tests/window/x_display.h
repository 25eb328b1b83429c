#pragma once
// A virtual X display for window tests: an Xvfb server on a display number it picks itself
// (so parallel tests never share one), the xdotool commands that drive windows on it as a
// player's mouse and window manager would, and window captures read back from the server.
// The server goes with the object, on every path; it is also told to end if the test process
// dies first.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "render/image.h"

namespace window_test {

using Seconds = std::chrono::duration<double>;

// Runs a program with arguments (no shell), waits for it, and returns its standard output, or
// nullopt when it cannot start or exits with an error. `env` entries are added as NAME=VALUE.
std::optional<std::string> run(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
                               Seconds timeout = Seconds(60));

// Starts a program in the background with its standard output and error in `output`; it is
// told to end when the test process dies. The child's process id, or -1.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const std::filesystem::path& output);

// True once `done` returns true, polling until the time is up.
template <class F> bool waitFor(F done, Seconds timeout, Seconds every = Seconds(0.1));

class XDisplay {
 public:
  // Starts Xvfb with one screen of the size (24-bit colour, GLX on); check ok() and why().
  XDisplay(int width, int height, const std::filesystem::path& logFile);
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  bool ok() const { return number_ >= 0; }
  const std::string& why() const { return why_; }
  std::string name() const { return ":" + std::to_string(number_); }  // for DISPLAY

  // xdotool on this display; nullopt when it fails.
  std::optional<std::string> xdotool(const std::vector<std::string>& args) const;
  // The first visible window whose title is `title`, waiting for it to appear.
  std::optional<std::string> findWindow(const std::string& title, Seconds timeout) const;
  // Window geometry as the server has it.
  struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
  };
  std::optional<Geometry> geometry(const std::string& window) const;
  bool mapped(const std::string& window) const;
  // The window's pixels now (opaque RGBA), or nullopt when it cannot be read (unmapped).
  std::optional<render::Image> capture(const std::string& window) const;

 private:
  pid_t server_ = -1;
  int number_ = -1;
  std::string why_;
};

// A decoded XWD dump (32 bits per pixel, as Xvfb writes at depth 24), or nullopt.
std::optional<render::Image> decodeXwd(const std::string& bytes);

template <class F> bool waitFor(F done, Seconds timeout, Seconds every) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(timeout);
  while (true) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(every);
  }
}

}  // namespace window_test
