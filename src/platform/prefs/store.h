#pragma once
// The preference store: typed text, integer and float entries under any text key, held in memory
// and written to one file by an explicit flush.
//
// Reads never fail: an absent entry, or one of another type, gives the caller's fallback. Loading
// never fails either: a damaged file or a damaged entry gives defaults and one log line, and the
// damaged bytes are kept beside the file ("<file>.bad", numbered when that name is taken) before
// the file is ever written again, so nothing stored is lost. A file that exists but cannot be
// read (permission, not a regular file, above the size cap, a read error) is not damaged: it is
// left as it is, the store runs on defaults in memory, logs one error, and never writes over that
// file. A flush goes memory -> temp file -> rename, so an interrupted flush leaves the previous
// file whole.
//
// Main thread only. Keys and texts are UTF-8; a set with text that is not valid UTF-8 is dropped
// (logged once), as is a float that is not finite.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace prefs {

namespace tuning {
// The largest preference file read: far above what the game stores (some hundred KiB with every
// record of a long-played game), far below what would stall the start.
constexpr uint64_t kMaxFileBytes = 8u << 20;
}  // namespace tuning

// One stored value; the alternative is the entry's type.
using Entry = std::variant<int32_t, float, std::string>;
using Entries = std::map<std::string, Entry, std::less<>>;

class Store {
 public:
  // Opens the store kept in `file` and loads it; a missing file is an empty store.
  explicit Store(std::filesystem::path file);

  const std::filesystem::path& file() const { return file_; }

  bool hasKey(std::string_view key) const;
  // Removes the entry of any type; nothing happens for an absent key.
  void deleteKey(std::string_view key);

  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  int32_t getInt(std::string_view key, int32_t fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0f) const;

  // Each set replaces whatever entry the key held, whatever its type. Nothing reaches the disk
  // before flush().
  void setString(std::string_view key, std::string_view value);
  void setInt(std::string_view key, int32_t value);
  void setFloat(std::string_view key, float value);

  // Writes every entry to the file when something changed since the last flush. False when the
  // write failed (logged by the writer); the entries stay in memory for the next try.
  // While a Batch is open a flush only notes the request.
  bool flush();
  // True while memory holds changes the file does not.
  bool dirty() const { return dirty_; }
  // False when the file could not be read at the start: the store then never writes over it.
  bool writable() const { return writable_; }
  // How many times the store wrote its file.
  int writeCount() const { return writeCount_; }

  // Many changes, one write: while a Batch lives, flush() only notes the request, and commit()
  // writes once. A batch that ends without a successful commit puts every entry back as it was
  // when the batch began, so either all of its changes reach the disk or none stays in memory.
  // A batch begun while another is open joins it: its commit writes nothing, and its changes
  // are written, or put back, with the outer batch's.
  class Batch {
   public:
    explicit Batch(Store& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // Flushes the changes; false (the entries then put back) when the write fails.
    bool commit();

   private:
    Store& store_;
    Entries before_;
    bool dirtyBefore_ = false;
    bool joined_;
    bool open_ = true;
  };

 private:
  void load();
  void set(std::string_view key, Entry value);
  template <class T> const T* find(std::string_view key) const;

  std::filesystem::path file_;
  Entries entries_;
  bool dirty_ = false;
  bool writable_ = true;
  bool batching_ = false;
  int writeCount_ = 0;
};

}  // namespace prefs
