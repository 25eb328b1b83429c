#pragma once
// Stand-in for the analytics and attribution SDKs: events are appended to "analytics.log" in the
// data folder (the newest lines kept), so what the game sends can be read and tested offline.
#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <map>
#include <thread>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

using EventValue = std::variant<std::string, double>;
using EventParams = std::vector<std::pair<std::string, EventValue>>;

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

class Analytics {
 public:
  static constexpr size_t kMaxLines = 2000;
  static constexpr const char* kAppOpenEvent = "app_open";

  Analytics() = default;
  ~Analytics();
  Analytics(const Analytics&) = delete;
  Analytics& operator=(const Analytics&) = delete;

  // The readiness check runs on a worker thread, as the real platform's does; its result is
  // handed to the main thread and `done` runs there on a later frame.
  void checkAndFixDependencies(std::function<void(DependencyStatus)> done);
  // What the check reports (tests; the default is available).
  void setAvailability(DependencyStatus status) { availability_ = status; }
  // Waits until a running check has handed its result over (tests: frames then see it).
  void waitForCheck() {
    if (worker_.joinable()) worker_.join();
  }

  // The log file; nothing is written while it is empty.
  void setFile(std::filesystem::path file);
  void logEvent(std::string_view name, const EventParams& params = {});
  // A line of another stand-in (attribution) in the same log; not counted as a sent event.
  void logLine(std::string_view line);
  // Events sent in this process, newest last (tests, the debug overlay).
  const std::vector<std::string>& sent() const { return sent_; }
  void clearSent() { sent_.clear(); }

 private:
  void write();
  std::filesystem::path file_;
  std::vector<std::string> lines_;  // what the file holds
  bool loaded_ = false;
  std::vector<std::string> sent_;
  std::atomic<DependencyStatus> availability_{DependencyStatus::Available};
  // Callers' completions wait here, on the main thread: the worker never copies them (they hold
  // handles to objects the main thread may destroy meanwhile).
  std::map<int, std::function<void(DependencyStatus)>> pendingChecks_;
  int nextCheck_ = 0;
  std::thread worker_;
};

// The process-wide client.
Analytics& analytics();

}  // namespace sdk
