#pragma once
// Stand-in for the analytics and attribution SDKs: events are appended to "analytics.log" in the
// data folder (the newest lines kept), so what the game sends can be read and tested offline.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

using EventValue = std::variant<std::string, double>;
using EventParams = std::vector<std::pair<std::string, EventValue>>;

class Analytics {
 public:
  static constexpr size_t kMaxLines = 2000;

  // The log file; nothing is written while it is empty.
  void setFile(std::filesystem::path file);
  void logEvent(std::string_view name, const EventParams& params = {});
  // Events sent in this process, newest last (tests, the debug overlay).
  const std::vector<std::string>& sent() const { return sent_; }
  void clearSent() { sent_.clear(); }

 private:
  void write();
  std::filesystem::path file_;
  std::vector<std::string> lines_;  // what the file holds
  bool loaded_ = false;
  std::vector<std::string> sent_;
};

// The process-wide client.
Analytics& analytics();

}  // namespace sdk
