#pragma once
// The debug log. Lines go to stderr through spdlog and to an in-memory capture that tests and the
// smoke test read. The game's own log texts are passed through unchanged.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug, Info, Warn, Error };

void write(Level level, std::string_view text);

template <class... A> void debug(fmt::format_string<A...> f, A&&... a) { write(Level::Debug, fmt::format(f, std::forward<A>(a)...)); }
template <class... A> void info(fmt::format_string<A...> f, A&&... a) { write(Level::Info, fmt::format(f, std::forward<A>(a)...)); }
template <class... A> void warn(fmt::format_string<A...> f, A&&... a) { write(Level::Warn, fmt::format(f, std::forward<A>(a)...)); }
template <class... A> void error(fmt::format_string<A...> f, A&&... a) { write(Level::Error, fmt::format(f, std::forward<A>(a)...)); }

// True the first time a key is seen in this process: for "log once" guards.
bool firstTime(std::string_view key);
// Writes a warning only the first time its key is seen.
void warnOnce(std::string_view key, std::string_view text);
// Forgets every key of firstTime (tests).
void resetOnce();

struct Line {
  Level level;
  std::string text;
};

// While alive, records every line written (nested captures each see all lines).
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const std::vector<Line>& lines() const { return lines_; }
  int count(Level level) const;
  int countContaining(std::string_view text) const;
  bool contains(std::string_view text) const { return countContaining(text) > 0; }
  void clear() { lines_.clear(); }
  void push(Level level, std::string_view text) { lines_.push_back({level, std::string(text)}); }

 private:
  std::vector<Line> lines_;
};

// Quiet mode drops Debug and Info lines from stderr (they are still captured).
void setQuiet(bool quiet);

}  // namespace engine::log
