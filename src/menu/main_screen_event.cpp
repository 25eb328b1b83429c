// The hub's weekly ticket-spin event (window, countdown, reset bookkeeping) and its daily check.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <fmt/format.h>

#include "core/app.h"
#include "core/game_data.h"
#include "core/user_data.h"
#include "engine/log.h"
#include "menu/main_screen.h"
#include "prefs/process_store.h"
#include "ui/text.h"

namespace {

constexpr int kEventCells = 8;  // the ticket wheel's gift flags "0" .. "7"

// Moves two indexes inward past the white space and lowers what is left, so " 4 " gives "4" and a
// string of blanks gives an empty one. The casts to unsigned char are required: isspace and
// tolower are undefined for negative values, which bytes of non-ASCII text can be.
std::string trimmedLower(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  std::string out = s.substr(b, e - b);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

int MainScreen::ConvertVietnameseToDayOfWeek(const std::string& value) {
  // The remote notation counts the days from "2" (Monday) to "8" (Sunday).
  const std::string v = trimmedLower(value);
  // Shifts the notation to 0 for Sunday: "2" gives (0 + 1) % 7 = 1, Monday, and "8" gives (6 + 1)
  // % 7 = 0. Longer strings such as "10" fail the size test and are reported below.
  if (v.size() == 1 && v[0] >= '2' && v[0] <= '8') return (v[0] - '2' + 1) % 7;
  if (v.empty()) {
    // Offline or before the first fetch: no remote value yet.
    engine::log::warnOnce("hub-event-day-empty", "Ticket event: no weekday from the remote values; Sunday is used");
  } else if (engine::log::firstTime("hub-event-day:" + v)) {
    engine::log::error("Ticket event: \"{}\" is not a weekday (\"2\" Monday .. \"8\" Sunday); Sunday is used", value);
  }
  return 0;
}

bool MainScreen::IsInRewardPeriod() const {
  const int d = engine::wallClock().now().weekday;
  const int s = rewardStartDay, e = rewardEndDay;
  // A window whose end is before its start runs over the weekend. From Friday (5) to Monday (1),
  // Saturday passes as 6 >= 5, while Wednesday, 3, fails both tests. Equal days make a window of
  // one day.
  if (e < s) return d >= s || d <= e;
  return s <= d && d <= e;
}

// The id stays the same for the whole window and changes a week later. With a Monday start,
// Wednesday 7 January 2026 goes back (3 - 1 + 7) % 7 = 2 days to 20260105. Adding 7 keeps the
// remainder from being negative.
std::string MainScreen::EventId(const engine::LocalDateTime& now) const {
  // The window's first day: the latest day on or before today with the start weekday.
  const engine::LocalDateTime first = now.plusDays(-((now.weekday - rewardStartDay + 7) % 7));
  return fmt::format("{}-{}-{}", engine::weekdayName(rewardStartDay), engine::weekdayName(rewardEndDay), first.yyyyMMdd());
}

// Meant for a moment inside the window; on the day after it, the days would count to next week's
// end. On Monday at 20:00:00 with a Wednesday end, two days and 3:59:59 remain, 187199 seconds,
// which FormatCountdown writes as "51:59:59".
long long MainScreen::SecondsToWindowEnd(const engine::LocalDateTime& now) const {
  const int days = (rewardEndDay - now.weekday + 7) % 7;
  const engine::LocalDateTime midnight = engine::LocalDateTime::fromCivil(now.year, now.month, now.day).plusDays(days);
  const long long end = midnight.secondsSinceEpoch() + 23 * 3600 + 59 * 60 + 59;
  return std::max(0LL, end - now.secondsSinceEpoch());
}

std::string MainScreen::FormatCountdown(long long seconds) {
  seconds = std::max(0LL, seconds);
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void MainScreen::CheckLastWeekSpinTicket() {
  // Both weekdays must be set first, because EventId and IsInRewardPeriod read them.
  rewardStartDay = ConvertVietnameseToDayOfWeek(rewardStartDayStr);
  rewardEndDay = ConvertVietnameseToDayOfWeek(rewardEndDayStr);
  const engine::LocalDateTime now = engine::wallClock().now();
  const std::string id = EventId(now);
  isInMondayToWednesday = IsInRewardPeriod();
  // Stored so that the ticket wheel can still tell whether the event runs when no hub is alive.
  GameData::inEventSpin.Set(isInMondayToWednesday ? 1 : 0);

  UserData& user = App::UserData();
  auto zeroTickets = [&user] {
    user.Ticket().SetAndSave(0);
    user.CurrenTicket().SetAndSave(0);
  };
  prefs::Store& store = prefs::store();
  // Inside the window an unchanged id means the reset was already done, so gifts and tickets are
  // left as they are.
  if (isInMondayToWednesday && id != store.getString(main_screen_tuning::kLastSpinEventKey)) {
    // A new window: its wheel starts with every gift open and no tickets, stored in one write.
    prefs::Store::Batch batch(store);
    for (int cell = 0; cell < kEventCells; ++cell) user.SetAndSaveSpinItemBuyStatus(std::to_string(cell), false);
    zeroTickets();
    // The id goes into the same batch as the reset. If the commit fails, the old id remains and
    // the next start tries the reset again.
    store.setString(main_screen_tuning::kLastSpinEventKey, id);
    if (!batch.commit()) {
      // The store has put its entries back; the members follow it.
      user.Ticket().Revert();
      user.CurrenTicket().Revert();
      engine::log::error("Ticket event: the new window cannot be stored; it starts again next time");
    }
  } else if (!isInMondayToWednesday) {
    zeroTickets();
  }
}

void MainScreen::RefreshCountdown() {
  isInMondayToWednesday = IsInRewardPeriod();
  if (!isInMondayToWednesday) return;
  // Worked out from the clock on each update instead of counted down, so a pause or a slow frame
  // cannot make it drift.
  countdown = SecondsToWindowEnd(engine::wallClock().now());
  if (ui::Text* t = _TimeSpinTicketText.get()) {
    t->gameObject().setActive(true);
    t->text = FormatCountdown(countdown);
  }
}

void MainScreen::update() { RefreshCountdown(); }

void MainScreen::DailyCheck() {
  const int today = engine::wallClock().now().dayOfYear;
  prefs::Store& store = prefs::store();
  const int last = store.getInt(main_screen_tuning::kLastLoginDayKey, 0);
  // With day 120 stored, day 121 differs by 1 and opens nothing, while day 122 differs by 2 and
  // opens the panel.
  if (today != last && std::abs(today - last) >= 2)
    if (engine::GameObject* panel = _panelDailyReward.get()) panel->setActive(true);
  // Written after the comparison, which would otherwise always find a difference of 0.
  store.setInt(main_screen_tuning::kLastLoginDayKey, today);
}
