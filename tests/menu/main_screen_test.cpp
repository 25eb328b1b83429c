// The hub: the ticket event's window, countdown and weekly bookkeeping, the daily check, the
// options fold and switches, the hidden grant, the level list hand-over and the hidden buttons.
#include "core/app.h"
#include "core/game_data.h"
#include "core/user_data.h"
#include "engine/log.h"
#include "frontend/dynamic_text.h"
#include "frontend/message_box.h"
#include "hub_fixture.h"
#include "menu/levels_screen.h"
#include "meta/spin_ticket.h"
#include "ui/rect_transform.h"

namespace hub_test {
namespace {

using engine::LocalDateTime;

// Adds to the hub fixture two things the tests share: dates picked by weekday, all from one week
// in January 2026, and the eight gift flags of the ticket wheel, stored under the keys "0" to "7".
struct MainScreenTest : HubTest {
  // 2026-01-05 is a Monday.
  static LocalDateTime weekday(int day, int hour = 12, int minute = 0, int second = 0) {
    // Sunday is 0 but is placed at the end of the week, after Saturday: day 1 gives 4 + 1 = 5
    // January, day 6 gives the 10th, and day 0 gives 4 + 7 = the 11th. A window that wraps, such
    // as Friday to Monday, is therefore probed with dates that are not in calendar order, so only
    // the weekday may matter.
    return LocalDateTime::fromCivil(2026, 1, 4 + (day == 0 ? 7 : day), hour, minute, second);
  }
  // Writes the same state to all eight flags; the weekly test calls it with false so that nothing
  // is left from the step before.
  void setSpinFlags(bool won) {
    for (int i = 0; i < 8; ++i) user().SetAndSaveSpinItemBuyStatus(std::to_string(i), won);
  }
  int spinFlagsWon() {
    int n = 0;
    for (int i = 0; i < 8; ++i) n += user().GetItemSpinBuyStatus(std::to_string(i)) ? 1 : 0;
    return n;
  }
};

// The remote weekdays count Monday as 2, so a day is the number less one: "2" and "4" become 1 and
// 3. Both end days belong to the window. When the start is greater than the end, as with 5 and 1,
// the days inside are those from the start on or up to the end: 5, 6, 0 and 1.
TEST_F(MainScreenTest, TheEventWindowComesFromTheRemoteWeekdays) {
  struct Case {
    const char* start;
    const char* end;
    int startDay, endDay;
    std::vector<int> inside, outside;  // weekdays, 0 Sunday
  };
  const Case cases[] = {
      {"2", "4", 1, 3, {1, 2, 3}, {0, 4, 5, 6}},
      {"6", "2", 5, 1, {5, 6, 0, 1}, {2, 3, 4}},  // wraps over the week's end
      {" 3 ", "5", 2, 4, {2, 3, 4}, {0, 1, 5, 6}},
      {"", "", 0, 0, {0}, {1, 2, 3, 4, 5, 6}},  // offline: Sunday only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + "/" + c.end);
    start(STICKFALL_RESOURCES);
    wall_.set(weekday(1));
    // The remote values must be in place before the hub opens. The clock may move afterwards,
    // because IsInRewardPeriod is expected to follow it on the same hub.
    services(c.start, c.end);
    MainScreen& hub = openHub();
    EXPECT_EQ(hub.RewardStartDay(), c.startDay);
    EXPECT_EQ(hub.RewardEndDay(), c.endDay);
    for (int d : c.inside) {
      wall_.set(weekday(d));
      EXPECT_TRUE(hub.IsInRewardPeriod()) << "weekday " << d;
    }
    for (int d : c.outside) {
      wall_.set(weekday(d));
      EXPECT_FALSE(hub.IsInRewardPeriod()) << "weekday " << d;
    }
  }
}

// Junk and an empty text both give 0, which is also a valid Sunday, so the result alone cannot
// tell them apart; the log is what does. The warning is given once, while each junk value logs an
// error of its own.
TEST_F(MainScreenTest, AnEmptyWeekdayWarnsOncePerProcessAndJunkIsAnError) {
  engine::log::Capture log;
  EXPECT_EQ(MainScreen::ConvertVietnameseToDayOfWeek(""), 0);
  EXPECT_EQ(MainScreen::ConvertVietnameseToDayOfWeek(""), 0);
  EXPECT_EQ(log.count(engine::log::Level::Warn), 1);
  EXPECT_EQ(MainScreen::ConvertVietnameseToDayOfWeek("monday"), 0);
  EXPECT_EQ(MainScreen::ConvertVietnameseToDayOfWeek("9"), 0);
  EXPECT_EQ(log.count(engine::log::Level::Error), 2);
  EXPECT_EQ(MainScreen::ConvertVietnameseToDayOfWeek("8"), 0);  // Sunday, silently
  EXPECT_EQ(MainScreen::ConvertVietnameseToDayOfWeek("2"), 1);
  // Still the two errors from "monday" and "9": neither "8" nor "2" added one.
  EXPECT_EQ(log.count(engine::log::Level::Error), 2);
}

// The window ends at 23:59:59 of its last day. From Tuesday 14:47:54 that is 24 hours to the same
// time on Wednesday plus 9:12:05, shown as 33:12:05. Hours are not carried into days: Friday
// 00:00:00 to the end of Monday is four days less one second, 95:59:59.
TEST_F(MainScreenTest, TheCountdownRunsToTheLastSecondOfTheWindow) {
  struct Case {
    const char* name;
    const char* start;
    const char* end;
    LocalDateTime now;
    const char* shown;
  };
  const Case cases[] = {
      {"Tuesday afternoon", "2", "4", weekday(2, 14, 47, 54), "33:12:05"},
      {"days away", "6", "2", weekday(5, 0, 0, 0), "95:59:59"},
      {"the last second", "2", "4", weekday(3, 23, 59, 59), "00:00:00"},
      {"outside: emptied", "2", "4", weekday(4, 9), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(STICKFALL_RESOURCES);
    wall_.set(c.now);
    services(c.start, c.end);
    openHub();
    EXPECT_EQ(text(kHub + "Buttons/SpinTicket/Countdown"), c.shown);
    // Visibility is derived from the expected text: the label must be on screen exactly when there
    // is something to read, so 00:00:00 in the last second still shows.
    EXPECT_EQ(shown(kHub + "Buttons/SpinTicket/Countdown"), *c.shown != 0);
  }
}

// The steps share one hub and one store, so their order matters. The stored id names the window by
// its weekdays and the date of its first day, and a changed id is what clears the gift flags. Step
// two finds the same id and keeps 2 flags and 4 tickets; Thursday drops the tickets but keeps
// flags and id; the next Monday brings 20260112 and clears both.
TEST_F(MainScreenTest, EachNewWindowClearsTheTicketWheelOnceAndTicketsGoOutsideIt) {
  services("2", "4");
  MainScreen* hub = nullptr;  // the first menu load opens it
  struct Step {
    const char* name;
    LocalDateTime now;
    int flagsBefore;  // gift flags won before the menu loads
    int ticketsBefore;
    int flagsAfter, ticketsAfter;
    const char* id;
  };
  const Step steps[] = {
      {"first Monday", weekday(1, 9), 8, 3, 0, 0, "Monday-Wednesday-20260105"},
      {"back on Monday", weekday(1, 18), 2, 4, 2, 4, "Monday-Wednesday-20260105"},
      {"Thursday", weekday(4), 2, 4, 2, 0, "Monday-Wednesday-20260105"},
      {"next Monday", weekday(1).plusDays(7), 8, 1, 0, 0, "Monday-Wednesday-20260112"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    wall_.set(s.now);
    // All flags are cleared first, so that exactly flagsBefore of them are won whatever the last
    // step left.
    setSpinFlags(false);
    for (int i = 0; i < s.flagsBefore; ++i) user().SetAndSaveSpinItemBuyStatus(std::to_string(i), true);
    user().Ticket().SetAndSave(s.ticketsBefore);
    // Both ticket values are set, since the check has to reset the two together.
    user().CurrenTicket().SetAndSave(s.ticketsBefore);
    // Opening the hub runs the check by itself, so the state above has to be written before this
    // point.
    if (!hub) hub = &openHub();
    else hub->CheckLastWeekSpinTicket();  // what each later menu load does
    EXPECT_EQ(spinFlagsWon(), s.flagsAfter);
    EXPECT_EQ(user().Ticket().Value(), s.ticketsAfter);
    EXPECT_EQ(user().CurrenTicket().Value(), s.ticketsAfter);
    EXPECT_EQ(prefs::store().getString(main_screen_tuning::kLastSpinEventKey), s.id);
    EXPECT_EQ(GameData::inEventSpin.Get(), hub->IsInRewardPeriod() ? 1 : 0);
  }
}

// Remote "3" and "5" are the days 2 and 4, Tuesday to Thursday, and the clock stands inside them.
TEST_F(MainScreenTest, TheTicketWheelShowsTheHubsWindow) {
  wall_.set(weekday(2));
  services("3", "5");
  openHub();
  ASSERT_TRUE(driver().click(kHub + "Buttons/SpinTicket"));
  driver().seconds(0.5);
  EXPECT_EQ(text("MenuCanvas/SpinTicket/Info/Text"),
            SpinTicket::WindowText({true, 2, 4}));
  // The comparison above would also pass if both texts lacked the day names; this one pins a real
  // name.
  EXPECT_NE(text("MenuCanvas/SpinTicket/Info/Text").find("Tuesday"), std::string::npos);
}

// The check compares days of the year. Stored 99 against 100 is a gap of one and opens nothing, 97
// is a gap of three and does. With nothing stored the outcome matches a last day of 0: day 100
// opens the panel, 1 January does not. Since the year is not part of the stored day, 365 followed
// by 1 opens it too.
TEST_F(MainScreenTest, TheDailyPanelOpensAfterAnAbsenceOfTwoDaysOrMore) {
  struct Case {
    const char* name;
    int lastDay;  // -1: never stored
    LocalDateTime today;
    bool panel;
  };
  const LocalDateTime day100 = LocalDateTime::fromCivil(2026, 1, 1).plusDays(99);
  const Case cases[] = {
      {"day 99, then 100", 99, day100, false},
      {"day 97, then 100", 97, day100, true},
      {"first start", -1, day100, true},
      {"first start on 1 January", -1, LocalDateTime::fromCivil(2026, 1, 1, 10), false},
      {"first start of a new year", 365, LocalDateTime::fromCivil(2027, 1, 1, 10), true},
      {"same day", 100, day100, false},
  };
  dailyCheck_ = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(STICKFALL_RESOURCES);
    wall_.set(c.today);
    // Stored before the hub opens, because opening it runs the check and overwrites this key.
    if (c.lastDay >= 0) prefs::store().setInt(main_screen_tuning::kLastLoginDayKey, c.lastDay);
    openHub();
    EXPECT_EQ(shown(kPopups + "DailyReward"), c.panel);
    EXPECT_FALSE(shown(kPanelBg)) << "the daily check opens the panel alone";
    // Today is stored whether or not the panel came up.
    EXPECT_EQ(prefs::store().getInt(main_screen_tuning::kLastLoginDayKey, 0), c.today.dayOfYear);
  }
}

TEST_F(MainScreenTest, TheOptionsFoldIgnoresPressesWhileItMoves) {
  MainScreen& hub = openHub();
  ui::RectTransform& panel = *hub._optionsButtonsTransform.get();
  const engine::Vec2 full = panel.size();
  EXPECT_FALSE(shown(kHub + "OptionsPanel"));

  ASSERT_TRUE(driver().click(kHub + "Options"));
  driver().seconds(0.1);
  EXPECT_TRUE(shown(kHub + "OptionsPanel"));
  // Were this press taken, the panel would turn back and be hidden by the check 0.4 seconds later.
  hub.OnOptions();  // still unfolding: ignored
  driver().seconds(0.4);
  EXPECT_TRUE(shown(kHub + "OptionsPanel"));
  EXPECT_NEAR(panel.size().y, full.y, 0.5);
  EXPECT_NEAR(hub._optionsButton->transform().localAngle(), -180, 0.5);

  ASSERT_TRUE(driver().click(kHub + "Options"));
  driver().seconds(0.1);
  hub.OnOptions();  // folding: ignored, it still closes
  driver().seconds(0.4);
  EXPECT_FALSE(shown(kHub + "OptionsPanel"));
  EXPECT_NEAR(panel.size().y, full.y, 0.5) << "its size is back for the next unfold";
  EXPECT_NEAR(hub._optionsButton->transform().localAngle(), 0, 0.5);
}

// The two settings start with opposite values, so one click each covers both switching off and
// switching on.
TEST_F(MainScreenTest, TheSwitchesFlipAndStoreTheirSettings) {
  user().Sound().SetAndSave(true);
  user().SlowMo().SetAndSave(false);
  openHub();
  openOptions();
  EXPECT_TRUE(shown(kHub + "OptionsPanel/Sound/On"));
  EXPECT_FALSE(shown(kHub + "OptionsPanel/SlowMo/On"));
  ASSERT_TRUE(driver().click(kHub + "OptionsPanel/Sound"));
  ASSERT_TRUE(driver().click(kHub + "OptionsPanel/SlowMo"));
  EXPECT_FALSE(user().Sound().Value());
  EXPECT_TRUE(user().SlowMo().Value());
  EXPECT_TRUE(shown(kHub + "OptionsPanel/Sound/Off"));
  EXPECT_TRUE(shown(kHub + "OptionsPanel/SlowMo/On"));
  prefs::openStore(io::dataFolder() / "prefs.json");  // as the next start reads it
  EXPECT_FALSE(user().Sound().GetFromFile());
  EXPECT_TRUE(user().SlowMo().GetFromFile());
}

// Each character of the taps is a click: '0' on the sound switch, any other on the slow motion
// one. The pattern counts only as the first taps after opening, so one extra tap in front spoils
// it, and a second run after a grant gives nothing. The coins become the greater of the old and
// the granted amount, hence 3000000 stays.
TEST_F(MainScreenTest, TheTapPatternGrantsOnceAndNeverLowersTheCoins) {
  struct Case {
    const char* name;
    int coins;
    std::string taps;
    int after;
    bool dialog;
  };
  const std::string pattern = main_screen_tuning::kCheatPattern;
  const Case cases[] = {
      {"the pattern", 2500, pattern, main_screen_tuning::kCheatCoins, true},
      {"a richer player keeps the coins", 3000000, pattern, 3000000, true},
      {"the pattern after another tap", 2500, "1" + pattern, 2500, false},
      {"the pattern, then more taps", 2500, pattern + "0" + pattern, main_screen_tuning::kCheatCoins, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(STICKFALL_RESOURCES);
    user().Coins().SetAndSave(c.coins);
    openHub();
    openOptions();
    int dialogs = 0;
    for (char t : c.taps) {
      ASSERT_TRUE(driver().click(kHub + (t == '0' ? "OptionsPanel/Sound" : "OptionsPanel/SlowMo")));
      // Looked for after every tap, not just at the end, so that a second or an early dialog would
      // be counted. It is answered right away to let the remaining taps reach the switches.
      if (dialogShown()) {
        ++dialogs;
        EXPECT_EQ(dialogText(), "You are smart enough to get\n1 000 000 coins!");
        EXPECT_EQ(GuiShop::instance->_coinsText->Value(), c.after) << "the wallet shows it at once";
        answerDialog(true);
      }
    }
    EXPECT_EQ(dialogs, c.dialog ? 1 : 0);
    EXPECT_EQ(user().Coins().Value(), c.after);
    EXPECT_EQ(storedCoins(), c.after);
  }
}

TEST_F(MainScreenTest, BackFromARunTheMenuOpensOnTheLevelList) {
  // Both are set before opening, which uses the flag up: it ends false, so a later opening does
  // not jump to the list again, and the editor mode is back to normal.
  GameData::backToLevel = true;
  GameData::mode = GameMode::Editor;
  openHub({bareScreen("LevelsScreen")});
  EXPECT_NE(dynamic_cast<LevelsScreen*>(manager().Current()), nullptr);
  EXPECT_EQ(GameData::stateScreen, StateScreen::Level);
  EXPECT_EQ(GameData::mode, GameMode::Normal);
  EXPECT_FALSE(GameData::backToLevel);
}

TEST_F(MainScreenTest, ButtonsWhoseTargetIsNotInTheSceneAreHidden) {
  struct Button {
    const char* path;
    bool inFullScene;
  };
  const Button buttons[] = {
      {"Buttons/Row/Play", true},       {"Buttons/Row/Editor", true},     {"Buttons/Row/Replays", true},
      {"Buttons/Row/Customization", true}, {"Buttons/Row/Statistics", true}, {"Buttons/Row/PvP", true},
      {"Buttons/Spin", true},           {"Buttons/SpinTicket", true},     {"Buttons/Archive", true},
      {"Buttons/DailyReward", true},    {"Buttons/OnlineBonusSpot/OnlineBonus/Button", true},
  };
  openHub({}, false);
  for (const Button& b : buttons) EXPECT_FALSE(shown(kHub + b.path)) << "bare hub: " << b.path;
  // The options button stays even here, as it unfolds a panel of the hub itself.
  EXPECT_TRUE(shown(kHub + "Options"));

  start(STICKFALL_RESOURCES);
  openHub({bareScreen("LevelsScreen"), bareScreen("CustomLevelsScreen"), bareScreen("CustomizationScreen"),
           bareScreen("StatisticsScreen"), {{"template", "UI/ReplaysScreen"}, {"name", "ReplaysScreen"}}});
  for (const Button& b : buttons) EXPECT_EQ(shown(kHub + b.path), b.inFullScene) << "full scene: " << b.path;
}

TEST_F(MainScreenTest, TheBadgeCountsTheLevelsTheCoinsNowCover) {
  user().Coins().SetAndSave(0);
  MainScreen& hub = openHub({bareScreen("LevelsScreen")});
  EXPECT_FALSE(shown(kHub + "Buttons/Row/Play/Badge"));
  user().Coins().SetAndSave(1300);
  // The coins changed after the hub was opened; showing it again is what brings the badge up to
  // date.
  hub.Show(0.1f);
  EXPECT_TRUE(shown(kHub + "Buttons/Row/Play/Badge"));
  EXPECT_EQ(text(kHub + "Buttons/Row/Play/Badge/Count"), std::to_string(App::GetAvailableLevelsCount()));
  // Makes sure that 1300 coins really cover a level, so the count compared above is not a zero.
  EXPECT_GT(App::GetAvailableLevelsCount(), 0);
}

}  // namespace
}  // namespace hub_test
