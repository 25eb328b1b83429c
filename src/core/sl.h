#pragma once
// Localized texts by key: every text the game shows from code goes through Sl. Keys are mostly
// the English texts themselves ("Pause Game") or identifiers of dialogs ("BackupDialog").
//
// Two languages are known from the start, English ("en", the base and current one) and Russian
// ("ru"). Their tables are filled from the text files "Texts/en" and "Texts/ru" under
// resources/ the first time a text is looked up while an engine exists (or by LoadTexts).
//
// Text components (SlItem) register themselves and are refreshed, in registration order, when
// the language changes; LanguageChanged is raised after them. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "core/sl_language.h"
#include "ui/signal.h"

namespace engine {
class Resources;
}

class SlItem;

class Sl {
 public:
  static void Init(std::shared_ptr<SlLanguage> baseLanguage);
  static void AddLanguage(std::shared_ptr<SlLanguage> language);
  static bool IsLanguageExist(const std::string& id);
  static std::vector<std::shared_ptr<SlLanguage>> GetLanguages();
  static SlLanguage* GetLanguage(const std::string& id);
  static SlLanguage* BaseLanguage();
  static SlLanguage* CurrentLanguage();

  static void ChangeLanguage(const std::string& languageId);
  static void ChangeLanguage();  // the next language, wrapping round

  static std::string GetValue(const std::string& key);
  static std::string GetValue(const std::string& key, int number);
  static std::string GetValue(const std::string& languageId, const std::string& key);
  static std::string GetValue(const std::string& languageId, const std::string& key, int number);

  static void AddItem(SlItem* item);
  static void RemoveItem(SlItem* item);

  // Raised after a language change with the new language.
  static ui::Signal<SlLanguage&>& LanguageChanged();

  // Fills the tables of the known languages from "Texts/<id>" (a JSON object of key: text).
  // A damaged or missing file is logged and leaves that table as it was.
  static void LoadTexts(const engine::Resources& resources);

  // `text` with every "{0}" replaced by the argument.
  static std::string Format(std::string_view text, std::string_view arg0);
  static std::string Format(std::string_view text, int arg0);

  // Back to the start of the process: "en" and "ru" with empty tables, no items; with
  // `loadTexts` false the tables stay empty even when an engine exists (tests).
  static void ResetForTests(bool loadTexts = true);

 private:
  static void ensureTexts();
};
