#pragma once
// The free-coins pop-up of the game scene, opened by the scene's free-coins button before a run:
// it offers 250 + 10 x the goal index coins for a rewarded advert. After the advert the coins
// are paid (the offer counts down to 0), the window closes and the caller's success action runs;
// its buttons then stay inert for the rest of the scene.
//
// Made from "UI/FreeCoins" as part of the game scene (the component sits on the panel that
// scales; the dimming overlay is a sibling). Scale and overlay tweens run in real time; the
// payment routine waits in game time.
//
// Template fields (paths below the template's root): "watchButton", "cancelButton", "coinsText",
// "black"; "showTime", "showType", "hideTime", "hideType" (easing names).
//
// Main thread only.
#include <functional>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "tween/ease.h"

namespace ui {
class Button;
class Image;
}  // namespace ui
class DynamicText;

namespace free_coins_tuning {
constexpr int kBaseCoins = 250;
constexpr int kCoinsPerGoal = 10;
constexpr float kPayDelay = 0.5f;   // game seconds from the advert's end to the payment
constexpr float kCloseDelay = 2.0f; // game seconds the emptied offer stays up
constexpr const char* kTemplate = "UI/FreeCoins";
}  // namespace free_coins_tuning

class FreeCoinsWindow : public engine::Component {
 public:
  bool IsVisible = false;
  engine::Color _blackColor{};
  std::function<void()> _onSuccesAction;
  engine::Handle<ui::Button> _watchButton, _cancelButton;
  engine::Handle<DynamicText> _coinsText;
  engine::Handle<ui::Image> _black;
  float _showTime = 0.25f;
  tween::Ease _showType = tween::Ease::BackOut;
  float _hideTime = 0.25f;
  tween::Ease _hideType = tween::Ease::ExpoOut;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onDestroy() override;

  // Opens the offer; nothing while it is visible. `onSuccess` runs after a payment.
  void Show(std::function<void()> onSuccess);
  // Closes it; nothing when hidden or while a tween runs on the window.
  void Hide();

  // A completed rewarded advert: the payment routine starts (the advert's completion calls this).
  void AdvertWatched();

  // The coins offered at a goal index (saturating).
  static int OfferedCoins(int goalIndex);

 private:
  void Watch();
  engine::Routine Pay();
};
