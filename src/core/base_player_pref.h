#pragma once
// One stored value of the player's state: its key, its value in memory, its default and whether
// it is stored scrambled. The value is read from the preference store when the object is made
// (and again by Revert); it is written only by Save, which also flushes the whole store to disk.
//
// Scrambled mode keeps both key and value as a text entry, each passed through Encrypt, so the
// file shows neither; plain mode uses the readable key and the store's own entry type.
// A scrambled text that does not unscramble or parse (only damage from outside the game makes
// one) reads as the default, logged once per key.
//
// Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace player_pref_detail {
// Base64 of the UTF-8 bytes, those Base64 bytes reversed, Base64 again. Hides text from a casual
// look at the file; it is not a cipher.
std::string encrypt(std::string_view text);
// The inverse; nullopt when the text is not one that encrypt makes.
std::optional<std::string> decrypt(std::string_view text);
// The scrambled entry of `key` unscrambled; the default's text when there is none, nullopt when
// the stored text does not unscramble (logged once for the key).
std::optional<std::string> readScrambled(std::string_view key, std::string_view defaultText);
void writeScrambled(std::string_view key, std::string_view text);
// True when the store holds an entry under the key (scrambled as the value is stored).
bool isStored(std::string_view key, bool scrambled);
// Logs, once per key, that the stored value could not be read.
void logUnreadable(std::string_view key);
void flushStore();
}  // namespace player_pref_detail

template <class T>
class BasePlayerPref {
 public:
  virtual ~BasePlayerPref() = default;

  // The key as the caller gave it, before any scrambling.
  const std::string& Key() const { return key_; }
  // The value in memory: what Save writes.
  const T& Value() const { return value_; }
  // What a read gives when the store holds no entry under the key.
  const T& Default() const { return default_; }
  bool IsUsingCrypt() const { return isUsingCrypt_; }

  // Changes the value in memory only.
  virtual void Set(T value) { value_ = std::move(value); }
  // Reads the stored entry (the default when absent); Value is not changed.
  virtual T GetFromFile() const = 0;
  // Each subclass writes Value under the key and then calls this, which flushes the store.
  virtual void Save() { player_pref_detail::flushStore(); }

  // True when a value was ever saved under the key (the default is read otherwise).
  bool IsStored() const { return player_pref_detail::isStored(key_, isUsingCrypt_); }
  // True when the value was saved or differs in memory from what the store gives: the player
  // has made this choice, though it may not be saved yet.
  bool IsChosen() const { return IsStored() || !(value_ == GetFromFile()); }

  // Drops changes that were not saved.
  void Revert() { value_ = GetFromFile(); }
  void SetAndSave(T value) {
    Set(std::move(value));
    Save();
  }

  static std::string Encrypt(std::string_view text) { return player_pref_detail::encrypt(text); }
  // nullopt when `text` is not a scrambled text.
  static std::optional<std::string> Decrypt(std::string_view text) { return player_pref_detail::decrypt(text); }

 protected:
  // Sets Value to the default only; each subclass's constructor then reads the store
  // (value_ = GetFromFile()), since a base constructor cannot call the subclass's read.
  BasePlayerPref(std::string key, bool useCrypt, T defaultValue)
      : key_(std::move(key)), value_(defaultValue), default_(std::move(defaultValue)), isUsingCrypt_(useCrypt) {}

  // The scrambled entry as a value: the default when there is none, or when it does not
  // unscramble or `parse` (text -> optional<T>) rejects it (logged once for the key).
  template <class Parse>
  T ReadScrambled(std::string_view defaultText, Parse parse) const {
    std::optional<std::string> text = player_pref_detail::readScrambled(key_, defaultText);
    if (!text) return default_;
    std::optional<T> parsed = parse(*text);
    if (!parsed) {
      player_pref_detail::logUnreadable(key_);
      return default_;
    }
    return *parsed;
  }
  // Save's path: `text` scrambled, or `writePlain()` in plain mode; then the flush.
  template <class WritePlain>
  void WriteEntry(std::string_view text, WritePlain writePlain) {
    if (isUsingCrypt_) {
      player_pref_detail::writeScrambled(key_, text);
    } else {
      writePlain();
    }
    BasePlayerPref::Save();
  }

  std::string key_;
  T value_;
  T default_;

 private:
  bool isUsingCrypt_;
};
