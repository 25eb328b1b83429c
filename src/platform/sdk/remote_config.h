#pragma once
// Stand-in for the remote-configuration client: values come from "remote_config.json" in the
// data folder (an object of key -> text or number). Like the real client it is asynchronous:
// a fetch and an activation complete on the main thread on a later frame; only activated values
// are readable. A missing or unreadable file is a failed fetch (offline). Tests can force the
// outcome of the next fetches (failure, throttled, pending).
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace sdk {

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailure { None, Error, Throttled };

struct FetchInfo {
  FetchStatus status = FetchStatus::Pending;
  FetchFailure failure = FetchFailure::None;
  double throttledEndTime = 0;  // seconds since the epoch, for a throttled failure
};

class RemoteConfig {
 public:
  void setFile(std::filesystem::path file) { file_ = std::move(file); }
  // The outcome of the next fetch instead of reading the file (tests).
  void forceNextFetch(FetchInfo outcome) { forced_.push_back(outcome); }

  // Starts a fetch that ignores any cache older than `cacheExpirySeconds`; `done` runs on the main
  // thread from a later frame.
  void fetch(double cacheExpirySeconds, std::function<void()> done);
  const FetchInfo& info() const { return info_; }
  // Makes the fetched values the readable ones; `done` (may be empty) runs on a later frame.
  void activate(std::function<void(bool changed)> done = {});

  // The active value as text; empty when the key is not defined.
  std::string getString(const std::string& key) const;
  // The active value as a 64-bit integer; nullopt when empty or not an integer.
  std::optional<long long> getInt64(const std::string& key) const;
  void reset();

 private:
  std::filesystem::path file_;
  std::deque<FetchInfo> forced_;
  FetchInfo info_;
  std::map<std::string, std::string> fetched_, active_;
  bool haveFetched_ = false;
};

RemoteConfig& remoteConfig();

// Strict integer parse of a remote value: optional sign, decimal digits, blanks around; false when
// empty, malformed or out of the 64-bit range.
bool ParseRemoteInt(const std::string& text, long long& out);

}  // namespace sdk
