/*
 * Loads a text when constructed and writes it on Save, through the plain store or the scrambled
 * path.
 */
#include "core/player_pref_string.h"

#include "prefs/process_store.h"

PlayerPrefString::PlayerPrefString(std::string key, bool useCrypt, std::string defaultValue)
    : BasePlayerPref(std::move(key), useCrypt, std::move(defaultValue)) {
  value_ = GetFromFile();
}

std::string PlayerPrefString::GetFromFile() const {
  if (!IsUsingCrypt()) return prefs::store().getString(key_, default_);
  // Every text is a valid value, the empty one included, so this parser never refuses.
  return ReadScrambled(default_, [](const std::string& text) { return std::optional<std::string>(text); });
}

void PlayerPrefString::Save() {
  WriteEntry(value_, [this] { prefs::store().setString(key_, value_); });
}
