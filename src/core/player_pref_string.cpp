#include "core/player_pref_string.h"

#include "prefs/process_store.h"

PlayerPrefString::PlayerPrefString(std::string key, bool useCrypt, std::string defaultValue)
    : BasePlayerPref(std::move(key), useCrypt, std::move(defaultValue)) {
  value_ = GetFromFile();
}

std::string PlayerPrefString::GetFromFile() const {
  if (!IsUsingCrypt()) return prefs::store().getString(key_, default_);
  return player_pref_detail::readScrambled(key_, default_).value_or(default_);
}

void PlayerPrefString::Save() {
  if (IsUsingCrypt()) {
    player_pref_detail::writeScrambled(key_, value_);
  } else {
    prefs::store().setString(key_, value_);
  }
  BasePlayerPref::Save();
}
