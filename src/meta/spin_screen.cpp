/*
 * Runs a wheel whose result is settled before it moves. Both spin buttons lead to StartSpin, which
 * draws a sector into `drawn_`, stores the resulting balance and starts the Spin routine; Spin
 * turns the wheel in a fast and a slowing phase and hands over to EndSpin, which shows the prize.
 * Nothing is paid after StartSpin, only displayed. `spinning` refuses a second spin and tells
 * onDisable whether the coin counter still lags behind the stored total.
 */
#include "meta/spin_screen.h"

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "audio/audio_source.h"
#include "audio/clip_loader.h"
#include "core/app.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/template_refs.h"
#include "engine/time.h"
#include "frontend/gui_shop.h"
#include "frontend/window_wallet.h"
#include "meta/wallet_commit.h"
#include "services/ads_bridge.h"
#include "ui/button.h"
#include "ui/text.h"

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

}  // namespace

void SpinScreen::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  BaseMenuScreen::load(f, ctx);
  std::string dataName = engine::get<std::string>(f, "data", "Config/PrizeWheel");
  if (auto j = engine().resources().json(dataName)) data = PrizeWheelData::FromJson(*j);
  engine::refs::ResolveObject(f, "wheel", ctx, Wheel);
  engine::refs::ResolveObjects(f, "prizePosition", ctx, prizePosition);
  engine::refs::ResolveComponent(f, "coinSpin", ctx, _coinSpin);
  engine::refs::ResolveComponent(f, "videoSpin", ctx, _videoSpin);
  engine::refs::ResolveComponent(f, "buttonGetGift", ctx, buttonGetGift);
  engine::refs::ResolveObject(f, "bg", ctx, bg);
  engine::refs::ResolveObject(f, "panelGift", ctx, panelGift);
  engine::refs::ResolveComponent(f, "coinGift", ctx, coinGift);
  engine::refs::ResolveComponent(f, "sound", ctx, sound);
  audio::readClip(f, "tickSound", engine().resources(), tickSound);
  audio::readClip(f, "winSound", engine().resources(), winSound);
}

void SpinScreen::awake() {
  // The check needs the marker count, so it runs here, after load has filled prizePosition. An
  // empty text means the data can be used; StartSpin reads the verdict from dataSound.
  std::string problem = data.Check(prizePosition.size());
  dataSound = problem.empty();
  if (!dataSound) engine::log::warn("Prize wheel: the sector data is unusable ({}); every spin draws sector 0", problem);
  engine::Handle<SpinScreen> self(this);
  if (ui::Button* b = _coinSpin.get())
    b->onClick.add([self] {
      if (self) self->CoinSpinPressed();
    });
  if (ui::Button* b = _videoSpin.get())
    b->onClick.add([self] {
      if (self) self->VideoSpinPressed();
    });
  if (ui::Button* b = buttonGetGift.get())
    b->onClick.add([self] {
      if (!self) return;
      if (engine::GameObject* g = self->bg.get()) g->setActive(false);
      if (engine::GameObject* g = self->panelGift.get()) g->setActive(false);
    });
}

void SpinScreen::onEnable() {
  // A spin stopped by leaving the screen does not block the next one.
  spinning = false;
  // A spin cut off by leaving does not reach EndSpin, so the button that StartSpin disabled is
  // freed here.
  if (ui::Button* b = _videoSpin.get()) b->setInteractable(true);
}

void SpinScreen::onDisable() {
  // Cut off mid-spin: the prize is stored already; the counter catches up.
  if (spinning) ShowWalletTotal();
  if (audio::AudioSource* s = sound.get()) s->stop();
}

void SpinScreen::onDestroy() {
  for (ui::Button* b : {_coinSpin.get(), _videoSpin.get(), buttonGetGift.get()})
    if (b) b->onClick.clear();
}

int SpinScreen::AmountOf(int sector) const {
  if (sector < 0 || static_cast<size_t>(sector) >= data.prizeAmount.size()) return 0;
  return data.prizeAmount[static_cast<size_t>(sector)];
}

void SpinScreen::CoinSpinPressed() {
  // The balance is checked here because StartSpin takes the cost without looking: 699 coins lead
  // to the shop, 700 start a spin.
  if (App::UserData().Coins().Value() >= spin_tuning::kSpinCost) {
    StartSpin(true);
  } else if (GuiShop* shop = GuiShop::instance.get()) {
    shop->SetShop(true);
  }
}

void SpinScreen::VideoSpinPressed() {
  AdsBridge* ads = AdsBridge::instance.get();
  if (spinning || !ads) return;
  engine::Handle<SpinScreen> self(this);
  ads->ShowRewarAds([self] {
    // The advert can outlast the visit to this screen. If the screen is gone or hidden when it
    // ends, no spin starts and no event is logged.
    if (!self || !self->gameObject().activeInHierarchy()) return;
    self->StartSpin(false);
    window_wallet::LogEvent("watch_video_spin_reward");
  });
}

