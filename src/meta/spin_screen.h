#pragma once
// The prize wheel: a spin costs 700 coins or one rewarded advert. The prize is drawn first (a
// uniform draw against the sectors' thresholds), and the coins taken and the prize paid are
// stored in one write before the wheel moves, so a quit or a screen left mid-spin loses nothing;
// the wheel then turns 6 or 7 whole turns at 700-1000 degrees per second, slows down in
// proportion to the angle left to the drawn marker's stop point (with a jitter of -5..+4
// degrees) and stops under 2 degrees per second, and the prize panel shows the coins.
//
// The wheel advances once per physics step by the step's time. The sectors come from the data
// file named by "data" (checked on load; bad data draws sector 0 and is logged). The advert
// button is disabled while a spin runs.
//
// Template fields: the menu screen's, "data", "wheel", "prizePosition" (marker paths, one per
// sector), "coinSpin", "videoSpin", "bg", "panelGift", "coinGift", "buttonGetGift", "sound"
// (the looped wheel sound's source), "tickSound", "winSound" (clips).
#include <vector>

#include "audio/audio_clip.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "frontend/base_menu_screen.h"
#include "meta/prize_wheel_data.h"

namespace audio {
class AudioSource;
}
namespace ui {
class Button;
class Text;
}  // namespace ui

namespace spin_tuning {
constexpr int kSpinCost = 700;
constexpr float kMinSpeed = 700, kMaxSpeed = 1000;  // degrees per second of the fast phase
constexpr int kMinTurns = 6, kMaxTurns = 7;
constexpr float kStopSpeed = 2;  // degrees per second under which the wheel stops
constexpr int kMinJitter = -5, kMaxJitter = 4;
constexpr const char* kTemplate = "UI/SpinScreen";
}  // namespace spin_tuning

class SpinScreen : public BaseMenuScreen {
 public:
  engine::Handle<engine::GameObject> Wheel;
  std::vector<engine::Handle<engine::GameObject>> prizePosition;
  PrizeWheelData data;
  bool dataSound = false;
  engine::Vec2 toPointerDirection{0, 1};
  float spinSpeed = 0;
  float baseSpeed = 500;
  int phase = 0;
  bool spinning = false;
  engine::Handle<engine::GameObject> PrizePosition;
  int coifPrize = 0;
  engine::Handle<ui::Button> _coinSpin, _videoSpin, buttonGetGift;
  engine::Handle<engine::GameObject> bg, panelGift;
  engine::Handle<ui::Text> coinGift;
  engine::Handle<audio::AudioSource> sound;
  audio::ClipRef tickSound, winSound;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // One spin; ignored while one runs. `paidWithCoins` takes the 700 coins.
  void StartSpin(bool paidWithCoins);
  // Shows sector `id`'s prize (already stored when the spin started) when above 0.
  void TakePrize(int id);
  void OnTakeGift(int coin);
  // The sector the running or last spin drew.
  int DrawnSector() const { return drawn_; }
  // Degrees the wheel must turn to bring `marker` under the pointer (the stop point, before
  // the jitter): 180 up to 540.
  float AngleToPointer(const engine::GameObject& marker) const;
  // The amount of a sector; 0 outside the data.
  int AmountOf(int sector) const;

 private:
  void CoinSpinPressed();
  void VideoSpinPressed();
  engine::Routine Spin(int sector);
  void EndSpin();
  void ShowWalletTotal();
  int drawn_ = 0;
};
