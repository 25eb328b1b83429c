// Analytics start and the remote values: the readiness check handed to the main thread, the
// fetch, the copy after activation in its order with strict parsing.
#include "sdk/remote_config.h"
#include "services/services_fixture.h"
#include "support/temp_dir.h"

namespace services_test {
namespace {

struct RemoteValuesTest : ServicesTest {
  // Goes through the hub's instance, so it may be used only after makeHub().
  AnalyticsManager& analytics() { return *BrevakBridge::instance->analytics; }
  // Writes the file that makeEngine() set as the source of the remote values. It has to be there
  // before the hub's frames run the fetch.
  void writeRemote(const std::string& json) { testing_support::writeText(dir.path() / "remote_config.json", json); }
};

TEST(RemoteValueParsing, IsStrict) {
  struct Case {
    const char* text;
    bool ok;
    long long value;
  };
  // Spaces around the number and a leading sign are accepted, but the whole text must be one
  // integer that fits in 64 bits. The smallest value is written as a subtraction because its
  // digits without the sign don't fit a long long literal.
  for (Case c : {Case{"42", true, 42}, Case{" -7 ", true, -7}, Case{"+3", true, 3}, Case{"", false, 0},
                 Case{"abc", false, 0}, Case{"4.5", false, 0}, Case{"-", false, 0}, Case{"1 2", false, 0},
                 Case{"9223372036854775807", true, 9223372036854775807LL},
                 Case{"-9223372036854775808", true, -9223372036854775807LL - 1},
                 Case{"99999999999999999999", false, 0}}) {
    long long v = 0;
    EXPECT_EQ(sdk::ParseRemoteInt(c.text, v), c.ok) << c.text;
    // The output is compared only after a success; nothing is promised about it after a failure.
    if (c.ok) EXPECT_EQ(v, c.value) << c.text;
  }
}

TEST_F(RemoteValuesTest, TheCopyStopsAtTheFirstUnusableValue) {
  // The first seven keys in the order they are copied, without the outer braces, so that a case
  // can append the interval and the links.
  const std::string allValid = R"("game_rate_dialog": "1", "startday_spin": "Fri", "endday_spin": "Sun",
      "game_time_delayads": "10", "game_inter_menu": "1", "number_show_reward": "3", "number_show_spell": "4")";
  struct Case {
    const char* name;
    std::string json;
    int rate;
    std::string startDay, endDay;
    int delay, interMenu, reward, spell;
    float interval;
    bool promoSet;
  };
  // The copy goes key by key and stops for good at the first bad one. With only the spin days
  // present, the missing first key stops it before them, so they stay empty. With "abc" as the
  // fourth key, the rate and both days arrive, while the valid menu value and interval behind it
  // don't.
  const Case cases[] = {
      {"all valid", "{" + allValid + R"(, "game_time_show_ad": 30, "crosspromotion_url_game": "https://example.org/app",
          "image_url_game": "https://example.org/icon.png"})",
       1, "Fri", "Sun", 10, 1, 3, 4, 30, true},
      {"only the spin days", R"({"startday_spin": "Mon", "endday_spin": "Sun"})", 0, "", "", 0, 0, 0, 0, 45, false},
      {"key 4 is abc", R"({"game_rate_dialog": "1", "startday_spin": "Fri", "endday_spin": "Sun",
          "game_time_delayads": "abc", "game_inter_menu": "1", "game_time_show_ad": "30"})",
       1, "Fri", "Sun", 0, 0, 0, 0, 45, false},
      {"interval not a number", "{" + allValid + R"(, "game_time_show_ad": "soon"})", 1, "Fri", "Sun", 10, 1, 3, 4, 45,
       false},
      {"interval absent", "{" + allValid + "}", 1, "Fri", "Sun", 10, 1, 3, 4, 45, false},
  };
  for (const Case& c : cases) {
    makeEngine();
    // Fixed before the hub is made, so that the picture size of 162 by 162 is checked against a
    // known screen.
    engine->setScreenSize(1080, 1920);
    writeRemote(c.json);
    makeHub();
    settle();
    BrevakBridge& h = hub();
    EXPECT_EQ(analytics().RateType(), c.rate) << c.name;
    EXPECT_EQ(h.StartDayTicket(), c.startDay) << c.name;
    EXPECT_EQ(h.EndDayTicket(), c.endDay) << c.name;
    EXPECT_EQ(h.TimeDelayAds(), c.delay) << c.name;
    EXPECT_EQ(h.GameInterMenu(), c.interMenu) << c.name;
    EXPECT_EQ(h.NumberShowReward(), c.reward) << c.name;
    EXPECT_EQ(h.NumberShowSpell(), c.spell) << c.name;
    EXPECT_FLOAT_EQ(h.TimeShowAds(), c.interval) << c.name;
    // The interval is held by the hub and by the advert gateway, and both must show the same
    // value: the remote 30, or the default 45 when the copy stopped before it.
    EXPECT_FLOAT_EQ(gateway().TimeShowAds(), c.interval) << c.name;
    PromotionManager& promo = *h.promo;
    EXPECT_EQ(!promo.CrossPromotionUrl.empty(), c.promoSet) << c.name;
    if (c.promoSet) {
      EXPECT_EQ(promo.ImageUrl, "https://example.org/icon.png");
      EXPECT_FLOAT_EQ(promo.size.x, 162);
      EXPECT_FLOAT_EQ(promo.size.y, 162);
      EXPECT_EQ(promo.position, CrossPromotionPosition::BottomLeft);
    }
  }
}

