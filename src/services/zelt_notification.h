#pragma once
// Remote notices: short messages the menu shows at its first start. ZeltNotificate reads the
// cached notices text from the stored preferences when the cache is fresh, parses its blocks of
// quoted key/value pairs, drops notices meant for other apps or already shown often enough, and
// hands the list on. Each ZeltNotification keeps a stored count of the showings it has left.
//
// The cache is filled by tools/notices/fill_notices_cache.py (the download is not part of the
// game): "ZeltNotification: Loaded Cache" holds the text, "ZeltNotification: Last Load" the
// download time as ISO 8601 UTC. A missing or unreadable time counts as a stale cache.
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine.h"

namespace notices_keys {
constexpr const char* kLastLoad = "ZeltNotification: Last Load";
constexpr const char* kLoadedCache = "ZeltNotification: Loaded Cache";
constexpr const char* kCounterPrefix = "ZeltNotification ";
}  // namespace notices_keys

class ZeltNotification {
 public:
  // Keeps the map; a named notice gets its stored counter ("shows", at least 1) on first sight.
  explicit ZeltNotification(std::map<std::string, std::string> data);

  std::optional<std::string> Item(const std::string& key) const;
  bool IsCompleted() const;
  void SetShown();
  void SetCompleted();
  const std::optional<std::string>& CounterKey() const { return _key; }

 private:
  std::map<std::string, std::string> _data;
  std::optional<std::string> _key;
};

class ZeltNotificate {
 public:
  using Clock = std::chrono::system_clock;
  using OnLoaded = std::function<void(const std::vector<ZeltNotification>&)>;

  static inline bool IsLoading = false;
  static inline std::vector<ZeltNotification> Notifications;
  static inline bool _test = false;
  static inline std::string _appName;
  static inline Clock::duration _frequency{};
  // The current time (tests set another clock).
  static inline std::function<Clock::time_point()> Now = [] { return Clock::now(); };

  static void Init(const std::string& appName, Clock::duration frequency, bool test);
  // A routine for the caller to start; it runs to its end in one step. `timeout` is not used.
  static engine::Routine Load(float timeout, OnLoaded onLoaded);
  static std::vector<ZeltNotification> Parse(const std::string& text);

  // Blocks of key/value strings as found in the text (the parser's first pass).
  static std::vector<std::map<std::string, std::string>> ParseBlocks(const std::string& text);
  // "YYYY-MM-DDTHH:MM:SS", optionally with fractions and "Z" or an offset, or a space for "T".
  static std::optional<Clock::time_point> ParseTime(const std::string& text);
  static std::string FormatTime(Clock::time_point t);

 private:
  static void LoadNow(const OnLoaded& onLoaded);
};
