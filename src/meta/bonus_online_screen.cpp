/*
 * Offers a random coin amount on each enabling and pays it once or multiplied after an advert.
 * Both paths end in Claim, which pays, starts the next countdown and closes the popup, whereas
 * Exit goes straight to Close and leaves the timer alone.
 */
#include "meta/bonus_online_screen.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/template_refs.h"
#include "frontend/off_bg_game.h"
#include "frontend/window_wallet.h"
#include "meta/timer_screen.h"
#include "services/ads_bridge.h"
#include "ui/button.h"
#include "ui/text.h"

void BonusOnlineScreen::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::refs::ResolveComponent(f, "coinGet", ctx, _coinGet);
  engine::refs::ResolveComponent(f, "getCoinButton", ctx, _getCoinButton);
  engine::refs::ResolveComponent(f, "x4Button", ctx, _x4Button);
  engine::refs::ResolveComponent(f, "exitButton", ctx, _exitButton);
  engine::refs::ResolveComponent(f, "timerScreen", ctx, _timerScreen);
}

void BonusOnlineScreen::awake() {
  engine::Handle<BonusOnlineScreen> self(this);
  if (ui::Button* b = _getCoinButton.get())
    b->onClick.add([self] {
      if (self) self->Claim(self->coinGet);
    });
  if (ui::Button* b = _x4Button.get())
    b->onClick.add([self] {
      if (self) self->ClaimX4();
    });
  if (ui::Button* b = _exitButton.get())
    b->onClick.add([self] {
      if (self) self->Close();
    });
}

void BonusOnlineScreen::onEnable() {
  using namespace bonus_online_tuning;
  // The upper bound is exclusive, so the added 1 lets kMaxCoins itself be drawn.
  coinGet = engine().random().range(kMinCoins, kMaxCoins + 1);
  if (ui::Text* t = _coinGet.get()) t->text = std::to_string(coinGet);
}

// Empties the buttons' whole listener lists, so listeners added by other code would go too.
void BonusOnlineScreen::onDestroy() {
  for (ui::Button* b : {_getCoinButton.get(), _x4Button.get(), _exitButton.get()})
    if (b) b->onClick.clear();
}

// Without an ads bridge the tap does nothing and the popup stays open for the plain claim.
void BonusOnlineScreen::ClaimX4() {
  AdsBridge* ads = AdsBridge::instance.get();
  if (!ads) return;
  engine::Handle<BonusOnlineScreen> self(this);
  ads->ShowRewarAds([self] {
    // The advert can finish after the popup is destroyed; then nothing is paid.
    if (!self) return;
    // An offer of 6000 pays 24000; the multiplication saturates instead of overflowing.
    self->Claim(window_wallet::SaturatingMul(bonus_online_tuning::kAdvertFactor, self->coinGet));
    window_wallet::LogEvent("reward_x4_coin");
  });
}

void BonusOnlineScreen::Claim(int coins) {
  window_wallet::AddCoins(coins);
  if (TimerScreen* timer = _timerScreen.get()) timer->CreateNewReward();
  Close();
}

void BonusOnlineScreen::Close() {
  if (OffBgGame* bg = OffBgGame::instance.get()) bg->SetOffBackground();
  gameObject().setActive(false);
}