TEST_F(RemoteValuesTest, AFetchThatDoesNotSucceedCopiesNothing) {
  struct Case {
    const char* name;
    bool writeFile;
    std::optional<sdk::FetchInfo> forced;
  };
  // The row without a file must stay first. The cases share one data folder and nothing deletes
  // the file, so after any other row the fetch would find it.
  const Case cases[] = {
      {"failed (offline)", false, std::nullopt},
      {"failed", true, sdk::FetchInfo{sdk::FetchStatus::Failure, sdk::FetchFailure::Error, 0}},
      {"throttled", true, sdk::FetchInfo{sdk::FetchStatus::Failure, sdk::FetchFailure::Throttled, 0}},
      {"pending", true, sdk::FetchInfo{sdk::FetchStatus::Pending, sdk::FetchFailure::None, 0}},
  };
  for (const Case& c : cases) {
    makeEngine();
    // Seven differs from the default 0 and from the remote 4, so both a copy and a reset would be
    // noticed.
    prefs::store().setInt("NumberShowSpell", 7);  // from an earlier launch
    if (c.writeFile) writeRemote(R"({"game_rate_dialog": "1", "startday_spin": "Fri", "endday_spin": "Sun",
        "game_time_delayads": "10", "game_inter_menu": "1", "number_show_reward": "3", "number_show_spell": "4",
        "game_time_show_ad": "30"})");
    // Must come after makeEngine(), which resets the remote config, and before the hub starts its
    // fetch. The file holds valid values, so only the forced status can stop the copy.
    if (c.forced) sdk::remoteConfig().forceNextFetch(*c.forced);
    makeHub();
    settle();
    // The event goes out once the analytics check has passed and doesn't wait for the fetch to
    // succeed.
    EXPECT_EQ(count("app_open"), 1) << c.name;
    EXPECT_EQ(analytics().RateType(), 0) << c.name;
    EXPECT_EQ(hub().NumberShowSpell(), 7) << c.name;
    EXPECT_FLOAT_EQ(gateway().TimeShowAds(), 45) << c.name;
  }
}

TEST_F(RemoteValuesTest, ValuesAreCopiedWhenActivationCompletesOnAFirstLaunch) {
  writeRemote(R"({"game_rate_dialog": "1", "startday_spin": "Fri", "endday_spin": "Sun", "game_time_delayads": "10",
      "game_inter_menu": "1", "number_show_reward": "3", "number_show_spell": "4", "game_time_show_ad": "30"})");
  makeHub();
  // Nothing was ever active: the values arrive with the activation, not before it.
  bool fetched = false;
  engine->runFrame(kFrame);
  sdk::analytics().waitForCheck();
  // Steps one frame at a time to stop on the very frame the fetch succeeds; settle() would run
  // past it and hide the gap between fetch and activation.
  for (int i = 0; i < 6 && !fetched; ++i) {
    engine->runFrame(kFrame);
    fetched = sdk::remoteConfig().info().status == sdk::FetchStatus::Success;
  }
  ASSERT_TRUE(fetched);
  EXPECT_EQ(analytics().RateType(), 0);
  // Two more frames let the activation complete and the values be copied.
  engine->runFrames(2);
  EXPECT_EQ(analytics().RateType(), 1);
  EXPECT_FLOAT_EQ(gateway().TimeShowAds(), 30);
}

TEST_F(RemoteValuesTest, TheReadinessResultIsHandledOnTheMainThread) {
  writeRemote(R"({"game_rate_dialog": "1"})");
  makeHub();
  engine->runFrame(kFrame);  // start: the check runs on a worker
  sdk::analytics().waitForCheck();
  // The worker is done, but nothing changed until the main thread takes the result.
  EXPECT_EQ(analytics().dependencyStatus, sdk::DependencyStatus::UnavailableOther);
  // The event is tied to taking the result, so it is missing even though the worker has finished.
  EXPECT_EQ(count("app_open"), 0);
  engine->runFrame(kFrame);
  EXPECT_EQ(analytics().dependencyStatus, sdk::DependencyStatus::Available);
  EXPECT_EQ(count("app_open"), 1);
}

TEST_F(RemoteValuesTest, NotReadySendsNoAppOpenAndFetchesNothing) {
  writeRemote(R"({"game_rate_dialog": "1", "startday_spin": "Fri"})");
  // Set after makeEngine() has made the service available and before the hub starts its check.
  sdk::analytics().setAvailability(sdk::DependencyStatus::UnavailableMissing);
  makeHub();
  // Runs longer than the usual six frames, to give a wrongly started fetch time to show up.
  settle(8);
  EXPECT_EQ(analytics().dependencyStatus, sdk::DependencyStatus::UnavailableMissing);
  EXPECT_EQ(count("app_open"), 0);
  EXPECT_EQ(sdk::remoteConfig().info().status, sdk::FetchStatus::Pending);  // never asked
  EXPECT_EQ(analytics().RateType(), 0);
  // Events logged later still go out.
  hub().LogEvent("Play_editor_mode");
  EXPECT_EQ(count("Play_editor_mode"), 1);
  // The availability belongs to the process-wide analytics object, so it is put back.
  sdk::analytics().setAvailability(sdk::DependencyStatus::Available);
}

}  // namespace
}  // namespace services_test
