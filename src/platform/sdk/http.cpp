/*
 * Answers web requests from local files through one replaceable process-wide client. get() settles
 * the whole response at once: scheme first, then the online flag, then the file name taken from
 * the URL. It hands the response to the main queue instead of calling back directly, so callers
 * must not expect a result when get() returns.
 */
#include "sdk/http.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/main_queue.h"
#include "io/atomic_file.h"
#include "io/data_folder.h"

namespace sdk {

namespace {

// Built on first use, so other start-up code can call http() early. setHttp destroys the old
// client, and references taken from http() before that end with it.
std::unique_ptr<Http>& current() {
  static std::unique_ptr<Http> client = std::make_unique<LocalHttp>();
  return client;
}

bool isWebUrl(const std::string& url) {
  auto starts = [&](std::string_view p) {
    if (url.size() < p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
    return true;
  };
  return starts("http://") || starts("https://");
}

}  // namespace

Http& http() { return *current(); }
void setHttp(std::unique_ptr<Http> client) { current() = client ? std::move(client) : std::make_unique<LocalHttp>(); }
LocalHttp* localHttp() { return dynamic_cast<LocalHttp*>(current().get()); }

std::string servedFileName(const std::string& url) {
  size_t scheme = url.find("://");
  if (scheme == std::string::npos) return {};
  std::string path = url.substr(scheme + 3);
  path = path.substr(0, path.find_first_of("?#"));
  size_t slash = path.find('/');
  if (slash == std::string::npos) return {};  // the host alone: a page, not a file
  std::string name = path.substr(path.find_last_of('/') + 1);
  if (name.empty() || name.front() == '.') return {};
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') return {};
  return name;
}

void LocalHttp::loadSettings() {
  auto text = io::readFile(io::dataFolder() / "network_settings.json", 64 * 1024);
  if (!text) return;
  // Parsing without exceptions yields a discarded value on bad text, which then takes the warning
  // path.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (auto it = j.is_object() ? j.find("online") : j.end(); it != j.end() && it->is_boolean()) online_ = it->get<bool>();
  else engine::log::warn("Network settings have no usable \"online\"; the stand-in stays online");
}

void LocalHttp::get(const std::string& url, Done done) {
  ++requests_;
  HttpResponse r;
  if (!isWebUrl(url)) {
    r.error = "only http and https are requested";
  } else if (!online_) {
    r.error = "no connection (the network stand-in is offline)";
  } else if (std::string name = servedFileName(url); name.empty()) {
    r.ok = true;
    r.status = 200;
  } else if (auto body = io::readFile(io::dataFolder() / "web" / name, kMaxBody)) {
    r.ok = true;
    r.status = 200;
    r.body = std::move(*body);
  } else {
    r.status = 404;
    r.error = "not found";
  }
  // The callback outlives this call, so it owns a copy of the response.
  engine::mainQueue().postAfter(delay_, [r, done = std::move(done)] {
    if (done) done(r);
  });
}

}  // namespace sdk
