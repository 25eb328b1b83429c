// Fills the notices cache of a data folder, so the menu shows remote notices without a server:
//   fill_notices_cache DATA_DIR NOTICES_FILE [--time YYYY-MM-DDTHH:MM:SSZ]
//
// The notices text goes to "ZeltNotification: Loaded Cache" and the download time (now, or the
// given one) to "ZeltNotification: Last Load" as ISO 8601 UTC, in DATA_DIR/prefs.json. The game
// uses a cache younger than one day. tools/notices/welcome.txt is an example of the format:
//   {"name": "welcome", "shows": "2", "header_en": "...", "text_en": "...", "url": "https://..."}
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "io/atomic_file.h"
#include "prefs/store.h"

namespace {

constexpr size_t kMaxNoticesBytes = 1u << 20;

std::string nowUtc() {
  time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--time")) {
    std::fprintf(stderr, "usage: fill_notices_cache DATA_DIR NOTICES_FILE [--time YYYY-MM-DDTHH:MM:SSZ]\n");
    return 2;
  }
  std::filesystem::path data = argv[1];
  auto text = io::readFile(argv[2], kMaxNoticesBytes);
  if (!text) {
    std::fprintf(stderr, "cannot read %s (at most 1 MB)\n", argv[2]);
    return 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(data, ec);
  prefs::Store store(data / "prefs.json");
  store.setString("ZeltNotification: Loaded Cache", *text);
  store.setString("ZeltNotification: Last Load", argc == 5 ? argv[4] : nowUtc());
  if (!store.flush()) {
    std::fprintf(stderr, "cannot write %s\n", (data / "prefs.json").string().c_str());
    return 1;
  }
  std::printf("notices cache of %s filled (%zu bytes)\n", data.string().c_str(), text->size());
  return 0;
}
