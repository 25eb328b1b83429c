// Remote notices: the block parser, the app filter, the per-name counters and the freshness of
// the cache.
#include "services/services_fixture.h"
#include "services/zelt_notification.h"

namespace services_test {
namespace {

using Blocks = std::vector<std::map<std::string, std::string>>;
using namespace std::chrono_literals;

// The notice code keeps its clock, its loading flag and its settings in statics that outlive a
// test, so each test sets them here and TearDown() puts neutral ones back.
struct NoticesTest : ServicesTest {
  const ZeltNotificate::Clock::time_point now = ZeltNotificate::Clock::from_time_t(1798761600);  // 2027-01-01T00:00:00Z
  void SetUp() override {
    ServicesTest::SetUp();
    // The lambda holds this fixture's pointer, so TearDown() must replace it before the fixture is
    // gone.
    ZeltNotificate::Now = [this] { return now; };
    ZeltNotificate::IsLoading = false;
    ZeltNotificate::Init("Kavrillo", 24h, false);
  }
  void TearDown() override {
    ZeltNotificate::Now = [] { return ZeltNotificate::Clock::now(); };
    ZeltNotificate::Init("", {}, false);
    ServicesTest::TearDown();
  }
  // Writes the store as an earlier load would have left it. Without a date the key is deleted, so
  // that a date from a previous row can't make the text look fresh.
  void cache(const std::string& text, std::optional<std::string> lastLoad) {
    prefs::store().setString(notices_keys::kLoadedCache, text);
    if (lastLoad) prefs::store().setString(notices_keys::kLastLoad, *lastLoad);
    else prefs::store().deleteKey(notices_keys::kLastLoad);
  }
  // Runs one load to its end and returns the listed names in order, with "-" for a notice that has
  // none. A single frame must be enough for a fresh and for a stale cache, as the loading flag is
  // expected to be down right after it.
  std::vector<std::string> load() {
    std::vector<std::string> names;
    bool called = false;
    auto routine = ZeltNotificate::Load(5, [&](const std::vector<ZeltNotification>& list) {
      called = true;
      for (auto& n : list) names.push_back(n.Item("name").value_or("-"));
    });
    engine::GameObject& host = engine->createObject("Menu");
    // The promotion component serves only as a host for the routine.
    host.addComponent<PromotionManager>().startRoutine(std::move(routine));
    engine->runFrame(kFrame);
    engine->destroy(&host);
    EXPECT_FALSE(ZeltNotificate::IsLoading);
    return names;
  }
};

TEST(NoticesParser, Blocks) {
  struct Case {
    const char* name;
    const char* text;
    Blocks blocks;
  };
  // Braces are matched before strings are read, so in "a}b" the block ends inside the value:
  // text_en is left without one, and the rest, "name": "x" included, is skipped up to the next
  // opening brace. A repeated key keeps its first value and stops the whole parse: x stays "1",
  // while y and block c are never reached.
  const Case cases[] = {
      {"several blocks", R"({"name": "a", "shows": "2"} junk {"name": "b"})", {{{"name", "a"}, {"shows", "2"}}, {{"name", "b"}}}},
      {"duplicate key ends the parse", R"({"name": "a"} {"x": "1", "x": "2", "y": "3"} {"name": "c"})",
       {{{"name", "a"}}, {{"x", "1"}}}},
      {"no braces", R"("name": "a", "shows": "2")", {}},
      {"no closing brace", R"({"name": "a")", {}},
      {"odd number of strings", R"({"name": "a", "header_en"})", {{{"name", "a"}, {"header_en", ""}}}},
      {"a } inside a value ends the block there", R"({"text_en": "a}b", "name": "x"} {"name": "c"})",
       {{{"text_en", ""}}, {{"name", "c"}}}},
      {"empty block", "{}", {{}}},
      {"empty text", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ZeltNotificate::ParseBlocks(c.text), c.blocks) << c.name;
}

TEST_F(NoticesTest, TheAppFilter) {
  struct Case {
    const char* appName;  // nullptr: no such key
    bool kept;
  };
  // A plain name keeps the notice for that app alone, and a leading minus keeps it for every app
  // but that one. With the app set to Kavrillo, "-Other" stays and "Other" goes.
  for (Case c : {Case{"-Kavrillo", false}, Case{"-Other", true}, Case{"Other", false}, Case{"Kavrillo", true},
                 Case{"", true}, Case{nullptr, true}}) {
    std::string block = c.appName ? std::string(R"({"appName": ")") + c.appName + R"("})" : "{}";
    EXPECT_EQ(ZeltNotificate::Parse(block).size(), c.kept ? 1u : 0u) << (c.appName ? c.appName : "absent");
  }
}

TEST_F(NoticesTest, ANamedNoticeIsListedAsOftenAsItsShows) {
  cache(R"({"name": "week", "shows": "2", "appName": "Kavrillo"} {"header_en": "Anonymous"})", "2026-12-31T12:00:00Z");
  for (int launch = 0; launch < 2; ++launch) {
    // The counter goes 2, 1, 0 over the two rounds of load and SetShown(), so the third load no
    // longer lists "week".
    auto names = load();
    EXPECT_EQ(names, (std::vector<std::string>{"week", "-"})) << "load " << launch;
    for (auto& n : ZeltNotificate::Notifications) n.SetShown();  // the menu shows each one
  }
  EXPECT_EQ(load(), std::vector<std::string>{"-"}) << "a notice without a name is always listed";
  EXPECT_EQ(prefs::store().getInt("ZeltNotification week"), 0);
}

TEST_F(NoticesTest, CompletedAndNegativeCountsDropTheNotice) {
  // The offset makes this 22:00 UTC, two hours before the fixed clock, so the cache is fresh.
  cache(R"({"name": "gift", "shows": "5"} {"name": "never", "shows": "-1"} {"name": "once"})", "2026-12-31T23:00:00+01:00");
  EXPECT_EQ(load(), (std::vector<std::string>{"gift", "once"}));
  // The list keeps the order of the text, so the front is "gift". Completing it drops it although
  // it has shows left.
  ZeltNotificate::Notifications.front().SetCompleted();
  EXPECT_EQ(load(), std::vector<std::string>{"once"});
  // Loading alone uses up no show: "once" has been listed twice by now and still has its one.
  EXPECT_EQ(prefs::store().getInt("ZeltNotification once"), 1);  // "shows" absent counts once
}

TEST_F(NoticesTest, AStaleOrAbsentCacheLoadsNothing) {
  struct Case {
    const char* name;
    std::optional<std::string> lastLoad;
    size_t count;
  };
  // The clock stands at 2027-01-01T00:00:00Z and the limit is 24 hours, so the third date misses
  // it by one second. A date that can't be read counts as no date.
  const Case cases[] = {
      {"fresh", "2026-12-31T12:00:00Z", 1},
      {"fresh, written with a space", "2026-12-31 12:00:00", 1},
      {"older than a day", "2026-12-30T23:59:59Z", 0},
      {"no date", std::nullopt, 0},
      {"unreadable date", "31/12/2026 12:00", 0},
  };
  for (const Case& c : cases) {
    ZeltNotificate::Notifications.clear();
    cache(R"({"header_en": "Hello"})", c.lastLoad);
    load();
    EXPECT_EQ(ZeltNotificate::Notifications.size(), c.count) << c.name;
  }
}

TEST_F(NoticesTest, LoadBeforeInitLoadsNothing) {
  cache(R"({"header_en": "Hello"})", "2026-12-31T12:00:00Z");
  // The cache is fresh, so it is this call and not the age of the text that stops the load.
  ZeltNotificate::Init("", 24h, false);
  EXPECT_TRUE(load().empty());
  EXPECT_TRUE(ZeltNotificate::Notifications.empty());
}

TEST(NoticesTime, IsoTimesRoundTrip) {
  auto t = ZeltNotificate::ParseTime("2026-12-31T12:34:56Z");
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(ZeltNotificate::FormatTime(*t), "2026-12-31T12:34:56Z");
  // 14:34:56 at +02:00 is 12:34:56 UTC, and the quarter second is dropped, so both texts give the
  // same time.
  EXPECT_EQ(ZeltNotificate::ParseTime("2026-12-31T14:34:56.250+02:00"), t);
  for (const char* bad : {"", "yesterday", "2026-13-01T00:00:00Z", "2026-12-31T12:34:56Q"})
    EXPECT_FALSE(ZeltNotificate::ParseTime(bad).has_value()) << bad;
}

}  // namespace
}  // namespace services_test
