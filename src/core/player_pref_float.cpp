/*
 * Loads a float when constructed and writes it on Save, as a float entry or as text. Set and Add
 * both pass their result through acceptFinite before touching the value in memory.
 */
#include "core/player_pref_float.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/log.h"
#include "prefs/process_store.h"

namespace {

std::string floatText(float value) { return fmt::format("{}", value); }

std::optional<float> parseFloat(std::string_view text) {
  std::string dotted(text);
  // "1,5" becomes "1.5", but "1,234.5" becomes "1.234.5" and is refused below because parsing
  // stops at the second point.
  std::replace(dotted.begin(), dotted.end(), ',', '.');
  float value = 0.0f;
  auto [end, ec] = std::from_chars(dotted.data(), dotted.data() + dotted.size(), value);
  // The whole text must be used up, so "1.5x" fails. from_chars also reads "inf" and "nan", hence
  // the finite check.
  if (ec != std::errc() || end != dotted.data() + dotted.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool acceptFinite(float value, const std::string& key) {
  if (std::isfinite(value)) return true;
  if (engine::log::firstTime("player-pref-non-finite:" + key)) {
    engine::log::warn("\"{}\" was given a value that is not a finite number; it keeps its value", key);
  }
  return false;
}

}  // namespace

PlayerPrefFloat::PlayerPrefFloat(std::string key, bool useCrypt, float defaultValue)
    : BasePlayerPref(std::move(key), useCrypt, defaultValue) {
  value_ = GetFromFile();
}

void PlayerPrefFloat::Set(float value) {
  if (acceptFinite(value, key_)) value_ = value;
}

float PlayerPrefFloat::GetFromFile() const {
  if (!IsUsingCrypt()) return prefs::store().getFloat(key_, default_);
  return ReadScrambled(floatText(default_), parseFloat);
}

void PlayerPrefFloat::Save() {
  WriteEntry(floatText(value_), [this] { prefs::store().setFloat(key_, value_); });
}

void PlayerPrefFloat::Add(float value) {
  // Two finite values can overflow to infinity; the old value is then kept, not saturated.
  float sum = value_ + value;
  if (acceptFinite(sum, key_)) value_ = sum;
}
