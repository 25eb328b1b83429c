/*
 * Turns a flat text of notices into a filtered list and counts how often each may still be shown.
 * LoadNow reads the cached text while it is younger than the set frequency; Parse splits it into
 * blocks, drops those meant for other apps and those used up, and hands the rest to the caller.
 * The remaining shows live in the preference store under the notice's name, so they outlast the
 * list and are shared by notices with the same name. Init must run before a load, since the app
 * name drives the filter.
 */
#include "services/zelt_notification.h"

#include <cstdio>
#include <ctime>

#include "engine/log.h"
#include "prefs/process_store.h"
#include "sdk/remote_config.h"

// ---- one notice -------------------------------------------------------------------------------

ZeltNotification::ZeltNotification(std::map<std::string, std::string> data) : _data(std::move(data)) {
  auto name = _data.find("name");
  // A notice without a name gets no counter: IsCompleted stays false for it, and SetShown and
  // SetCompleted do nothing.
  if (name == _data.end() || name->second.empty()) return;
  _key = notices_keys::kCounterPrefix + name->second;
  prefs::Store& store = prefs::store();
  // An existing counter wins, so parsing the same notice again does not give it its shows back.
  if (store.hasKey(*_key)) return;
  long long shows = 0;
  if (auto s = _data.find("shows"); s == _data.end() || !sdk::ParseRemoteInt(s->second, shows)) shows = 0;
  if (shows < INT32_MIN || shows > INT32_MAX) shows = 0;
  // Missing, unreadable, out-of-range and zero counts all become one show; "3" stays 3. A negative
  // count is stored as it is and reads as completed.
  if (shows == 0) shows = 1;
  store.setInt(*_key, static_cast<int32_t>(shows));
  store.flush();
}

std::optional<std::string> ZeltNotification::Item(const std::string& key) const {
  auto it = _data.find(key);
  if (it == _data.end()) return std::nullopt;
  return it->second;
}

bool ZeltNotification::IsCompleted() const { return _key && prefs::store().getInt(*_key, 0) <= 0; }

void ZeltNotification::SetShown() {
  if (!_key) return;
  int32_t left = prefs::store().getInt(*_key, 0);
  // Subtracting from INT32_MIN would overflow, which is undefined for signed integers, so the
  // count stops there.
  prefs::store().setInt(*_key, left == INT32_MIN ? left : left - 1);
  prefs::store().flush();
}

void ZeltNotification::SetCompleted() {
  if (!_key) return;
  prefs::store().setInt(*_key, 0);
  prefs::store().flush();
}

// ---- the list ---------------------------------------------------------------------------------

void ZeltNotificate::Init(const std::string& appName, Clock::duration frequency, bool test) {
  Notifications.clear();
  _appName = appName;
  _frequency = frequency;
  _test = test;
}

engine::Routine ZeltNotificate::Load(float, OnLoaded onLoaded) {
  LoadNow(onLoaded);
  co_return;
}

void ZeltNotificate::LoadNow(const OnLoaded& onLoaded) {
  if (_appName.empty() || IsLoading) {
    engine::log::warn("Notices: {}", _appName.empty() ? "load before Init; nothing loaded" : "already loading");
    return;
  }
  // Stays set while onLoaded runs, so a load started from inside that callback is refused.
  IsLoading = true;
  prefs::Store& store = prefs::store();
  // An absent or unreadable download time counts as a stale cache.
  std::optional<Clock::time_point> last;
  if (store.hasKey(notices_keys::kLastLoad)) {
    last = ParseTime(store.getString(notices_keys::kLastLoad));
    if (!last && engine::log::firstTime("notices-bad-date"))
      engine::log::warn("Notices: the cache date \"{}\" is unreadable; the cache counts as stale",
                        store.getString(notices_keys::kLastLoad));
  }
  if (last && Now() - *last < _frequency) {
    Notifications = Parse(store.getString(notices_keys::kLoadedCache));
    if (onLoaded) onLoaded(Notifications);
  }
  IsLoading = false;
}

