#pragma once
// Web requests. No web service is reachable here, so the process-wide client is a local
// stand-in: it is online unless configured offline ("network_settings.json" in the data folder,
// {"online": false}), answers a request for a page with an empty success, and serves files from
// the data folder's "web" folder for requests whose last path segment names one (the name is
// cleaned; nothing outside that folder is ever read). Answers arrive on the main thread on a
// later frame. Only http and https addresses are requested.
#include <functional>
#include <memory>
#include <string>

namespace sdk {

struct HttpResponse {
  bool ok = false;  // false on any connection, protocol or processing error
  int status = 0;
  std::string body;
  std::string error;
};

class Http {
 public:
  using Done = std::function<void(const HttpResponse&)>;
  virtual ~Http() = default;
  virtual void get(const std::string& url, Done done) = 0;
};

class LocalHttp : public Http {
 public:
  static constexpr size_t kMaxBody = 16u << 20;

  void get(const std::string& url, Done done) override;
  void setOnline(bool on) { online_ = on; }
  bool online() const { return online_; }
  void setDelay(double realSeconds) { delay_ = realSeconds; }
  // Reads "network_settings.json" of the data folder (start-up).
  void loadSettings();
  int requests() const { return requests_; }

 private:
  bool online_ = true;
  double delay_ = 0;
  int requests_ = 0;
};

Http& http();
// Installs a client (tests); nullptr puts back a fresh local stand-in.
void setHttp(std::unique_ptr<Http> client);
LocalHttp* localHttp();  // the installed client when it is the local stand-in

// The file name the local stand-in serves for a URL, or empty: the last path segment, letters,
// digits, '.', '-' and '_' only, not starting with '.'.
std::string servedFileName(const std::string& url);

}  // namespace sdk
