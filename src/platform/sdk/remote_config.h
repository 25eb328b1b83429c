#pragma once
// Stand-in for the remote-configuration client: values come from "remote_config.json" in the
// data folder (an object of key -> text or number). A fetch completes on a later poll(), as the
// real client completes asynchronously; activation makes the fetched values the readable ones.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace sdk {

enum class FetchStatus { Success, Failure, Pending };

class RemoteConfig {
 public:
  void setFile(std::filesystem::path file) { file_ = std::move(file); }
  // Starts a fetch; `done` runs on the main thread from a later poll().
  void fetch(std::function<void(FetchStatus)> done);
  void poll();
  FetchStatus lastFetchStatus() const { return status_; }
  void activate() { active_ = fetched_; }
  // The active value as text; empty when the key is not defined.
  std::string getString(const std::string& key) const;
  std::optional<long long> getInt64(const std::string& key) const;

 private:
  std::filesystem::path file_;
  std::function<void(FetchStatus)> pending_;
  int waitPolls_ = 0;
  FetchStatus status_ = FetchStatus::Pending;
  std::map<std::string, std::string> fetched_, active_;
};

RemoteConfig& remoteConfig();

}  // namespace sdk