void SpinScreen::StartSpin(bool paidWithCoins) {
  using namespace spin_tuning;
  if (spinning) return;
  if (engine::GameObject* g = panelGift.get()) g->setActive(false);
  int a = engine().random().range(0, data.maxSeed);
  drawn_ = dataSound ? data.SectorOf(a) : 0;
  int cost = paidWithCoins ? kSpinCost : 0;
  int coins = App::UserData().Coins().Value();
  // With 1000 coins, a paid spin and a prize of 500, `shown` is 300 and the stored total 800: the
  // counter drops by the cost now and catches up in TakePrize. A negative amount counts as 0, so a
  // sector cannot take coins.
  int shown = window_wallet::SaturatingAdd(coins, -cost);
  wallet_commit::Coins(window_wallet::SaturatingAdd(shown, std::max(AmountOf(drawn_), 0)), shown);
  spinning = true;
  if (ui::Button* b = _videoSpin.get()) b->setInteractable(false);
  startRoutine(Spin(drawn_));
}

// Rotates the marker's offset by the wheel's present rotation, then measures counter-clockwise to
// the pointer. With the pointer up, a marker at the right gives 90, raised to 450; one at the left
// gives 270; one already at the top gives 360. The minimum of half a turn leaves the wheel room to
// slow down.
float SpinScreen::AngleToPointer(const engine::GameObject& marker) const {
  const engine::GameObject* wheel = Wheel.get();
  if (!wheel) return 360;
  engine::Vec3 local = marker.transform().localPosition();
  engine::Vec2 v = wheel->transform().transformDirection({local.x, local.y});
  engine::Vec2 dir = toPointerDirection;
  float lengths = std::sqrt(v.x * v.x + v.y * v.y) * std::sqrt(dir.x * dir.x + dir.y * dir.y);
  float theta = 0;
  // Rounding can push the cosine slightly past 1, where acos returns NaN, hence the clamp. A
  // marker at the wheel's centre has no direction and keeps theta at 0.
  if (lengths > 1e-5f) theta = std::acos(std::clamp((v.x * dir.x + v.y * dir.y) / lengths, -1.0f, 1.0f)) * kDegrees;
  // acos covers only 0 to 180, so the sign of the cross product picks the side.
  if (v.x * dir.y - v.y * dir.x < 0) theta = 360 - theta;
  if (theta < 180) theta += 360;
  return theta;
}

engine::Routine SpinScreen::Spin(int sector) {
  using namespace spin_tuning;
  if (audio::AudioSource* s = sound.get(); s && App::UserData().Sound().Value()) s->play();
  if (sector >= 0 && static_cast<size_t>(sector) < prizePosition.size()) PrizePosition = prizePosition[static_cast<size_t>(sector)];
  engine::Random& random = engine().random();
  spinSpeed = baseSpeed = random.range(kMinSpeed, kMaxSpeed);
  float remaining = static_cast<float>(random.range(kMinTurns, kMaxTurns + 1) * 360);
  float span = 2;
  phase = 0;
  // Eight markers make sectors of 45 degrees. Going from 40 to 50 degrees travelled raises the
  // whole-sector count from 0 to 1 and ticks once.
  const float sectorWidth = prizePosition.empty() ? 360 : 360.0f / static_cast<float>(prizePosition.size());
  float travelled = 0;
  while (phase <= 1 && spinning) {
    float step = spinSpeed * engine::Time::kFixedStep;
    if (engine::GameObject* wheel = Wheel.get()) {
      engine::Transform& t = wheel->transform();
      t.setLocalAngle(t.localAngle() + step);
    }
    remaining -= step;
    // A tick each time a sector edge passes the pointer.
    if (std::floor((travelled + step) / sectorWidth) > std::floor(travelled / sectorWidth) && tickSound && App::UserData().Sound().Value())
      if (audio::AudioSource* s = sound.get()) s->playOneShot(tickSound, 0.6f);
    travelled += step;
    if (phase == 1) {
      // Speed falls in step with the angle left: from 900 degrees per second over a span of 360,
      // it is 450 with 180 left, and drops under kStopSpeed with less than 0.8 left. The speed
      // limit is needed because the angle shrinks ever more slowly toward 0.
      spinSpeed = remaining * baseSpeed / span;
      if (remaining <= 0 || spinSpeed < kStopSpeed) phase = 2;
    } else if (remaining <= 0) {
      phase = 1;
      // Measured from where the fast phase really ended, so the overshoot of its last step does
      // not shift the stop. Without a marker the wheel makes one more turn.
      float theta = 360;
      if (engine::GameObject* marker = PrizePosition.get()) theta = AngleToPointer(*marker);
      theta += static_cast<float>(random.range(kMinJitter, kMaxJitter + 1));
      remaining = span = theta;
    }
    co_await engine::wait::FixedStep{};
  }
  EndSpin();
}

void SpinScreen::EndSpin() {
  TakePrize(drawn_);
  spinning = false;
  if (ui::Button* b = _videoSpin.get()) b->setInteractable(true);
  if (audio::AudioSource* s = sound.get()) s->stop();
}

// The counter is refreshed for any sector, but the panel opens only for an amount above 0.
void SpinScreen::TakePrize(int id) {
  int amount = AmountOf(id);
  ShowWalletTotal();
  if (amount <= 0) return;
  coifPrize = amount;
  OnTakeGift(amount);
}

void SpinScreen::OnTakeGift(int coin) {
  if (engine::GameObject* g = bg.get()) g->setActive(true);
  if (engine::GameObject* g = panelGift.get()) g->setActive(true);
  if (ui::Text* t = coinGift.get()) t->text = std::to_string(coin);
  if (winSound && App::UserData().Sound().Value())
    if (audio::AudioSource* s = sound.get()) s->playOneShot(winSound);
}

void SpinScreen::ShowWalletTotal() { wallet_commit::ShowStoredCoins(); }
