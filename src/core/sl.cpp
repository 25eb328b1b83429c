/*
 * Holds the languages, the current choice and the text items in one registry that sets itself up
 * on first use. Lookups load the text tables on demand and then ask the current or the named
 * language. A language change updates the items first and then raises the signal, so listeners
 * find the items already refreshed.
 */
#include "core/sl.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "core/sl_item.h"

namespace {

// base and current point into objects owned by languages, so they must be reset whenever that list
// is cleared.
struct Registry {
  std::vector<std::shared_ptr<SlLanguage>> languages;  // in order of addition
  std::vector<engine::Handle<SlItem>> items;
  SlLanguage* base = nullptr;
  SlLanguage* current = nullptr;
  ui::Signal<SlLanguage&> changed;
  bool textsLoaded = false;
  bool autoLoad = true;
};

// The registry, with "en" (base and current) and "ru" made on first use.
Registry& reg() {
  static Registry r;
  static bool setUp = false;
  if (!setUp) {
    setUp = true;  // before Init, which comes back here
    Sl::Init(std::make_shared<SlLanguage>("en", "English"));
    Sl::AddLanguage(std::make_shared<SlLanguage>("ru", "Русский"));
  }
  return r;
}

}  // namespace

void Sl::Init(std::shared_ptr<SlLanguage> baseLanguage) {
  Registry& r = reg();
  // Only the first base counts; later calls change nothing until base is reset.
  if (r.base || !baseLanguage) return;
  AddLanguage(baseLanguage);
  // Looked up by id because AddLanguage drops a duplicate; base must point to the object the list
  // really holds.
  r.base = GetLanguage(baseLanguage->Id);
  r.current = r.base;
}

void Sl::AddLanguage(std::shared_ptr<SlLanguage> language) {
  if (!language || IsLanguageExist(language->Id)) return;
  reg().languages.push_back(std::move(language));
}

bool Sl::IsLanguageExist(const std::string& id) { return GetLanguage(id) != nullptr; }

SlLanguage* Sl::GetLanguage(const std::string& id) {
  for (auto& l : reg().languages)
    if (l->Id == id) return l.get();
  return nullptr;
}

std::vector<std::shared_ptr<SlLanguage>> Sl::GetLanguages() { return reg().languages; }
SlLanguage* Sl::BaseLanguage() { return reg().base; }
SlLanguage* Sl::CurrentLanguage() { return reg().current; }
ui::Signal<SlLanguage&>& Sl::LanguageChanged() { return reg().changed; }

void Sl::ChangeLanguage(const std::string& languageId) {
  Registry& r = reg();
  SlLanguage* next = GetLanguage(languageId);
  if (!next || next == r.current) return;
  // Tables must be filled before the items ask for their texts in the new language.
  ensureTexts();
  r.current = next;
  std::erase_if(r.items, [](const engine::Handle<SlItem>& h) { return !h; });
  // Works on a copy, so an item that registers or removes itself during SetValue cannot upset the
  // loop. Each handle is checked again because an earlier item may have destroyed a later one.
  auto items = r.items;
  for (auto& h : items)
    if (SlItem* item = h.get()) item->SetValue(next->Id, item->LocalizationKey());
  r.changed.emit(*next);
}

void Sl::ChangeLanguage() {
  Registry& r = reg();
  if (r.languages.empty()) return;
  size_t i = 0;
  while (i < r.languages.size() && r.languages[i].get() != r.current) ++i;
  // With "en" and "ru", "ru" at index 1 gives (1 + 1) % 2 = 0, back to "en". With a single
  // language the choice is the current one and nothing happens.
  ChangeLanguage(r.languages[(i + 1) % r.languages.size()]->Id);
}

std::string Sl::GetValue(const std::string& key) {
  ensureTexts();
  SlLanguage* l = CurrentLanguage();
  return l ? l->GetValue(key) : key;
}

std::string Sl::GetValue(const std::string& key, int number) {
  ensureTexts();
  SlLanguage* l = CurrentLanguage();
  // Without a current language the key itself serves as the text.
  return l ? l->GetValue(key, number) : key;
}

std::string Sl::GetValue(const std::string& languageId, const std::string& key) {
  ensureTexts();
  SlLanguage* l = GetLanguage(languageId);
  if (!l) {
    engine::log::warn("No language \"{}\"; the text key \"{}\" is shown", languageId, key);
    return key;
  }
  return l->GetValue(key);
}

std::string Sl::GetValue(const std::string& languageId, const std::string& key, int number) {
  ensureTexts();
  SlLanguage* l = GetLanguage(languageId);
  if (!l) {
    engine::log::warn("No language \"{}\"; the text key \"{}\" is shown", languageId, key);
    return key;
  }
  return l->GetValue(key, number);
}

void Sl::AddItem(SlItem* item) {
  if (!item) return;
  Registry& r = reg();
  // A second entry for the same item would refresh it twice on each change.
  for (auto& h : r.items)
    if (h.get() == item) return;
  r.items.emplace_back(item);
}

void Sl::RemoveItem(SlItem* item) {
  // Also drops handles whose items are gone, not just the one given.
  std::erase_if(reg().items, [item](const engine::Handle<SlItem>& h) { return !h || h.get() == item; });
}

void Sl::LoadTexts(const engine::Resources& resources) {
  Registry& r = reg();
  // Set before any file is read, so a failed load is not tried again on every lookup. A language
  // added after this point gets its table only from another explicit LoadTexts.
  r.textsLoaded = true;
  for (auto& lang : r.languages) {
    std::string name = "Texts/" + lang->Id;
    auto json = resources.json(name);
    if (!json) {
      engine::log::warn("Text table {} is missing or damaged; its texts show their keys", name);
      continue;
    }
    if (!json->is_object()) {
      engine::log::warn("Text table {} is not a JSON object; ignored", name);
      continue;
    }
    int bad = 0;
    for (auto& [key, value] : json->items()) {
      // Entries are set one by one, so keys absent from the file are not touched here.
      if (value.is_string()) lang->SetValue(key, value.get<std::string>());
      else ++bad;
    }
    if (bad > 0) engine::log::warn("Text table {}: {} entries are not texts and were skipped", name, bad);
  }
}

void Sl::ensureTexts() {
  Registry& r = reg();
  // Without an engine the loaded flag stays false, so a lookup made once an engine exists still
  // loads the tables.
  if (r.textsLoaded || !r.autoLoad || !engine::Engine::exists()) return;
  LoadTexts(engine::Engine::current().resources());
}

std::string Sl::Format(std::string_view text, std::string_view arg0) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    // compare shortens the range at the end of the text, so a trailing "{" is simply copied. The
    // inserted argument is not scanned again: "{0}/{0}" with "3" gives "3/3", and a "{0}" inside
    // the argument stays.
    if (text.compare(i, 3, "{0}") == 0) {
      out += arg0;
      i += 3;
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::string Sl::Format(std::string_view text, int arg0) { return Format(text, std::to_string(arg0)); }

void Sl::ResetForTests(bool loadTexts) {
  Registry& r = reg();
  r.languages.clear();
  r.items.clear();
  // Must precede Init, which returns early while a base is set; both pointers would otherwise
  // refer to languages just released.
  r.base = r.current = nullptr;
  r.changed.clear();
  r.textsLoaded = false;
  r.autoLoad = loadTexts;
  Init(std::make_shared<SlLanguage>("en", "English"));
  AddLanguage(std::make_shared<SlLanguage>("ru", "Русский"));
}
