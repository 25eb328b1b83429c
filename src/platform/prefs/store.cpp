#include "prefs/store.h"

#include <unicode/utf8.h>

#include <cmath>
#include <system_error>

#include "engine/log.h"
#include "io/atomic_file.h"
#include "prefs/store_file.h"

namespace prefs {
namespace {

namespace store_tuning {
// Damaged copies kept beside the file; past this many the last name is reused.
constexpr int kMaxBadCopies = 100;
}  // namespace store_tuning

bool validUtf8(std::string_view s) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(s.data());
  const auto length = static_cast<int32_t>(s.size());
  if (static_cast<size_t>(length) != s.size()) return false;
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    if (c < 0) return false;
  }
  return true;
}

// "<file>.bad", else "<file>.2.bad", "<file>.3.bad", ...: the first name not yet taken.
std::filesystem::path badCopyPath(const std::filesystem::path& file) {
  std::error_code ec;
  for (int n = 1; n <= store_tuning::kMaxBadCopies; ++n) {
    std::filesystem::path candidate = file;
    candidate += n == 1 ? std::string(".bad") : "." + std::to_string(n) + ".bad";
    if (!std::filesystem::exists(candidate, ec) || n == store_tuning::kMaxBadCopies) return candidate;
  }
  return file;  // not reached
}

}  // namespace

Store::Store(std::filesystem::path file) : file_(std::move(file)) { load(); }

void Store::load() {
  io::ReadResult read = io::readFileChecked(file_, prefs::tuning::kMaxFileBytes);
  if (read.error == io::ReadError::Missing) return;  // a fresh installation
  if (read.error != io::ReadError::None) {
    // Not damage: the file may be whole and is the player's progress, so it is left untouched.
    writable_ = false;
    engine::log::error("Preferences {} cannot be read ({}); the game runs on defaults and leaves that file as it is",
                       file_.string(), read.reason);
    return;
  }
  const std::string& bytes = *read.bytes;
  store_file::Parsed parsed = store_file::parse(bytes);

  std::filesystem::path bad = badCopyPath(file_);
  if (!parsed.error.empty()) {
    // Moved aside in one step rather than copied, so no half copy can stand for it.
    std::error_code ec;
    std::filesystem::rename(file_, bad, ec);
    if (ec) {
      // Without its copy the file is never written over.
      writable_ = false;
      engine::log::error("Preferences {} are damaged ({}) and cannot be kept aside ({}); defaults are used and the file is left as it is",
                         file_.string(), parsed.error, ec.message());
    } else {
      engine::log::warn("Preferences {} are damaged ({}); defaults are used, the file is kept as {}",
                        file_.string(), parsed.error, bad.string());
    }
    return;
  }

  entries_ = std::move(parsed.entries);
  if (parsed.damagedEntries > 0) {
    // The file stays until the next flush rewrites it without the damaged entries; the copy
    // keeps them.
    bool kept = io::writeFileAtomic(bad, bytes);
    engine::log::warn("Preferences {}: {} damaged entries read as defaults; {}", file_.string(),
                      parsed.damagedEntries, kept ? "the file is kept as " + bad.string() : std::string("no copy could be kept"));
    dirty_ = true;
  }
}

template <class T> const T* Store::find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : std::get_if<T>(&it->second);
}

bool Store::hasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void Store::deleteKey(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  entries_.erase(it);
  dirty_ = true;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
  const auto* v = find<std::string>(key);
  return v ? *v : std::string(fallback);
}

int32_t Store::getInt(std::string_view key, int32_t fallback) const {
  const auto* v = find<int32_t>(key);
  return v ? *v : fallback;
}

float Store::getFloat(std::string_view key, float fallback) const {
  const auto* v = find<float>(key);
  return v ? *v : fallback;
}

void Store::setString(std::string_view key, std::string_view value) {
  if (!validUtf8(value)) {
    engine::log::warnOnce("prefs.invalid-text", "A preference text that is not valid UTF-8 was not stored");
    return;
  }
  set(key, Entry{std::string(value)});
}

void Store::setInt(std::string_view key, int32_t value) { set(key, Entry{value}); }

void Store::setFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    engine::log::warnOnce("prefs.non-finite", "A preference float that is not a finite number was not stored");
    return;
  }
  set(key, Entry{value});
}

void Store::set(std::string_view key, Entry value) {
  if (!validUtf8(key)) {
    engine::log::warnOnce("prefs.invalid-key", "A preference key that is not valid UTF-8 was not stored");
    return;
  }
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    entries_.emplace(std::string(key), std::move(value));
  } else if (it->second != value) {
    it->second = std::move(value);
  } else {
    return;  // unchanged: the next flush need not write
  }
  dirty_ = true;
}

bool Store::flush() {
  if (!dirty_ || batching_) return true;
  if (!writable_) return false;  // logged once, at the start
  ++writeCount_;
  if (!io::writeFileAtomic(file_, store_file::write(entries_))) return false;
  dirty_ = false;
  return true;
}

Store::Batch::Batch(Store& store) : store_(store), joined_(store.batching_) {
  if (joined_) return;
  before_ = store.entries_;
  dirtyBefore_ = store.dirty_;
  store_.batching_ = true;
}

Store::Batch::~Batch() {
  if (!open_ || joined_) return;
  store_.batching_ = false;
  store_.entries_ = std::move(before_);
  store_.dirty_ = dirtyBefore_;
}

bool Store::Batch::commit() {
  if (!open_) return false;
  if (joined_) {
    open_ = false;
    return true;  // the outer batch writes
  }
  store_.batching_ = false;
  if (!store_.flush()) {
    store_.entries_ = std::move(before_);
    store_.dirty_ = dirtyBefore_;
    open_ = false;
    return false;
  }
  open_ = false;
  return true;
}

}  // namespace prefs
