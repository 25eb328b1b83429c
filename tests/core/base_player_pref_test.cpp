/*
 * Checks the saved preferences of type bool, int, float and text, both in plain mode and in
 * scrambled mode, where key and value are stored as scrambled text. A preference object reads the
 * store when it is made and then holds its own value; changes reach the store only through a save,
 * and Revert goes back to what is stored. The tests therefore put entries into the store first and
 * make the object afterwards, or save, restart and make a new one. A table covers reading, and the
 * tests after it cover writing, rounding, saturation and values that are not finite.
 */
#include "core/base_player_pref.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "core/player_pref_bool.h"
#include "core/player_pref_float.h"
#include "core/player_pref_int.h"
#include "core/player_pref_string.h"
#include "player_pref_fixture.h"

namespace {

using engine::log::Capture;
using engine::log::Level;

// Gives the tests the stored form of a key or value, so that expectations on the store need no
// hand-made scrambled texts.
std::string scramble(std::string_view text) { return PlayerPrefInt::Encrypt(text); }

TEST(Scramble, MatchesTheKnownVectorsAndRoundTrips) {
  struct Case {
    const char* plain;
    const char* scrambled;
  };
  const Case cases[] = {
      {"abc", "akpXWQ=="},
      {"", ""},
      {"Ёж", "PT1ndFFISTA="},          // two-byte UTF-8
      {"\xF0\x9F\x98\x80", "PT1BZ1krSjg="},  // a four-byte code point
      {"Coins", "PU1uYnA5MlE="},
      {"100", "d0FUTQ=="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(PlayerPrefInt::Encrypt(c.plain), c.scrambled);
    // Scrambling goes through the int class and unscrambling through the bool class, so both must
    // share one scheme. Comparing with a filled optional keeps a failure apart from any real text.
    EXPECT_EQ(PlayerPrefBool::Decrypt(c.scrambled), std::optional<std::string>(c.plain));
  }
  for (std::string text : {"a", "ab", "abcd", "Statistics: BestScore", "Custom my level 2 Record"}) {
    EXPECT_EQ(PlayerPrefString::Decrypt(PlayerPrefString::Encrypt(text)), text);
  }
}

TEST(Scramble, TextsItDoesNotMakeDoNotUnscramble) {
  for (const char* text : {"not base64!", "akpXWQ=", "YWJj" /* plain Base64 of abc, reversed is not Base64 */,
                           "Zg==" /* one byte, not Base64 text */}) {
    EXPECT_FALSE(PlayerPrefInt::Decrypt(text).has_value()) << text;
  }
}

enum class Type { Bool, Int, Float, String };

// How the test puts an entry in the store before the preference object reads it.
struct Stored {
  // The helpers below fill this struct by position, so the order of its members must not change
  // without them.
  enum Kind { None, Int, Float, Text } kind = None;
  bool scrambledKey = false;   // under Encrypt(key) instead of the key
  bool scrambledText = false;  // a text entry holding Encrypt(text)
  int32_t i = 0;
  float f = 0.0f;
  std::string text;
};

Stored none() { return {}; }
Stored plainInt(int32_t v) { return {Stored::Int, false, false, v}; }
Stored plainFloat(float v) { return {Stored::Float, false, false, 0, v}; }
Stored plainText(std::string t) { return {Stored::Text, false, false, 0, 0.0f, std::move(t)}; }
Stored scrambledText(std::string t) { return {Stored::Text, true, true, 0, 0.0f, std::move(t)}; }
// Damage from outside the game: a text under the scrambled key that is not a scrambled text.
Stored rawUnderScrambledKey(std::string t) { return {Stored::Text, true, false, 0, 0.0f, std::move(t)}; }

// Cases are also filled by position. The last member can be left out, which means that the read is
// expected to log nothing.
struct ReadCase {
  const char* name;
  Type type;
  bool crypt;
  Stored stored;
  std::string expected;  // the value read, as text
  bool logs = false;     // one warning about an unreadable value
};

// Defaults: bool true, int 100, float 0.5, text "dflt".
std::string readAsText(Type type, bool crypt) {
  // Makes a new object on every call, so the value comes from the store each time. The defaults
  // differ from false, 0 and empty text, so falling back to them cannot be taken for a zero value.
  const std::string key = "Key";
  switch (type) {
    case Type::Bool: return PlayerPrefBool(key, crypt, true).Value() ? "true" : "false";
    case Type::Int: return std::to_string(PlayerPrefInt(key, crypt, 100).Value());
    // Formats with the fewest digits that identify the float, which is why the table can expect
    // "2.25" or "1e-07".
    case Type::Float: return fmt::format("{}", PlayerPrefFloat(key, crypt, 0.5f).Value());
    case Type::String: return PlayerPrefString(key, crypt, "dflt").Value();
  }
  return {};
}

using PlayerPrefReadTest = PlayerPrefTest;

TEST_F(PlayerPrefReadTest, TypeByModeByStoredEntryGivesTheValueRead) {
  const ReadCase cases[] = {
      // Absent entries give the default.
      {"bool plain absent", Type::Bool, false, none(), "true"},
      {"bool scrambled absent", Type::Bool, true, none(), "true"},
      {"int plain absent", Type::Int, false, none(), "100"},
      {"int scrambled absent", Type::Int, true, none(), "100"},
      {"float plain absent", Type::Float, false, none(), "0.5"},
      {"float scrambled absent", Type::Float, true, none(), "0.5"},
      {"text plain absent", Type::String, false, none(), "dflt"},
      {"text scrambled absent", Type::String, true, none(), "dflt"},
      // Plain mode: the store's own types; a plain bool is true only for exactly 1.
      {"bool plain 1", Type::Bool, false, plainInt(1), "true"},
      {"bool plain 0", Type::Bool, false, plainInt(0), "false"},
      {"bool plain 2 reads false", Type::Bool, false, plainInt(2), "false"},
      {"bool plain -1 reads false", Type::Bool, false, plainInt(-1), "false"},
      {"int plain", Type::Int, false, plainInt(-7), "-7"},
      {"float plain", Type::Float, false, plainFloat(2.25f), "2.25"},
      {"text plain", Type::String, false, plainText("hello"), "hello"},
      // An entry of another type is no entry.
      {"int plain over a text entry", Type::Int, false, plainText("5"), "100"},
      {"float plain over an int entry", Type::Float, false, plainInt(3), "0.5"},
      // A plain read finds nothing under the scrambled key, and a scrambled read nothing under the plain key.
      {"int plain over a scrambled entry", Type::Int, false, scrambledText("5"), "100"},
      {"bool plain over a scrambled entry", Type::Bool, false, scrambledText("False"), "true"},
      {"int scrambled over a plain entry", Type::Int, true, plainInt(5), "100"},
      {"text scrambled over a plain entry", Type::String, true, plainText("x"), "dflt"},
      // Scrambled mode: texts, parsed per type.
      {"bool scrambled False", Type::Bool, true, scrambledText("False"), "false"},
      {"bool scrambled in any case", Type::Bool, true, scrambledText("fALSE"), "false"},
      {"bool scrambled TRUE", Type::Bool, true, scrambledText("TRUE"), "true"},
      {"int scrambled negative", Type::Int, true, scrambledText("-2147483648"), "-2147483648"},
      {"float scrambled with a point", Type::Float, true, scrambledText("2.5"), "2.5"},
      {"float scrambled with a comma", Type::Float, true, scrambledText("2,5"), "2.5"},
      {"float scrambled exponent", Type::Float, true, scrambledText("1e-07"), "1e-07"},
      {"text scrambled", Type::String, true, scrambledText("Ёжик"), "Ёжик"},
      {"text scrambled empty", Type::String, true, scrambledText(""), ""},
      // Scrambled texts that do not parse or unscramble: the default, logged.
      {"bool scrambled 1", Type::Bool, true, scrambledText("1"), "true", true},
      {"int scrambled overflow", Type::Int, true, scrambledText("2147483648"), "100", true},
      {"int scrambled with a fraction", Type::Int, true, scrambledText("3.5"), "100", true},
      {"int scrambled with blanks", Type::Int, true, scrambledText(" 3"), "100", true},
      {"float scrambled word", Type::Float, true, scrambledText("abc"), "0.5", true},
      {"float scrambled nan", Type::Float, true, scrambledText("nan"), "0.5", true},
      {"int scrambled not unscrambling", Type::Int, true, rawUnderScrambledKey("###"), "100", true},
      {"text scrambled not unscrambling", Type::String, true, rawUnderScrambledKey("YWJj"), "dflt", true},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets a store file of its own, named after the case, so no entry from an earlier
    // one can be found. Case names must therefore be unique and valid as file names.
    prefs::Store& s = prefs::openStore(dir_ / (std::string(c.name) + ".json"));
    // Warnings are given once, so without this reset a case could stay silent because an earlier
    // one had already logged.
    engine::log::resetOnce();
    // Key and text are scrambled independently, which allows the damaged case: the right scrambled
    // key over a text that does not unscramble.
    const std::string key = c.stored.scrambledKey ? scramble("Key") : "Key";
    switch (c.stored.kind) {
      case Stored::None: break;
      case Stored::Int: s.setInt(key, c.stored.i); break;
      case Stored::Float: s.setFloat(key, c.stored.f); break;
      case Stored::Text: s.setString(key, c.stored.scrambledText ? scramble(c.stored.text) : c.stored.text); break;
    }
    // Leaves the store with nothing to write, so that a dirty store at the end can only be the
    // work of a read.
    s.flush();
    Capture log;
    EXPECT_EQ(readAsText(c.type, c.crypt), c.expected);
    // Exactly one warning or none. For example, 2147483648 is one above the largest int, so it
    // gives the default 100 and a warning, whereas an absent entry gives 100 silently.
    EXPECT_EQ(log.count(Level::Warn), c.logs ? 1 : 0);
    // Reading again logs nothing more.
    readAsText(c.type, c.crypt);
    EXPECT_EQ(log.count(Level::Warn), c.logs ? 1 : 0);
    EXPECT_FALSE(s.dirty()) << "a read writes nothing";
  }
}

TEST_F(PlayerPrefTest, ScrambledWritesHideKeyAndValueAndPlainWritesUseTheStoreTypes) {
  // The objects are temporaries that are gone after each line, so what is checked below can only
  // come from the store.
  PlayerPrefInt("Coins", true, 0).SetAndSave(250);
  PlayerPrefBool("Sound", true, true).SetAndSave(false);
  PlayerPrefFloat("Goal", true, 0.0f).SetAndSave(0.1f);
  PlayerPrefString("Name", true, "").SetAndSave("Ёж");
  // The readable key must not exist beside the scrambled one, or the name would still be visible
  // in the file.
  EXPECT_FALSE(store().hasKey("Coins"));
  EXPECT_EQ(store().getString(scramble("Coins")), scramble("250"));
  EXPECT_EQ(store().getString(scramble("Sound")), scramble("False"));
  // Floats are written with a point and the fewest digits that read back the same.
  EXPECT_EQ(store().getString(scramble("Goal")), scramble("0.1"));
  EXPECT_EQ(store().getString(scramble("Name")), scramble("Ёж"));

  // Other names than above, so that the plain entries cannot be confused with the scrambled ones
  // in the same store.
  PlayerPrefInt("PCoins", false, 0).SetAndSave(250);
  PlayerPrefBool("PSound", false, false).SetAndSave(true);
  PlayerPrefFloat("PGoal", false, 0.0f).SetAndSave(0.1f);
  PlayerPrefString("PName", false, "").SetAndSave("Ёж");
  EXPECT_EQ(store().getInt("PCoins"), 250);
  // The store is asked for an int: a plain bool is kept as 1, the one number that reads back as
  // true.
  EXPECT_EQ(store().getInt("PSound"), 1);
  EXPECT_EQ(store().getFloat("PGoal"), 0.1f);
  EXPECT_EQ(store().getString("PName"), "Ёж");
  EXPECT_FALSE(store().dirty()) << "every save flushes";
}

TEST_F(PlayerPrefTest, ScrambledFloatsRoundTripExactly) {
  // Picks values that short decimal text easily spoils: a third, the largest and smallest floats,
  // a denormal and negative zero. 16777217 has no float of its own and is already 16777216 in the
  // array.
  const float values[] = {0.1f, 1.0f / 3.0f, -2.5f, 1e-7f, 16777217.0f, std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(), -0.0f};
  for (float v : values) {
    // The default 9 is not among the values, so an entry that was lost or failed to parse cannot
    // pass for a correct one.
    PlayerPrefFloat("F", true, 9.0f).SetAndSave(v);
    restart();
    float read = PlayerPrefFloat("F", true, 9.0f).Value();
    EXPECT_EQ(read, v);
    // Needed for negative zero, which compares equal to zero and would otherwise lose its sign
    // unnoticed.
    EXPECT_EQ(std::signbit(read), std::signbit(v));
  }
}

TEST_F(PlayerPrefTest, ChangesWithoutSaveStayInMemoryAndRevertDropsThem) {
  PlayerPrefInt coins("Coins", true, 100);
  coins.SetAndSave(40);
  PlayerPrefFloat goal("Goal", true, 0.0f);
  goal.SetAndSave(1.5f);

  // Works on the held value only: 40 + 5 + 1 gives 46, and 1.5 + 0.25 gives 1.75.
  coins.Add(5);
  coins.Set(coins.Value() + 1);
  goal.Add(0.25f);
  EXPECT_EQ(coins.Value(), 46);
  EXPECT_EQ(goal.Value(), 1.75f);
  // A second object with the same key sees the stored 40, not the 46 held by the first, so objects
  // do not share unsaved changes.
  EXPECT_EQ(PlayerPrefInt("Coins", true, 100).Value(), 40);
  EXPECT_EQ(PlayerPrefFloat("Goal", true, 0.0f).Value(), 1.5f);
  EXPECT_FALSE(store().dirty());

  // Goes back to the last saved values, 40 and 1.5, and not to the defaults 100 and 0.
  coins.Revert();
  goal.Revert();
  EXPECT_EQ(coins.Value(), 40);
  EXPECT_EQ(goal.Value(), 1.5f);

  // Builds on the reverted values, so 40 + 60 gives 100 and 1.5 - 0.5 gives 1. Save then stores
  // what Add only held in memory.
  coins.Add(60);
  coins.Save();
  goal.Add(-0.5f);
  goal.Save();
  restart();
  EXPECT_EQ(PlayerPrefInt("Coins", true, 100).Value(), 100);
  EXPECT_EQ(PlayerPrefFloat("Goal", true, 0.0f).Value(), 1.0f);
}

TEST_F(PlayerPrefTest, SetWithoutSaveLeavesTheFileAsItWas) {
  PlayerPrefBool sound("Sound", true, true);
  PlayerPrefString name("Name", false, "P1");
  // Nothing was ever saved under these keys, so after the restart both reads fall back to the
  // defaults given to the constructor.
  sound.Set(false);
  name.Set("Other");
  restart();
  EXPECT_TRUE(PlayerPrefBool("Sound", true, true).Value());
  EXPECT_EQ(PlayerPrefString("Name", false, "P1").Value(), "P1");
}

TEST_F(PlayerPrefTest, IntAddSaturatesAtTheEndsOfTheRange) {
  struct Case {
    int32_t start, add, expected;
  };
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  // Two cases pass each end of the range and are held there. The last, largest plus smallest, is
  // -1 and must come out exactly, so the clamp may act only on a real overflow.
  const Case cases[] = {{kMax - 1, 5, kMax}, {kMax, kMax, kMax}, {kMin + 1, -5, kMin}, {kMin, kMin, kMin}, {kMax, kMin, -1}};
  for (const Case& c : cases) {
    PlayerPrefInt p("N", false, 0);
    p.Set(c.start);
    // Signed overflow is undefined in C++, so Add has to detect it without computing the sum in 32
    // bits.
    p.Add(c.add);
    EXPECT_EQ(p.Value(), c.expected) << c.start << " + " << c.add;
  }
}

TEST_F(PlayerPrefTest, AFloatThatIsNotFiniteIsNeverTaken) {
  PlayerPrefFloat goal("Goal", true, 0.0f);
  goal.SetAndSave(2.0f);
  Capture log;
  // NaN and the infinite sum are both refused, which leaves the value at 2.
  goal.Set(std::nanf(""));
  goal.Add(std::numeric_limits<float>::infinity());
  // The largest float is still finite, so it is accepted. Doubling it is not, and the value stays
  // where this line put it.
  goal.Set(std::numeric_limits<float>::max());
  goal.Add(std::numeric_limits<float>::max());  // would overflow to infinity
  EXPECT_EQ(goal.Value(), std::numeric_limits<float>::max());
  // Three changes are refused, but only the first is logged.
  EXPECT_EQ(log.count(Level::Warn), 1);
  // The saved 2 was never overwritten, because the accepted change was only held in memory.
  goal.Revert();
  EXPECT_EQ(goal.Value(), 2.0f);
}

}  // namespace
