#pragma once
// The trial offers of the game scene. Every NumberShowReward dismounts the scene opens the offer
// panel with a new draw (reward_offer.h): a vehicle or doll to try, a coin multiplier or bonus,
// a bone-break multiplier or all props, for a rewarded advert. At every other scene start the
// running trial is applied (its item unlocked, its label shown, its event sent) or, once its
// dismounts are used up, taken back. Nothing happens in Editor mode.
//
// The offer lives in plain stored preferences (the properties below; the results screen, the
// hit scoring and the run read the same keys). Items the trial itself unlocked are listed in
// "TrialUnlocked" and only those are locked again, once; the list is settled before every new
// draw. The panel covers the whole screen, so no run starts past an unanswered offer. A
// refused or failed advert cancels the offer and closes the panel; a completed one applies it
// and sends "reward_screen"; with no advert ready nothing changes.
//
// Made from "UI/RewardScreen". Template fields (paths below its root): "panelReward",
// "noThanksButton", "getReward", "labelReward", "labelRewardQuestion", "labelText", "iconReward",
// "tutPointer" (list of three), "breakBone", "coinImage", "propsImage" (the pictures of those offers).
#include <random>
#include <string>
#include <vector>

#include "core/game_data_pref.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "meta/reward_offer.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace reward_screen_tuning {
constexpr float kPointerSeconds = 3.0f;  // game time
constexpr float kDollIconScale = 0.33f;
constexpr const char* kVehicleIcons = "Icons/VehicleIconsRuvo/";
constexpr const char* kDollIcons = "Icons/dolliconsRuvo/";
}  // namespace reward_screen_tuning

class RewardScreen : public engine::Component {
 public:
  static inline engine::Handle<RewardScreen> instance;

  static constexpr GameDataPref<int> CurrentRewardKey{"CurrentReward", 0};
  static constexpr GameDataPref<int> CountPlayReward{"CountPlayReward", 0};
  static constexpr GameDataPref<std::string> VehicleNameReward{"VehicleNameReward", ""};
  static constexpr GameDataPref<std::string> DollNameReward{"DollNameReward", ""};
  static constexpr GameDataPref<int> hsCoin{"hsCoin", 2};
  static constexpr GameDataPref<int> plusCoin{"plusCoin", 500};
  static constexpr GameDataPref<int> hsBreakBone{"hsBreakBone", 10};
  static RewardGame CurrentReward() { return static_cast<RewardGame>(CurrentRewardKey.Get()); }
  static void SetCurrentReward(RewardGame r) { CurrentRewardKey.Set(static_cast<int>(r)); }

  engine::Handle<engine::GameObject> panelReward;
  engine::Handle<ui::Button> noThanksButton, getReward;
  engine::Handle<ui::Text> labelReward, labelRewardQuestion, labelText;
  engine::Handle<ui::Image> iconReward;
  engine::Handle<engine::GameObject> breakBone, coinImage;  // drawn icons of the bone and coin offers
  engine::Handle<engine::GameObject> propsImage;            // a few props, for the free-props offer
  std::vector<engine::Handle<engine::GameObject>> tutPointer;
  int numberVehicleUnlock = 0, numberDollUnlock = 0, numberPropUnlock = 0;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  void PropsStatus();
  void ActivePanelReward(bool active);
  void SelectRandomReward();
  void CheckRewardCurrent();
  void ShowPointer();
  void UnlockVehicle();
  void LockVehicle();
  void UnlockDoll();
  void LockDoll();
  void UnlockAllProps();
  void LockProp();

  void NoThanks();
  void WatchAdvert();
  // The advert's outcomes (the advert calls these on a later frame).
  void AdvertCompleted();
  void AdvertFailed();

 private:
  void Unlock(const std::string& name);
  void CancelOffer();
  // Shows one of the three icons: the item's sprite (an empty name hides it), or a drawn one.
  void ShowIcon(const std::string& sprite, float scale, engine::GameObject* drawn = nullptr);
  engine::Routine PointerFor(engine::Handle<engine::GameObject> pointer);
  // Its own draws: an offer must not shift the run's seeded random sequence.
  engine::Random random_{std::random_device{}()};
};
