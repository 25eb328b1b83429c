#pragma once
// The opponent-name generator of the simulated match. One Help lives in the menu scene:
// Help::instance is the first one made; a later one destroys itself while that one lives, and
// takes over once it has died with its scene (a dead instance counts as absent).
//
// The name tables are the data file "Config/opponent_names" (written by
// tools/names/make_name_tables.py); names are drawn on the engine's seeded generator.
#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

class Help : public engine::Component {
 public:
  static inline engine::Handle<Help> instance;

  // The tables of the data file, in the order of its keys.
  enum Table {
    FemaleA, FemaleB, MaleA, MaleB, Surnames, FantasyA, FantasyB, FantasyPrefixes, FantasySuffixes,
    Onsets, Vowels, Middles, SecondVowels, Endings, TableCount
  };
  static constexpr std::array<const char*, TableCount> kTableKeys{
      "femaleA", "femaleB", "maleA", "maleB", "surnames", "fantasyA", "fantasyB", "fantasyPrefixes",
      "fantasySuffixes", "onsets", "vowels", "middles", "secondVowels", "endings"};
  static constexpr const char* kTablesFile = "Config/opponent_names";

  void awake() override;
  void onDestroy() override;

  // A random name: below 1 "No Name"; 1-4 an English given name and a surname; 5-6 a fantasy
  // given name and a two-piece surname; 7 one made-up word; above 7 "Base will be updated". Two
  // times in nine the whole text comes back, otherwise one of its words.
  std::string GiveAName(int type);

  // The five pieces of a made-up word (type 7), joined in this order.
  struct WordPieces {
    std::string onset, vowel, middle, secondVowel, ending;
    std::string Joined() const { return onset + vowel + middle + secondVowel + ending; }
  };
  WordPieces DrawWordPieces();

  const std::vector<std::string>& TableEntries(Table t) const { return _tables[t]; }

 private:
  void LoadTables();
  // A uniform entry of the table; empty when the table is (logged once).
  const std::string& Draw(Table t);

  std::array<std::vector<std::string>, TableCount> _tables;
};
