#include "sdk/remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "io/atomic_file.h"
#include "io/data_folder.h"

namespace sdk {

RemoteConfig& remoteConfig() {
  static RemoteConfig client;
  return client;
}

void RemoteConfig::fetch(std::function<void(FetchStatus)> done) {
  pending_ = std::move(done);
  waitPolls_ = 1;
  status_ = FetchStatus::Pending;
}

void RemoteConfig::poll() {
  if (!pending_ || waitPolls_-- > 0) return;
  auto done = std::move(pending_);
  pending_ = nullptr;
  std::filesystem::path file = file_.empty() ? io::dataFolder() / "remote_config.json" : file_;
  auto text = io::readFile(file, 1u << 20);
  if (!text) {
    status_ = FetchStatus::Failure;
    engine::log::info("Remote config: no values available (offline)");
    done(status_);
    return;
  }
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_object()) {
    status_ = FetchStatus::Failure;
    engine::log::warn("Remote config: {} is not a JSON object; ignored", file.string());
    done(status_);
    return;
  }
  fetched_.clear();
  for (auto& [k, v] : j.items()) {
    if (v.is_string()) fetched_[k] = v.get<std::string>();
    else if (v.is_number_integer()) fetched_[k] = std::to_string(v.get<long long>());
    else if (v.is_number()) fetched_[k] = v.dump();
  }
  status_ = FetchStatus::Success;
  done(status_);
}

std::string RemoteConfig::getString(const std::string& key) const {
  auto it = active_.find(key);
  return it == active_.end() ? std::string() : it->second;
}

std::optional<long long> RemoteConfig::getInt64(const std::string& key) const {
  std::string s = getString(key);
  if (s.empty()) return std::nullopt;
  try {
    size_t used = 0;
    long long v = std::stoll(s, &used);
    if (used != s.size()) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace sdk
