// The opponent-name generator: its tables, each kind of name, and the one live Help.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "meta/help.h"

// Declared by hand, and called in the fixture's constructor before the JSON that names the Help
// type is instantiated.
void RegisterMatchComponents(engine::Engine& engine);

namespace {

// Splits at each single space and keeps empty pieces, so a stray space shows up as an extra word
// instead of being swallowed. The loop runs while at <= size so that the last word is taken too,
// and an empty text gives one empty word.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at <= text.size()) {
    size_t space = text.find(' ', at);
    if (space == std::string::npos) space = text.size();
    out.push_back(text.substr(at, space - at));
    at = space + 1;
  }
  return out;
}

bool contains(const std::vector<std::string>& table, const std::string& s) {
  return std::find(table.begin(), table.end(), s) != table.end();
}

class HelpTest : public ::testing::Test {
 protected:
  // The fixed seed makes the random draws repeatable, so the statistical checks below give the
  // same result on each run. Registration has to come before MakeHelp, which looks the component
  // up by its type name.
  HelpTest() {
    engine::EngineConfig cfg;
    cfg.resourcesDir = STICKFALL_RESOURCES;
    cfg.seed = 2026;
    engine_ = std::make_unique<engine::Engine>(cfg);
    RegisterMatchComponents(*engine_);
    help_ = MakeHelp();
  }
  engine::GameObject* MakeHelpObject() {
    return engine_->instantiateJson(nlohmann::json::parse(R"({"name": "Help", "components": [{"type": "Help"}]})"));
  }
  Help* MakeHelp() { return MakeHelpObject()->getComponent<Help>(); }
  const std::vector<std::string>& table(Help::Table t) { return help_->TableEntries(t); }

  std::unique_ptr<engine::Engine> engine_;
  // Not owned: the object belongs to the engine, so this pointer dangles once a test destroys it.
  Help* help_ = nullptr;
};

// Pins the number of entries and of empty ones in each table. The empty pieces are deliberate
// data: they let a made-up word go without an onset or a middle.
TEST_F(HelpTest, TablesHaveTheirSizesAndEmptyEntries) {
  struct Case {
    Help::Table table;
    size_t size;
    size_t empty;
  };
  for (const Case& c : {Case{Help::FemaleA, 321, 0}, Case{Help::FemaleB, 386, 0}, Case{Help::MaleA, 280, 0},
                        Case{Help::MaleB, 320, 0}, Case{Help::Surnames, 828, 0}, Case{Help::FantasyA, 534, 0},
                        Case{Help::FantasyB, 561, 0}, Case{Help::FantasyPrefixes, 98, 0},
                        Case{Help::FantasySuffixes, 100, 0}, Case{Help::Onsets, 29, 5}, Case{Help::Vowels, 35, 0},
                        Case{Help::Middles, 82, 17}, Case{Help::SecondVowels, 22, 1}, Case{Help::Endings, 10, 0}}) {
    SCOPED_TRACE(Help::kTableKeys[c.table]);
    const auto& t = table(c.table);
    EXPECT_EQ(t.size(), c.size);
    EXPECT_EQ(static_cast<size_t>(std::count(t.begin(), t.end(), std::string())), c.empty);
    // No entry may contain a space, since the tests below tell a whole name from a single word by
    // splitting at spaces.
    for (const std::string& e : t) EXPECT_EQ(e.find(' '), std::string::npos) << e;
  }
  ASSERT_EQ(table(Help::SecondVowels).size(), 22u);
  // The front entry is the one used when the middle is empty, so it must have letters; the table's
  // single empty entry sits at index 3.
  EXPECT_FALSE(table(Help::SecondVowels)[0].empty());
  EXPECT_TRUE(table(Help::SecondVowels)[3].empty());
  // A prefix and a suffix are joined without a separator, so the capital belongs at the front of
  // the prefix only.
  for (const std::string& p : table(Help::FantasyPrefixes)) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(p[0]))) << p;
  for (const std::string& s : table(Help::FantasySuffixes)) EXPECT_TRUE(std::islower(static_cast<unsigned char>(s[0]))) << s;
}

TEST_F(HelpTest, FixedTextsComeWholeInTwoOfNineOtherwiseAsOneWord) {
  // Type 0 and below: "No Name"; above 7: "Base will be updated".
  struct Case {
    int type;
    std::string whole;
  };
  for (const Case& c : {Case{0, "No Name"}, Case{-3, "No Name"}, Case{8, "Base will be updated"}, Case{40, "Base will be updated"}}) {
    SCOPED_TRACE(c.type);
    const int draws = 9000;
    int whole = 0;
    std::set<std::string> seen;
    for (int i = 0; i < draws; ++i) {
      std::string name = help_->GiveAName(c.type);
      if (name == c.whole) ++whole;
      else EXPECT_TRUE(contains(words(c.whole), name)) << name;
      seen.insert(name);
    }
    // Two chances in nine, within three standard deviations.
    const double p = 2.0 / 9.0, mean = draws * p, sigma = std::sqrt(draws * p * (1 - p));
    // For 9000 draws the mean is 2000 and sigma about 39.4, so from 1882 to 2118 whole texts are
    // accepted.
    EXPECT_NEAR(whole, mean, 3 * sigma);
    // Proves that each outcome does occur: "No Name" must give 3 different results, "Base will be
    // updated" 5.
    EXPECT_EQ(seen.size(), words(c.whole).size() + 1);  // the whole text and each of its words
  }
}

