/*
 * Checks localized texts at two levels: single SlLanguage objects filled by hand, and the shared
 * Sl tables loaded from the game's resources. A value may hold comma-separated plural forms, from
 * which the lookup picks one by number, while a key without an entry comes back as itself with a
 * warning. The last tests put SlText items on a canvas and follow a language change through the
 * items to the LanguageChanged event. Sl is global state, so the table tests reset it before
 * loading and again at the end.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "core/sl.h"
#include "frontend/sl_text.h"
#include "frontend_fixture.h"
#include "ui/text.h"

namespace frontend_test {
namespace {

// The forms are stored in the order many, one, few. The last two digits decide and the sign is
// ignored: 21 ends in 1 and gives "second", 22 gives "seconds few", but 11, 12, 14 and 111 fall
// back to the first form, as does -112. With two forms the few case also takes the first, so 3
// gives "many", and a single form serves any of these numbers.
TEST(SlPlural, FormsByNumberWithThreeTwoAndOneForms) {
  SlLanguage lang("en", "English");
  lang.SetValue("Seconds", "seconds,second,seconds few");
  lang.SetValue("Two", "many,one");
  lang.SetValue("One", "always");
  struct Case {
    int n;
    const char* three;
    const char* two;
  };
  const Case cases[] = {
      {1, "second", "one"},        {21, "second", "one"},      {101, "second", "one"},   {-1, "second", "one"},
      {2, "seconds few", "many"},  {3, "seconds few", "many"}, {4, "seconds few", "many"}, {22, "seconds few", "many"},
      {-3, "seconds few", "many"}, {0, "seconds", "many"},     {5, "seconds", "many"},   {11, "seconds", "many"},
      {12, "seconds", "many"},     {14, "seconds", "many"},    {20, "seconds", "many"},  {25, "seconds", "many"},
      {100, "seconds", "many"},    {111, "seconds", "many"},   {-11, "seconds", "many"}, {-112, "seconds", "many"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lang.GetValue("Seconds", c.n), c.three) << c.n;
    EXPECT_EQ(lang.GetValue("Two", c.n), c.two) << c.n;
    EXPECT_EQ(lang.GetValue("One", c.n), "always") << c.n;
  }
}

// The key contains commas on purpose: splitting belongs to stored values, so an unknown key must
// not be cut even when a number is passed. Two lookups of "a,b,c" leave one warning, counted per
// key, since "Other" still gets its own. The once-record is reset first so that an earlier test
// cannot have used up the warning.
TEST(SlPlural, MissingKeysComeBackWholeAndWarnOnce) {
  engine::log::resetOnce();
  engine::log::Capture cap;
  SlLanguage lang("en", "English");
  EXPECT_EQ(lang.GetValue("a,b,c", 1), "a,b,c");  // not split
  EXPECT_EQ(lang.GetValue("a,b,c"), "a,b,c");
  EXPECT_EQ(lang.GetValue("Other"), "Other");
  EXPECT_EQ(cap.countContaining("\"a,b,c\" has no entry"), 1);
  EXPECT_EQ(cap.countContaining("\"Other\" has no entry"), 1);
}

TEST(SlTables, TheShippedEnglishTableCountsAndFormats) {
  Sl::ResetForTests(false);
  engine::Resources res(STICKFALL_RESOURCES);
  Sl::LoadTexts(res);
  struct Case {
    int n;
    const char* text;
  };
  const Case cases[] = {{1, "1 second"}, {2, "2 seconds"}, {5, "5 seconds"}, {11, "11 seconds"}, {-2, "-2 seconds"}};
  for (const Case& c : cases) EXPECT_EQ(std::to_string(c.n) + " " + Sl::GetValue("Seconds", c.n), c.text);
  EXPECT_EQ(Sl::GetValue("Seconds", 21), "second");  // the counting rule serves Russian first
  EXPECT_EQ(Sl::Format(Sl::GetValue("Reward"), 500), "You got 500 coins!");
  // The same rule on Russian forms: 3 takes the few form, 21 the one form, and 12 the many form
  // although it ends in 2.
  EXPECT_EQ(Sl::GetValue("ru", "Seconds", 3), "секунды");
  EXPECT_EQ(Sl::GetValue("ru", "Seconds", 21), "секунду");
  EXPECT_EQ(Sl::GetValue("ru", "Seconds", 12), "секунд");
  Sl::ResetForTests();
}

TEST(SlTables, EveryDialogKeyAndCaptionHasAnEnglishText) {
  Sl::ResetForTests(false);
  engine::Resources res(STICKFALL_RESOURCES);
  Sl::LoadTexts(res);
  const char* keys[] = {"NotEnoughMemoryDialog", "SaveReplayDialog", "ReplayEmptyDialog", "ReplayExistsDialog",
                        "ReplayDeleteDialog", "RenameLevelDialog", "ExitLevelEditorDialog", "LevelEmptyDialog",
                        "LevelExistsDialog", "NameLevelDialog", "CustomLevelDeleteDialog", "BackupDialog",
                        "SaveBackupDialog", "LoadBackupDialog", "MissedBackupExistDialog", "Reward",
                        "Do you want to buy this item?", "Do you want to buy this map?", "Pause Game", "ToMenu",
                        "Resume", "Editor", "Save", "Load", "Exit", "Seconds", "Flips", "Times", "Parts", "Scores",
                        "VehicleParts", "WithoutVehicle"};
  // These texts are passed through Sl::Format, which puts its argument where {0} stands, as 500 in
  // "You got 500 coins!". A translation that drops {0} would lose the item name or the amount
  // without any error.
  const char* withArgument[] = {"ReplayExistsDialog", "ReplayDeleteDialog", "LevelExistsDialog", "CustomLevelDeleteDialog",
                                "Do you want to buy this item?", "Do you want to buy this map?", "Reward"};
  for (const char* lang : {"en", "ru"}) {
    SlLanguage* l = Sl::GetLanguage(lang);
    // HasKey is asked because GetValue echoes a missing key, so a returned text alone would not
    // prove that the table has an entry.
    for (const char* k : keys) EXPECT_TRUE(l->HasKey(k)) << lang << ": " << k;
    for (const char* k : withArgument) EXPECT_NE(l->GetValue(k).find("{0}"), std::string::npos) << lang << ": " << k;
  }
  Sl::ResetForTests();
}

class SlItemsTest : public FrontendTest {};

// A takes its text from the key as soon as it is made. B has autoSetKeyValue off and keeps its own
// text at first, yet a language change still rewrites it.
TEST_F(SlItemsTest, ALanguageChangeRefreshesItemsInOrderThenRaisesTheEvent) {
  Sl::GetLanguage("en")->SetValue("Hello", "Hello");
  Sl::GetLanguage("ru")->SetValue("Hello", "Привет");
  make(R"({"name": "C", "components": [{"type": "Canvas"}], "children": [
    {"name": "A", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "SlText", "key": "Hello"}]},
    {"name": "B", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "kept"},
                                 {"type": "SlText", "key": "Hello", "autoSetKeyValue": false}]}]})");
  EXPECT_EQ(comp<ui::Text>("C/A")->text, "Hello");
  EXPECT_EQ(comp<ui::Text>("C/B")->text, "kept");
  std::vector<std::string> seen;
  // The listener records what both texts show at the moment of the event. Finding the new words
  // there proves that the items were refreshed before the event was raised, so listeners may rely
  // on the updated texts.
  Sl::LanguageChanged().add([&](SlLanguage& l) {
    auto* a = comp<ui::Text>("C/A");
    seen.push_back("event " + l.Id + " " + (a ? a->text : "-") + " " + comp<ui::Text>("C/B")->text);
  });
  Sl::ChangeLanguage("en");  // already current: nothing
  EXPECT_TRUE(seen.empty());
  Sl::ChangeLanguage("xx");  // unknown: nothing
  Sl::ChangeLanguage();      // the next one: ru
  EXPECT_EQ(seen, (std::vector<std::string>{"event ru Привет Привет"}));
  EXPECT_EQ(Sl::CurrentLanguage()->Id, "ru");
  // The frame lets the destruction complete before the next change. The listener then finds no
  // Text at C/A and writes "-", while B still turns to "Hello".
  engine().destroy(engine().find("C/A"));
  driver().frames(1);
  Sl::ChangeLanguage();  // wraps to en; the destroyed item is not called
  EXPECT_EQ(seen, (std::vector<std::string>{"event ru Привет Привет", "event en - Hello"}));
}

TEST_F(SlItemsTest, AnUnknownLanguageIdReturnsTheKeyWithAWarning) {
  engine::log::Capture cap;
  EXPECT_EQ(Sl::GetValue("de", "Hello"), "Hello");
  EXPECT_EQ(Sl::GetValue("de", "Hello", 3), "Hello");
  EXPECT_TRUE(cap.contains("No language \"de\""));
}

}  // namespace
}  // namespace frontend_test
