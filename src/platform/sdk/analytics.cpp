#include "sdk/analytics.h"

#include <chrono>
#include <sstream>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/main_queue.h"
#include "io/atomic_file.h"
#include "io/data_folder.h"

namespace sdk {

Analytics& analytics() {
  // The queue is made first so that it outlives the client, whose worker posts into it.
  engine::mainQueue();
  static Analytics client;
  return client;
}

Analytics::~Analytics() {
  if (worker_.joinable()) worker_.join();
}

void Analytics::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
  if (worker_.joinable()) worker_.join();
  int id = nextCheck_++;
  pendingChecks_[id] = std::move(done);
  worker_ = std::thread([this, id] {
    DependencyStatus status = availability_.load();
    // Only the hand-over happens here; the caller's code runs on the main thread.
    engine::mainQueue().post([this, id, status] {
      auto it = pendingChecks_.find(id);
      if (it == pendingChecks_.end()) return;
      auto callback = std::move(it->second);
      pendingChecks_.erase(it);
      if (callback) callback(status);
    });
  });
}

void Analytics::setFile(std::filesystem::path file) {
  file_ = std::move(file);
  lines_.clear();
  loaded_ = false;
}

void Analytics::logEvent(std::string_view name, const EventParams& params) {
  std::string line(name);
  for (auto& [key, value] : params) {
    line += ' ';
    line += key;
    line += '=';
    if (auto* s = std::get_if<std::string>(&value)) line += *s;
    else line += fmt::format("{}", std::get<double>(value));
  }
  sent_.push_back(line);
  logLine(line);
}

void Analytics::logLine(std::string_view line) {
  if (file_.empty()) file_ = io::dataFolder() / "analytics.log";
  auto now = std::chrono::system_clock::now();
  lines_.push_back(fmt::format("{:%Y-%m-%dT%H:%M:%S} {}", fmt::gmtime(std::chrono::system_clock::to_time_t(now)), line));
  write();
}

void Analytics::write() {
  if (!loaded_) {
    // Keep what earlier runs logged: read the old file once, then rewrite it whole each time.
    std::vector<std::string> old;
    if (auto text = io::readFile(file_, 4u << 20)) {
      std::istringstream in(*text);
      for (std::string l; std::getline(in, l);) old.push_back(l);
    }
    old.insert(old.end(), lines_.begin(), lines_.end());
    lines_ = std::move(old);
    loaded_ = true;
  }
  if (lines_.size() > kMaxLines) lines_.erase(lines_.begin(), lines_.end() - kMaxLines);
  std::string out;
  for (auto& l : lines_) {
    out += l;
    out += '\n';
  }
  io::writeFileAtomic(file_, out);
}

}  // namespace sdk
