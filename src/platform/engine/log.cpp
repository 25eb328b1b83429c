/*
 * Sends each message to the live Captures and then to a coloured stderr logger. The list of
 * captures, the once-only keys and the quiet flag are function statics, created on first use, so
 * logging does not depend on the initialisation order of other files.
 */
#include "engine/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <set>

namespace engine::log {
namespace {

std::vector<Capture*>& captures() {
  static std::vector<Capture*> list;
  return list;
}
std::set<std::string, std::less<>>& onceKeys() {
  static std::set<std::string, std::less<>> keys;
  return keys;
}
bool& quietFlag() {
  static bool quiet = false;
  return quiet;
}
spdlog::logger& logger() {
  static std::shared_ptr<spdlog::logger> l = [] {
    // spdlog throws if a logger name is registered twice, so this runs once, inside the static's
    // initialiser.
    auto lg = spdlog::stderr_color_mt("stickfall");
    lg->set_pattern("[%H:%M:%S.%e] [%l] %v");
    lg->set_level(spdlog::level::debug);
    return lg;
  }();
  return *l;
}

}  // namespace

void write(Level level, std::string_view text) {
  // Captures come before the quiet check and so also receive the messages that quiet mode keeps
  // off stderr.
  for (Capture* c : captures()) c->push(level, text);
  if (quietFlag() && level < Level::Warn) return;
  switch (level) {
    // Passed as an argument, not as the format, so braces in the text are printed literally.
    case Level::Debug: logger().debug("{}", text); break;
    case Level::Info: logger().info("{}", text); break;
    case Level::Warn: logger().warn("{}", text); break;
    case Level::Error: logger().error("{}", text); break;
  }
}

// Asking also records the key, so a firstTime call silences a later warnOnce with the same key
// until resetOnce.
bool firstTime(std::string_view key) { return onceKeys().emplace(key).second; }

void warnOnce(std::string_view key, std::string_view text) {
  if (firstTime(key)) write(Level::Warn, text);
}

void resetOnce() { onceKeys().clear(); }

void setQuiet(bool quiet) { quietFlag() = quiet; }

Capture::Capture() { captures().push_back(this); }
Capture::~Capture() { std::erase(captures(), this); }

int Capture::count(Level level) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}

int Capture::countContaining(std::string_view text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const Line& l) { return l.text.find(text) != std::string::npos; }));
}

}  // namespace engine::log
