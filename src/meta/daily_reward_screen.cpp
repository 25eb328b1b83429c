/*
 * Draws the daily-reward cells from the manager's state and pays out rewards. A claim goes through
 * the manager first, then GiveReward, then a full redraw. The advert button takes a separate path:
 * it pays through the same GiveReward but is guarded by a per-day status in the user data, and it
 * leaves the manager's claim flags alone. Without a live manager the cells are not redrawn and
 * claims do nothing.
 */
#include "meta/daily_reward_screen.h"

#include <nlohmann/json.hpp>

#include "audio/audio_source.h"
#include "audio/clip_loader.h"
#include "core/app.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/template_refs.h"
#include "frontend/off_bg_game.h"
#include "frontend/window_wallet.h"
#include "meta/daily_reward_manager.h"
#include "services/ads_bridge.h"
#include "ui/button.h"
#include "ui/slider.h"

namespace {

// Lists may be shorter than five or hold empty handles; such cells are skipped, so a template can
// leave parts out.
void show(const std::vector<engine::Handle<engine::GameObject>>& list, size_t i, bool on) {
  if (i < list.size())
    if (engine::GameObject* g = list[i].get()) g->setActive(on);
}

}  // namespace

void DailyRewardScreen::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::refs::ResolveComponents(f, "buttonClaims", ctx, buttonClaims);
  engine::refs::ResolveObjects(f, "claimed", ctx, claimed);
  engine::refs::ResolveObjects(f, "redDot", ctx, redDot);
  engine::refs::ResolveObjects(f, "greenDot", ctx, greenDot);
  engine::refs::ResolveObjects(f, "iconLock", ctx, iconLock);
  engine::refs::ResolveComponent(f, "sliderProgress", ctx, sliderProgress);
  engine::refs::ResolveComponent(f, "backButton", ctx, backButton);
  engine::refs::ResolveComponent(f, "watchADSButton", ctx, watchADSButton);
  audio::readClip(f, "claimSound", engine().resources(), claimSound);
}

// Days 2 and 5 are left out: they mark an item as owned, and a second grant would add nothing.
bool DailyRewardScreen::Doublable(int day) { return day == 1 || day == 3 || day == 4; }

void DailyRewardScreen::start() {
  // This full bar lasts only when no manager is live; otherwise UpdateAllRewardUI overwrites it
  // two lines on.
  if (ui::Slider* s = sliderProgress.get()) s->setValue(1, false);
  // Must be set before UpdateAllRewardUI, which reads the manager through this handle.
  rewardManager = DailyRewardManager::Instance;
  UpdateAllRewardUI();
  // The listeners keep a handle instead of a bare pointer and test it, so a click or advert that
  // arrives after the panel is gone does nothing.
  engine::Handle<DailyRewardScreen> self(this);
  for (size_t i = 0; i < buttonClaims.size(); ++i)
    if (ui::Button* b = buttonClaims[i].get())
      b->onClick.add([self, i] {
        if (self) self->OnClickClaimButton(static_cast<int>(i));
      });
  if (ui::Button* b = backButton.get())
    b->onClick.add([self] {
      if (!self) return;
      self->gameObject().setActive(false);
      if (OffBgGame* bg = OffBgGame::instance.get()) bg->SetOffBackground();
    });
  if (ui::Button* b = watchADSButton.get())
    b->onClick.add([self] {
      if (self) self->WatchADSToClaimX2();
    });
  DailyRewardManager* m = rewardManager.get();
  int next = m ? m->NextDay() : 0;
  // With no manager or no unclaimed day, dayReward becomes -1. Doublable(-1) is false, so the
  // status lookup below is never made for an invalid day.
  dayReward = next > 0 ? next : -1;
  bool offer = Doublable(dayReward) && !App::UserData().GetDailyRewardStatus(dayReward);
  if (ui::Button* b = watchADSButton.get()) b->gameObject().setActive(offer);
}

void DailyRewardScreen::onDestroy() {
  for (auto& h : buttonClaims)
    if (ui::Button* b = h.get()) b->onClick.clear();
  for (ui::Button* b : {backButton.get(), watchADSButton.get()})
    if (b) b->onClick.clear();
}

