#pragma once
// One plain stored value of GameData: a readable key, the store's own entry type and a default.
// Get reads the store every time (no caching); Set stores at once but does not flush, so the
// value reaches the disk with the next flush made by anyone (every typed-preference save
// flushes) or when the app quits or pauses.
#include <string>
#include <string_view>
#include <type_traits>

#include "prefs/process_store.h"

template <class T>
class GameDataPref {
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string>,
                "the store holds int, float and text entries");

 public:
  // Texts are held as views so the properties can be constants.
  using Arg = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

  constexpr GameDataPref(std::string_view key, Arg defaultValue) : key_(key), default_(defaultValue) {}

  std::string_view Key() const { return key_; }
  Arg Default() const { return default_; }

  T Get() const {
    if constexpr (std::is_same_v<T, int>) {
      return prefs::store().getInt(key_, default_);
    } else if constexpr (std::is_same_v<T, float>) {
      return prefs::store().getFloat(key_, default_);
    } else {
      return prefs::store().getString(key_, default_);
    }
  }

  void Set(Arg value) const {
    if constexpr (std::is_same_v<T, int>) {
      prefs::store().setInt(key_, value);
    } else if constexpr (std::is_same_v<T, float>) {
      prefs::store().setFloat(key_, value);
    } else {
      prefs::store().setString(key_, value);
    }
  }

 private:
  std::string_view key_;
  Arg default_;
};
