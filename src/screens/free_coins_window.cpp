/*
 * Opens and closes a pop-up that trades a rewarded advert for coins. Show scales the window up and
 * sets the offer; a finished advert leads through AdvertWatched to the Pay routine, which pays,
 * empties the offer, hides the window and runs the stored action. IsVisible guards both ends: Show
 * ignores an open window and Hide a closed one. Button, advert and tween callbacks can fire late,
 * so those set up here go through handles.
 */
#include "screens/free_coins_window.h"

#include <nlohmann/json.hpp>

#include "core/app.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "frontend/dynamic_text.h"
#include "frontend/popup_window.h"
#include "engine/template_refs.h"
#include "frontend/window_wallet.h"
#include "services/ads_bridge.h"
#include "tween/transform_tweens.h"
#include "tween/tween.h"
#include "ui/button.h"
#include "ui/image.h"

namespace {

constexpr const char* kOwner = "Free-coins";

}  // namespace

void FreeCoinsWindow::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::read(f, "showTime", _showTime);
  engine::read(f, "hideTime", _hideTime);
  popup_window::ReadEase(f, "showType", _showType, kOwner);
  popup_window::ReadEase(f, "hideType", _hideType, kOwner);
  auto path = [&](const char* key) { return engine::get<std::string>(f, key, ""); };
  std::string watch = path("watchButton"), cancel = path("cancelButton"), coins = path("coinsText"), black = path("black");
  // The paths are copied into the deferred step because they are locals, while ctx is held by
  // reference and must live until that step has run.
  ctx.later([=, this, &ctx] {
    const engine::refs::Resolver resolveInto(ctx, kOwner);
    resolveInto(watch, _watchButton);
    resolveInto(cancel, _cancelButton);
    resolveInto(coins, _coinsText);
    resolveInto(black, _black);
  });
}

void FreeCoinsWindow::awake() {
  // Taken before any fade changes the overlay; Show and Hide both pass it on as the reference
  // colour.
  if (ui::Image* black = _black.get()) _blackColor = black->color;
  engine::Handle<FreeCoinsWindow> self(this);
  if (ui::Button* b = _watchButton.get())
    b->onClick.add([self] {
      if (self) self->Watch();
    });
  if (ui::Button* b = _cancelButton.get())
    b->onClick.add([self] {
      if (self) self->Hide();
    });
}

void FreeCoinsWindow::onDestroy() {
  for (ui::Button* b : {_watchButton.get(), _cancelButton.get()})
    if (b) b->onClick.clear();
}

int FreeCoinsWindow::OfferedCoins(int goalIndex) {
  using namespace free_coins_tuning;
  // Goal index 7 gives 250 + 10 x 7 = 320.
  return window_wallet::SaturatingAdd(kBaseCoins, window_wallet::SaturatingMul(kCoinsPerGoal, goalIndex));
}

void FreeCoinsWindow::Show(std::function<void()> onSuccess) {
  // Returning here also keeps the first caller's action; a second one is not stored.
  if (IsVisible) return;
  _onSuccesAction = std::move(onSuccess);
  IsVisible = true;
  gameObject().setActive(true);
  engine::Transform& t = transform();
  t.setLocalScale({0, 0, 1});
  tween::scaleLocal(t, {1, 1, 1}, _showTime).setEase(_showType).setUpdate(tween::UpdateKind::RealTime);
  popup_window::ShowOverlay(_black.get(), _blackColor, _showTime);
  if (DynamicText* coins = _coinsText.get()) coins->Clear(OfferedCoins(App::UserData().GoalIndex().Value()));
}

void FreeCoinsWindow::Hide() {
  // A running tween blocks closing, so a cancel click during the 0.25 s opening has no effect.
  if (!IsVisible || tween::isTweening(&transform())) return;
  // Drops when the closing starts, not when it ends.
  IsVisible = false;
  tween::scaleLocal(transform(), {0, 0, 1}, _hideTime)
      .setEase(_hideType)
      .setUpdate(tween::UpdateKind::RealTime)
      .onComplete(popup_window::DeactivateWhenClosed(*this, _black));
  popup_window::HideOverlay(_black.get(), _blackColor, _hideTime);
}

void FreeCoinsWindow::Watch() {
  AdsBridge* ads = AdsBridge::instance.get();
  if (!ads) return;
  engine::Handle<FreeCoinsWindow> self(this);
  ads->ShowRewarAds([self] {
    if (!self) return;
    self->AdvertWatched();
  });
}

void FreeCoinsWindow::AdvertWatched() {
  startRoutine(Pay());
  window_wallet::LogEvent("watch_video_getcoin_reward");
}

engine::Routine FreeCoinsWindow::Pay() {
  using namespace free_coins_tuning;
  // Disabled before the first wait, so the offer can be neither cancelled nor watched again while
  // the payment is pending.
  for (ui::Button* b : {_watchButton.get(), _cancelButton.get()})
    if (b) b->setInteractable(false);
  co_await engine::wait::Seconds{kPayDelay};
  DynamicText* coins = _coinsText.get();
  // Pays the amount held by the coin text, and works it out from the goal index only when that
  // text is gone.
  int offered = coins ? coins->Value() : OfferedCoins(App::UserData().GoalIndex().Value());
  window_wallet::AddCoins(offered);
  if ((coins = _coinsText.get())) coins->SetValue(0);
  co_await engine::wait::Seconds{kCloseDelay};
  Hide();
  // Runs as soon as the closing has been started, while the window may still be shrinking.
  if (_onSuccesAction) _onSuccesAction();
}