// Types 1 to 4 take their second word from the surname table, types 5 and 6 build it from a prefix
// and a suffix. A draw may also return just one of the two words, so single words are sorted by
// the table they fit.
TEST_F(HelpTest, NamesOfTwoWordsDrawFromTheirTables) {
  struct Case {
    int type;
    Help::Table given;
  };
  for (const Case& c : {Case{1, Help::FemaleA}, Case{2, Help::FemaleB}, Case{3, Help::MaleA}, Case{4, Help::MaleB},
                        Case{5, Help::FantasyA}, Case{6, Help::FantasyB}}) {
    SCOPED_TRACE(c.type);
    const bool fantasy = c.type >= 5;
    // A surname: a surname-table entry, or a prefix followed by a suffix.
    auto isSurname = [&](const std::string& s) {
      if (!fantasy) return contains(table(Help::Surnames), s);
      for (const std::string& p : table(Help::FantasyPrefixes))
        if (s.starts_with(p) && contains(table(Help::FantasySuffixes), s.substr(p.size()))) return true;
      return false;
    };
    int whole = 0, givenOnly = 0, surnameOnly = 0;
    for (int i = 0; i < 2000; ++i) {
      std::string name = help_->GiveAName(c.type);
      auto w = words(name);
      if (w.size() == 2) {
        ++whole;
        EXPECT_TRUE(contains(table(c.given), w[0])) << name;
        EXPECT_TRUE(isSurname(w[1])) << name;
      } else {
        ASSERT_EQ(w.size(), 1u) << name;
        // The given names are tried first, so a word found in both tables counts as a given name.
        if (contains(table(c.given), name)) ++givenOnly;
        else if (isSurname(name)) ++surnameOnly;
        else ADD_FAILURE() << name << " is neither a given name of its table nor a surname";
      }
    }
    // Only the presence of the three forms is checked here, not how often each comes up.
    EXPECT_GT(whole, 0);
    EXPECT_GT(givenOnly, 0);
    EXPECT_GT(surnameOnly, 0);
  }
}

// The middle must differ from both its neighbours. As the onset and the middle can each be empty,
// that rule also keeps them from being empty together. The many draws are there to reach the rare
// combinations.
TEST_F(HelpTest, MadeUpWordsFollowThePieceRules) {
  std::set<std::string> onsets;
  bool emptyMiddle = false;
  for (int i = 0; i < 20000; ++i) {
    Help::WordPieces w = help_->DrawWordPieces();
    EXPECT_NE(w.middle, w.onset);
    EXPECT_NE(w.middle, w.ending);
    EXPECT_TRUE(contains(table(Help::Onsets), w.onset));
    EXPECT_TRUE(contains(table(Help::Vowels), w.vowel));
    EXPECT_TRUE(contains(table(Help::Middles), w.middle));
    EXPECT_TRUE(contains(table(Help::Endings), w.ending));
    if (w.middle.empty()) {
      emptyMiddle = true;
      EXPECT_FALSE(w.onset.empty());  // an empty onset never meets an empty middle
      // With no middle the second vowel is not drawn freely but fixed to the table's front entry.
      EXPECT_EQ(w.secondVowel, table(Help::SecondVowels).front());
    } else {
      EXPECT_FALSE(w.secondVowel.empty());
      EXPECT_TRUE(contains(table(Help::SecondVowels), w.secondVowel));
    }
    onsets.insert(w.onset);
  }
  // Without these two checks the test could pass without ever having met an empty middle or an
  // empty onset.
  EXPECT_TRUE(emptyMiddle);
  EXPECT_TRUE(onsets.count(""));
  // Type 7 is one such word, whole or split alike.
  for (int i = 0; i < 200; ++i) {
    std::string name = help_->GiveAName(7);
    // Even a single piece returned on its own must have letters, although the onset and the middle
    // may be empty.
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name.find(' '), std::string::npos);
  }
}

// Types 0 to 8 cover both fixed texts and each generated kind. The second pass must ask in the
// same order, because the calls draw from one shared generator and each name depends on the draws
// before it.
TEST_F(HelpTest, SameSeedSameNames) {
  std::vector<std::string> first;
  engine_->random().setSeed(7);
  for (int t = 0; t <= 8; ++t) first.push_back(help_->GiveAName(t));
  engine_->random().setSeed(7);
  for (int t = 0; t <= 8; ++t) EXPECT_EQ(help_->GiveAName(t), first[static_cast<size_t>(t)]);
}

TEST_F(HelpTest, TheFirstLiveHelpIsTheInstance) {
  ASSERT_EQ(Help::instance.get(), help_);
  // Held by handle because this object is expected to destroy itself; the handle then reads as
  // false.
  engine::Handle<engine::GameObject> second(MakeHelpObject());
  engine_->runFrame(1.0 / 60);
  EXPECT_FALSE(second);  // a later one destroys itself
  EXPECT_EQ(Help::instance.get(), help_);

  // From here on help_ points to a destroyed object, so the rest of the test uses only the
  // instance handle and next. The frame after this carries the destruction out.
  engine_->destroy(&help_->gameObject());
  engine_->runFrame(1.0 / 60);
  EXPECT_FALSE(Help::instance);  // a dead one counts as absent
  Help* next = MakeHelp();
  EXPECT_EQ(Help::instance.get(), next);
  // The replacement must have its tables filled as well, not merely be registered as the instance.
  EXPECT_EQ(next->TableEntries(Help::Surnames).size(), 828u);
}

}  // namespace
