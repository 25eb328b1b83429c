/*
 * Turns clip names into shared AudioClips: loadClip() finds the file, readBytes() loads it and
 * clipFromWav() decodes it, with the result cached by path. The template readers build on
 * loadClip(). The cache holds a reference to each clip, so a cached clip lives at least until
 * clearClipCache(). It has no lock, so calls must not overlap across threads.
 */
#include "audio/clip_loader.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

#include "audio/audio_tuning.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace audio {
namespace {

// Keyed by the file's path, so engines with different resource folders never mix; a failed
// load is cached as nullptr so it is neither retried nor logged again.
std::map<std::string, ClipRef>& cache() {
  static std::map<std::string, ClipRef> c;
  return c;
}

std::optional<std::vector<uint8_t>> readBytes(const std::filesystem::path& path, std::string* error) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    *error = "cannot be read";
    return std::nullopt;
  }
  // Checked before the vector is allocated. The limit is 32 * 1048576 = 33554432 bytes, and a file
  // of just that size is still read.
  if (size > tuning::kMaxClipBytes) {
    *error = "is too large";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    *error = "cannot be read";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

ClipRef clipFromWav(std::string_view name, std::span<const uint8_t> bytes) {
  std::string error;
  auto wav = parseWav(bytes, &error);
  if (!wav) {
    engine::log::warn("Sound clip {} is damaged ({}); it plays nothing", name, error);
    return nullptr;
  }
  return std::make_shared<const AudioClip>(std::string(name), std::move(*wav));
}

ClipRef loadClip(const engine::Resources& resources, std::string_view name) {
  auto path = resources.find(name, ".wav");
  if (!path) {
    // A name that isn't found isn't cached, so it is looked up again each time; the lower-cased
    // key lets spellings that differ in case share one warning.
    engine::log::warnOnce("audio-clip-missing:" + engine::Resources::lower(name),
                          fmt::format("Sound clip {} not found; it plays nothing", name));
    return nullptr;
  }
  std::string key = path->string();
  if (auto it = cache().find(key); it != cache().end()) return it->second;
  std::string error;
  ClipRef clip;
  if (auto bytes = readBytes(*path, &error)) clip = clipFromWav(name, *bytes);
  else engine::log::warn("Sound clip {} {}; it plays nothing", name, error);
  cache().emplace(std::move(key), clip);
  return clip;
}

void readClip(const nlohmann::json& fields, std::string_view key, const engine::Resources& resources, ClipRef& out) {
  std::string name;
  engine::read(fields, key, name);
  // An empty name leaves out as it was, while a name that can't be loaded sets it to nullptr.
  if (!name.empty()) out = loadClip(resources, name);
}

void readClips(const nlohmann::json& fields, std::string_view key, const engine::Resources& resources,
               std::vector<ClipRef>& out) {
  std::vector<std::string> names;
  engine::read(fields, key, names);
  if (names.empty()) return;
  // Clips keep the order of the names: with three names and the second missing, out gets two
  // clips. If none load, out ends up empty.
  out.clear();
  for (const auto& n : names)
    if (auto c = loadClip(resources, n)) out.push_back(std::move(c));
}

void clearClipCache() { cache().clear(); }

}  // namespace audio