void DailyRewardScreen::OnClickClaimButton(int index) {
  DailyRewardManager* m = rewardManager.get();
  // The manager records the claim before anything is paid, so a refused claim returns without a
  // reward, redraw or sound. Cells count from 0 and days from 1: index 2 claims day 3.
  if (!m || !m->ClaimReward(index + 1)) return;
  GiveReward(index + 1);
  UpdateAllRewardUI();
  if (claimSound && App::UserData().Sound().Value())
    if (auto* source = gameObject().getComponent<audio::AudioSource>()) source->playOneShot(claimSound);
}

void DailyRewardScreen::GiveReward(int day) {
  using namespace daily_reward_tuning;
  DailyRewardManager* m = rewardManager.get();
  switch (day) {
    case 1: window_wallet::AddCoins(kDay1Coins); break;
    case 2:
      // The item's name lives in the manager, so without one this day pays nothing.
      if (m) App::UserData().SetAndSaveItemBuyStatus(m->DollRewardName, true);
      break;
    case 3: UnlockRandomLevels(); break;
    case 4: window_wallet::AddCoins(kDay4Coins); break;
    case 5:
      if (m) App::UserData().SetAndSaveItemBuyStatus(m->VehicleRewardName, true);
      break;
    default: break;
  }
}

// Draws without repeats by removing each pick from the list of levels not yet owned. With one such
// level left only that one is unlocked, and with none the loop does not run.
void DailyRewardScreen::UnlockRandomLevels() {
  std::vector<std::string> locked;
  for (const std::string& name : App::LevelNames())
    if (!App::UserData().GetItemBuyStatus(name)) locked.push_back(name);
  for (int n = 0; n < daily_reward_tuning::kDay3Levels && !locked.empty(); ++n) {
    // The result is used as an index, so the upper bound has to be exclusive: three locked levels
    // give 0 to 2, then 0 to 1 after the erase.
    size_t pick = static_cast<size_t>(engine().random().range(0, static_cast<int>(locked.size())));
    App::UserData().SetAndSaveItemBuyStatus(locked[pick], true);
    locked.erase(locked.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

void DailyRewardScreen::WatchADSToClaimX2() {
  if (!Doublable(dayReward) || App::UserData().GetDailyRewardStatus(dayReward)) return;
  AdsBridge* ads = AdsBridge::instance.get();
  if (!ads) return;
  engine::Handle<DailyRewardScreen> self(this);
  // The day is copied so that the callback checks, pays and marks the same day, whatever dayReward
  // holds by then.
  int day = dayReward;
  ads->ShowRewarAds([self, day] {
    // The flag is checked again: two adverts started before either closed pay once.
    if (!self || App::UserData().GetDailyRewardStatus(day)) return;
    self->GiveReward(day);
    // Set directly after the payment; this is what makes a second pending callback return at its
    // check.
    App::UserData().SetAndSaveDailyRewardStatus(day, true);
    self->UpdateAllRewardUI();
    if (ui::Button* b = self->watchADSButton.get()) b->gameObject().setActive(false);
    window_wallet::LogEvent("reward_daily");
  });
}

void DailyRewardScreen::UpdateAllRewardUI() {
  DailyRewardManager* m = rewardManager.get();
  if (!m) return;
  int next = m->NextDay();
  bool canClaim = m->CanClaimToday();
  for (int d = 1; d <= DailyRewardManager::totalDays; ++d) {
    size_t i = static_cast<size_t>(d - 1);
    bool isClaimed = m->IsDayClaimed(d);
    // With days 1 and 2 claimed and a claim open, day 3 gets the button and both dots, and days 4
    // and 5 the lock. Once today's claim is used, day 3 shows the lock as well.
    bool claimable = !isClaimed && d == next && canClaim;
    show(claimed, i, isClaimed);
    show(redDot, i, claimable);
    show(greenDot, i, isClaimed || claimable);
    show(iconLock, i, !isClaimed && !claimable);
    if (i < buttonClaims.size())
      if (ui::Button* b = buttonClaims[i].get()) b->gameObject().setActive(claimable);
  }
  // A quarter per claimed day, set afresh (stepping it up and down drifted).
  if (ui::Slider* s = sliderProgress.get()) s->setValue(daily_reward_tuning::kSliderStep * m->ClaimedDays(), false);
}
