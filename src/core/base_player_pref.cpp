#include "core/base_player_pref.h"

#include <algorithm>

#include "engine/log.h"
#include "prefs/process_store.h"
#include "text/base64.h"

namespace player_pref_detail {

std::string encrypt(std::string_view text) {
  std::string once = text::base64Encode(text);
  std::reverse(once.begin(), once.end());
  return text::base64Encode(once);
}

std::optional<std::string> decrypt(std::string_view text) {
  auto reversed = text::base64Decode(text);
  if (!reversed) return std::nullopt;
  std::reverse(reversed->begin(), reversed->end());
  return text::base64Decode(*reversed);
}

std::optional<std::string> readScrambled(std::string_view key, std::string_view defaultText) {
  std::string stored = prefs::store().getString(encrypt(key), encrypt(defaultText));
  auto plain = decrypt(stored);
  if (!plain) logUnreadable(key);
  return plain;
}

bool isStored(std::string_view key, bool scrambled) { return prefs::store().hasKey(scrambled ? encrypt(key) : std::string(key)); }

void writeScrambled(std::string_view key, std::string_view text) { prefs::store().setString(encrypt(key), encrypt(text)); }

void logUnreadable(std::string_view key) {
  if (engine::log::firstTime("player-pref-unreadable:" + std::string(key))) {
    engine::log::warn("The stored value of \"{}\" cannot be read; its default is used", key);
  }
}

void flushStore() { prefs::store().flush(); }

}  // namespace player_pref_detail
