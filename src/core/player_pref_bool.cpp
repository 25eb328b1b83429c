/*
 * Loads a switch when constructed and writes it on Save, either as an integer in the preference
 * store or as text through the base class's scrambled path.
 */
#include "core/player_pref_bool.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "prefs/process_store.h"

namespace {

std::string_view boolText(bool value) { return value ? "True" : "False"; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // Given both ends, std::equal also compares lengths, so "Tru" does not match. The casts keep
  // tolower defined for negative chars.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::optional<bool> parseBool(std::string_view text) {
  if (equalsIgnoringCase(text, "True")) return true;
  if (equalsIgnoringCase(text, "False")) return false;
  return std::nullopt;
}

}  // namespace

PlayerPrefBool::PlayerPrefBool(std::string key, bool useCrypt, bool defaultValue)
    : BasePlayerPref(std::move(key), useCrypt, defaultValue) {
  value_ = GetFromFile();
}

bool PlayerPrefBool::GetFromFile() const {
  // The default goes in as 1 or 0 so the same comparison turns it back into a bool.
  if (!IsUsingCrypt()) return prefs::store().getInt(key_, default_ ? 1 : 0) == 1;
  return ReadScrambled(boolText(default_), parseBool);
}

void PlayerPrefBool::Save() {
  WriteEntry(boolText(value_), [this] { prefs::store().setInt(key_, value_ ? 1 : 0); });
}
