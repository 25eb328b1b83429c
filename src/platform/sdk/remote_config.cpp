/*
 * Keeps remote values in two maps: a fetch fills fetched_, and activate() copies that into
 * active_, the map the getters read. Both steps run as tasks on the main queue, so a new value
 * becomes readable only after a fetch and then an activation have completed.
 */
#include "sdk/remote_config.h"

#include <cctype>
#include <chrono>
#include <climits>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/main_queue.h"
#include "io/atomic_file.h"
#include "io/data_folder.h"

namespace sdk {

namespace {
constexpr size_t kMaxFileBytes = 1u << 20;
constexpr double kThrottleSeconds = 3600;
}  // namespace

RemoteConfig& remoteConfig() {
  static RemoteConfig client;
  return client;
}

bool ParseRemoteInt(const std::string& text, long long& out) {
  size_t i = 0, n = text.size();
  while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  while (n > i && std::isspace(static_cast<unsigned char>(text[n - 1]))) --n;
  if (i == n) return false;
  bool neg = false;
  if (text[i] == '+' || text[i] == '-') neg = text[i++] == '-';
  if (i == n) return false;
  unsigned long long v = 0;
  // A negative number may reach one further than a positive one, since the 64-bit range is not
  // symmetric.
  const unsigned long long limit = neg ? static_cast<unsigned long long>(LLONG_MAX) + 1 : LLONG_MAX;
  for (; i < n; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    unsigned d = static_cast<unsigned>(text[i] - '0');
    // Tests before multiplying, so v cannot wrap. With v at 922337203685477580, a next digit 8 is
    // refused for a positive number but accepted after a minus sign.
    if (v > (limit - d) / 10) return false;
    v = v * 10 + d;
  }
  // Negating while still unsigned keeps the lowest value free of signed overflow.
  out = neg ? static_cast<long long>(0 - v) : static_cast<long long>(v);
  return true;
}

void RemoteConfig::fetch(double, std::function<void()> done) {
  info_ = FetchInfo{};  // pending until it completes
  FetchInfo forced;
  bool isForced = !forced_.empty();
  // The forced outcome is taken now, not in the task, so overlapping fetches get outcomes in call
  // order.
  if (isForced) {
    forced = forced_.front();
    forced_.pop_front();
  }
  engine::mainQueue().post([this, isForced, forced, done = std::move(done)] {
    if (isForced) {
      info_ = forced;
      // A throttled outcome without an end time gets one an hour from completion.
      if (forced.failure == FetchFailure::Throttled && forced.throttledEndTime == 0)
        info_.throttledEndTime =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() + kThrottleSeconds;
    } else {
      std::filesystem::path file = file_.empty() ? io::dataFolder() / "remote_config.json" : file_;
      auto text = io::readFile(file, kMaxFileBytes);
      auto j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
      // A failed fetch leaves fetched_ as it was, so earlier values can still be activated.
      if (!text || !j.is_object()) {
        if (text) engine::log::warn("Remote config: {} is not a JSON object; ignored", file.string());
        info_ = {FetchStatus::Failure, FetchFailure::Error, 0};
      } else {
        // The new set replaces the old one: keys gone from the file vanish. Nulls, arrays and
        // nested objects are skipped.
        fetched_.clear();
        for (auto& [k, v] : j.items()) {
          if (v.is_string()) fetched_[k] = v.get<std::string>();
          else if (v.is_number_integer()) fetched_[k] = v.dump();
          else if (v.is_number()) fetched_[k] = v.dump();
          else if (v.is_boolean()) fetched_[k] = v.get<bool>() ? "true" : "false";
        }
        haveFetched_ = true;
        info_ = {FetchStatus::Success, FetchFailure::None, 0};
      }
    }
    if (done) done();
  });
}

void RemoteConfig::activate(std::function<void(bool)> done) {
  engine::mainQueue().post([this, done = std::move(done)] {
    // Compared before the copy, as the maps are equal afterwards; without any successful fetch
    // nothing changes.
    bool changed = haveFetched_ && fetched_ != active_;
    if (haveFetched_) active_ = fetched_;
    if (done) done(changed);
  });
}

std::string RemoteConfig::getString(const std::string& key) const {
  auto it = active_.find(key);
  return it == active_.end() ? std::string() : it->second;
}

std::optional<long long> RemoteConfig::getInt64(const std::string& key) const {
  long long v = 0;
  // An undefined key reads as empty text, which the parser refuses.
  if (!ParseRemoteInt(getString(key), v)) return std::nullopt;
  return v;
}

void RemoteConfig::reset() {
  file_.clear();
  forced_.clear();
  info_ = {};
  fetched_.clear();
  active_.clear();
  haveFetched_ = false;
}

}  // namespace sdk
