#pragma once
// The online-time bonus popup the hub opens when its countdown is ready: each opening offers a
// random 5000 to 7999 coins; Get pays them, x4 pays four times as much after a rewarded advert
// (a failed or closed-early advert leaves the popup open); both restart the countdown and close
// the popup and the dimmed background. Exit closes without claiming, so the bonus stays ready.
//
// Template fields: "coinGet" (DynamicText or Text path), "getCoinButton", "x4Button",
// "exitButton" (paths), "timerScreen" (path, when the layout holds the timer).
#include "engine/component.h"
#include "engine/handle.h"

namespace ui {
class Button;
class Text;
}  // namespace ui
class TimerScreen;

namespace bonus_online_tuning {
constexpr int kMinCoins = 5000;
constexpr int kMaxCoins = 7999;
constexpr int kAdvertFactor = 4;
constexpr const char* kTemplate = "UI/BonusOnline";
}  // namespace bonus_online_tuning

class BonusOnlineScreen : public engine::Component {
 public:
  engine::Handle<ui::Text> _coinGet;
  engine::Handle<ui::Button> _getCoinButton, _x4Button, _exitButton;
  engine::Handle<TimerScreen> _timerScreen;
  int coinGet = 0;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onEnable() override;
  void onDestroy() override;

  void ClaimX4();
  void Close();

 private:
  void Claim(int coins);
};
