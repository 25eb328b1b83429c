/*
 * Loads an integer when constructed and writes it on Save, as an integer entry or as decimal text.
 * Add works only on the value in memory.
 */
#include "core/player_pref_int.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

#include "prefs/process_store.h"

namespace {

std::optional<int32_t> parseInt(std::string_view text) {
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses trailing characters ("12x"), empty text and numbers outside 32 bits; from_chars takes
  // no leading space or "+" either.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

PlayerPrefInt::PlayerPrefInt(std::string key, bool useCrypt, int32_t defaultValue)
    : BasePlayerPref(std::move(key), useCrypt, defaultValue) {
  value_ = GetFromFile();
}

int32_t PlayerPrefInt::GetFromFile() const {
  if (!IsUsingCrypt()) return prefs::store().getInt(key_, default_);
  return ReadScrambled(std::to_string(default_), parseInt);
}

void PlayerPrefInt::Save() {
  WriteEntry(std::to_string(value_), [this] { prefs::store().setInt(key_, value_); });
}

void PlayerPrefInt::Add(int32_t value) {
  // Summed in 64 bits so it cannot overflow before the clamp: 2147483647 + 1 stays 2147483647.
  int64_t sum = static_cast<int64_t>(value_) + value;
  value_ = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