std::vector<std::map<std::string, std::string>> ZeltNotificate::ParseBlocks(const std::string& text) {
  std::vector<std::map<std::string, std::string>> blocks;
  const size_t n = text.size();
  size_t pos = 0;
  while (pos < n) {
    size_t open = text.find('{', pos);
    if (open == std::string::npos) break;
    // The first "}" closes the block even inside quotes, so values cannot contain one. An unclosed
    // last block is ignored.
    size_t close = text.find('}', open + 1);
    if (close == std::string::npos) break;
    auto& block = blocks.emplace_back();
    std::string key;
    bool wantKey = true;
    size_t search = open;
    // Every search stays inside this block: a quote past its "}" ends it.
    while (search < close) {
      size_t q1 = text.find('"', search);
      if (q1 == std::string::npos || q1 >= close) break;
      size_t q2 = text.find('"', q1 + 1);
      if (q2 == std::string::npos || q2 >= close) break;
      std::string s = text.substr(q1 + 1, q2 - q1 - 1);
      if (wantKey) {
        // The key is entered with empty text first, so a key with no value after it still appears
        // in the block. On a repeat, the blocks so far are returned, including this one as far as
        // it was read.
        if (!block.emplace(s, std::string()).second) {
          engine::log::error("Notices: the key \"{}\" repeats in a block; the rest of the text is not read", s);
          return blocks;
        }
        key = std::move(s);
      } else {
        block[key] = std::move(s);
      }
      wantKey = !wantKey;
      // Steps over the closing quote and one separator. In {"name":"a"} the key's quotes are at 1
      // and 6, so the search resumes at 8, the value's opening quote.
      search = q2 + 2;
    }
    pos = close + 1;  // the next block starts after this one's "}"
  }
  return blocks;
}

std::vector<ZeltNotification> ZeltNotificate::Parse(const std::string& text) {
  std::vector<ZeltNotification> out;
  for (auto& block : ParseBlocks(text)) {
    if (auto app = block.find("appName"); app != block.end() && !app->second.empty()) {
      const std::string& v = app->second;
      // A leading "-" excludes: "-abc" keeps the notice in every app but abc, while "abc" keeps it
      // only there. A missing or empty appName suits every app.
      bool keep = v.front() == '-' ? v.substr(1) != _appName : v == _appName;
      if (!keep) continue;
    }
    // Built only after the app filter, because the constructor can write a counter; notices for
    // other apps leave nothing in the store.
    ZeltNotification notice(std::move(block));
    if (!notice.IsCompleted()) out.push_back(std::move(notice));
  }
  return out;
}

std::optional<ZeltNotificate::Clock::time_point> ZeltNotificate::ParseTime(const std::string& text) {
  int y, mo, d, h, mi, s;
  char sep;
  int used = 0;
  // %n stores how many characters were read but is not counted in the result, so a full match
  // returns 7.
  if (std::sscanf(text.c_str(), " %4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &s, &used) != 7) return std::nullopt;
  // The lower bounds matter because %2d also accepts a sign. Second 60 allows for a leap second,
  // and timegm carries it into the next minute, just as it turns 31 April into 1 May.
  if ((sep != 'T' && sep != 't' && sep != ' ') || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 ||
      y < 1970 || h < 0 || mi < 0 || s < 0)
    return std::nullopt;
  std::string rest = text.substr(static_cast<size_t>(used));
  size_t i = 0;
  if (i < rest.size() && (rest[i] == '.' || rest[i] == ',')) {
    ++i;
    while (i < rest.size() && std::isdigit(static_cast<unsigned char>(rest[i]))) ++i;
  }
  long offset = 0;
  if (i < rest.size() && (rest[i] == 'Z' || rest[i] == 'z')) {
    ++i;
  } else if (i < rest.size() && (rest[i] == '+' || rest[i] == '-')) {
    int oh = 0, om = 0, n = 0;
    if (std::sscanf(rest.c_str() + i + 1, "%2d:%2d%n", &oh, &om, &n) != 2 || oh > 14 || om > 59) return std::nullopt;
    // The offset is how far local time runs ahead of UTC, hence the subtraction at the end: 10:00
    // with +07:00 has an offset of 25200 s and becomes 03:00 UTC. Text without a zone is read as
    // UTC.
    offset = (rest[i] == '-' ? -1 : 1) * (oh * 3600L + om * 60L);
    i += 1 + static_cast<size_t>(n);
  }
  while (i < rest.size() && std::isspace(static_cast<unsigned char>(rest[i]))) ++i;
  if (i != rest.size()) return std::nullopt;
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  time_t t = timegm(&tm);
  // Years start at 1970, so -1 cannot be a real result here and must mean failure.
  if (t == static_cast<time_t>(-1)) return std::nullopt;
  return Clock::from_time_t(t - offset);
}

// Writes UTC in whole seconds with a "Z", a form ParseTime reads back.
std::string ZeltNotificate::FormatTime(Clock::time_point t) {
  time_t tt = Clock::to_time_t(t);
  std::tm tm{};
  gmtime_r(&tt, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}
