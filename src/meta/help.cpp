/*
 * Builds opponent names from word tables read once from a resource file. Draw picks one entry from
 * a table, and GiveAName combines draws according to the requested type, then often cuts the
 * result to a single word. Damaged or missing tables stay empty and contribute empty pieces
 * instead of failing.
 */
#include "meta/help.h"

#include <sstream>

#include "engine/engine.h"
#include "engine/log.h"

void Help::awake() {
  if (instance && instance.get() != this) {
    engine().destroy(&gameObject());
    // Returning here keeps a duplicate from loading the tables.
    return;
  }
  instance = this;
  LoadTables();
}

void Help::onDestroy() {
  if (instance.get() == this) instance.reset();
}

void Help::LoadTables() {
  auto file = engine().resources().json(kTablesFile);
  if (!file || !file->is_object()) {
    engine::log::error("Help: the name tables \"{}\" are missing or damaged; opponents get fixed names", kTablesFile);
    return;
  }
  for (size_t t = 0; t < TableCount; ++t) {
    // _tables and kTableKeys share the index t, so their order must match the Table enum.
    auto it = file->find(kTableKeys[t]);
    if (it == file->end() || !it->is_array()) {
      engine::log::warn("Help: the name tables \"{}\" lack \"{}\"", kTablesFile, kTableKeys[t]);
      continue;
    }
    for (const auto& entry : *it)
      if (entry.is_string()) _tables[t].push_back(entry.get<std::string>());
  }
}

const std::string& Help::Draw(Table t) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  const auto& table = _tables[t];
  if (table.empty()) {
    engine::log::warnOnce(std::string("help-empty-table:") + kTableKeys[t],
                          fmt::format("Help: the name table \"{}\" is empty; its piece is left out", kTableKeys[t]));
    return none;
  }
  return table[static_cast<size_t>(engine().random().range(0, static_cast<int>(table.size())))];
}

Help::WordPieces Help::DrawWordPieces() {
  WordPieces w{Draw(Onsets), Draw(Vowels), Draw(Middles), Draw(SecondVowels), Draw(Endings)};
  // A middle like the onset or the ending would double the sound; the tables always leave others
  // (the guard only stops a damaged table from looping).
  for (int guard = 0; (w.middle == w.onset || w.middle == w.ending) && guard < 1000; ++guard) w.middle = Draw(Middles);
  if (w.middle.empty()) {
    w.secondVowel = _tables[SecondVowels].empty() ? std::string() : _tables[SecondVowels].front();
  } else {
    // A non-empty middle needs a vowel after it, so empty draws are repeated, at most 1000 times.
    for (int guard = 0; w.secondVowel.empty() && guard < 1000; ++guard) w.secondVowel = Draw(SecondVowels);
  }
  return w;
}

std::string Help::GiveAName(int type) {
  std::string name;
  if (type < 1) {
    name = "No Name";
  } else if (type <= 4) {
    // Type 1 uses FemaleA and type 4 the table three places later, so these four must stay
    // consecutive in the enum.
    name = Draw(static_cast<Table>(FemaleA + (type - 1))) + " " + Draw(Surnames);
  } else if (type <= 6) {
    name = Draw(type == 5 ? FantasyA : FantasyB) + " " + Draw(FantasyPrefixes) + Draw(FantasySuffixes);
  } else if (type == 7) {
    name = DrawWordPieces().Joined();
  } else {
    name = "Base will be updated";
  }
  // With an exclusive upper bound the draw is 1 to 9: 8 and 9 keep the full name, and the other
  // seven take one random word.
  if (engine().random().range(1, 10) > 7) return name;
  std::vector<std::string> words;
  std::istringstream in(name);
  for (std::string w; in >> w;) words.push_back(w);
  // A name of empty pieces holds only spaces and yields no words, leaving nothing to index below.
  if (words.empty()) return name;
  return words[static_cast<size_t>(engine().random().range(0, static_cast<int>(words.size())))];
}
