/*
 * Looks texts up by key and, for counted texts, splits the entry at its commas and picks one form
 * by the number. Both lookups go through find, which logs a miss, and then fall back to the key
 * itself.
 */
#include "core/sl_language.h"

#include <cstdlib>

#include "engine/log.h"

namespace {

// Gives one more piece than there are commas, empty pieces included, so even an empty text has a
// form 0 to index.
std::vector<std::string> splitForms(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

}  // namespace

int PluralFormIndex(int number, int forms) {
  if (forms <= 1) return 0;
  // Remainders keep the sign of the number (as C++'s % does).
  int r100 = number % 100;
  int r10 = r100 % 10;
  if (r10 == 0) return 0;
  // Tested before the last digit, so 11 to 14 do not count as 1 to 4. With three forms, 112 gives
  // 0, 21 gives 1 and -22 gives 2; with two forms, 22 falls back to 0.
  if (std::abs(r100) >= 5 && std::abs(r100) <= 20) return 0;
  if (std::abs(r10) == 1) return forms >= 2 ? 1 : 0;
  if (std::abs(r10) >= 2 && std::abs(r10) <= 4) return forms >= 3 ? 2 : 0;
  return 0;
}

const std::string* SlLanguage::find(const std::string& key) const {
  auto it = _data.find(key);
  if (it != _data.end()) return &it->second;
  if (engine::log::firstTime("sl-missing:" + Id + ":" + key))
    engine::log::warn("Text \"{}\" has no entry in language \"{}\"; the key is shown", key, Id);
  return nullptr;
}

std::string SlLanguage::GetValue(const std::string& key) const {
  const std::string* v = find(key);
  return v ? *v : key;
}

std::string SlLanguage::GetValue(const std::string& key, int number) const {
  const std::string* v = find(key);
  if (!v) return key;
  std::vector<std::string> forms = splitForms(*v);
  return forms[static_cast<size_t>(PluralFormIndex(number, static_cast<int>(forms.size())))];
}

void SlLanguage::SetValue(const std::string& key, std::string value) { _data[key] = std::move(value); }

void SlLanguage::RemoveKey(const std::string& key) { _data.erase(key); }

std::vector<std::string> SlLanguage::GetKeys() const {
  std::vector<std::string> keys;
  keys.reserve(_data.size());
  for (auto& [k, v] : _data) keys.push_back(k);
  return keys;
}
