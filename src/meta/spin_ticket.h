#pragma once
// The weekly ticket wheel: eight gift cells won one per ticket in random order among those not
// won yet in this event, then a final gift (a vehicle, or 20000 coins when it is owned already).
//
// A spin commits everything at once, in one write: the ticket taken, the cell's won flag
// ("<id> Spin"), its prize and, with the eighth, the final gift. The 3 s in-out-quart turn of the
// wheel to b x 360 - x - 45 degrees (past whole turns; the cell stops under the pointer at -45)
// and the 1.5 s flicker only show it. With no ticket a flying text says so, one at a time.
//
// The prize of each cell by id: 0 fire-trail spells +2, 1 5000 coins, 2 and 6 the cell's prop
// (7000 coins when it has none or the prop is owned), 3 thunder spells +2, 4 12000 coins, 5
// black-hole spells +2, 7 10000 coins.
//
// The event window (inside or not, its first and last weekday) comes from the hook the main hub
// installs (EventWindowSource); without it the stored "InEventSpin" says whether the event
// runs and the window reads Monday to Wednesday.
//
// When the wheel stops the won prize flies from its cell (a CoinRewardUI made under "luckySpin"):
// coins to "right", the wallet's counter; a spell, prop or vehicle as its icon to "left".
//
// Template fields: the menu screen's, "wheel", "prizePosition" (eight GiftItem paths),
// "prizeRandom" (the two prop cells), "giftItemFinal", "coinSpin", "currenTicketText",
// "textPanel", "textFly" (template), "spinStart", "spinEnd" (effect objects), "sound",
// "winSound", "coinRewardUI" (flight template), "luckySpin", "left", "right".
#include <functional>
#include <string>
#include <vector>

#include "audio/audio_clip.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "frontend/base_menu_screen.h"
#include "frontend/text_fly.h"

namespace audio {
class AudioSource;
}
namespace ui {
class Button;
class Text;
}  // namespace ui
class CoinRewardUI;
class GiftItem;

namespace spin_ticket_tuning {
constexpr int kCells = 8;
constexpr int kFinalCoins = 20000;
constexpr int kPropCoins = 7000;
constexpr int kSpellStock = 2;
constexpr float kSpinTime = 3.0f;
constexpr float kFlickTime = 1.5f;
constexpr float kFlickStep = 0.1f;
constexpr float kPointerAngle = -45;
constexpr int kMinTurns = 5, kMaxTurns = 7;
constexpr float kCellIcon = 130;   // canvas units a cell's catalogue icon may take at most
constexpr float kFinalIcon = 300;  // the same for the final gift's vehicle
constexpr const char* kTemplate = "UI/SpinTicket";
}  // namespace spin_ticket_tuning

struct EventWindow {
  bool inside = false;
  int startWeekday = 1, endWeekday = 3;  // 0 Sunday .. 6 Saturday
};

class SpinTicket : public BaseMenuScreen, public TextFlyOwner {
 public:
  static inline std::function<EventWindow()> EventWindowSource;

  engine::Handle<engine::GameObject> Wheel;
  std::vector<engine::Handle<GiftItem>> prizePosition, prizeAmount, prizeRandom;
  engine::Handle<GiftItem> giftItemFinal;
  engine::Handle<ui::Button> _coinSpin;
  engine::Handle<ui::Text> currenTicketText, textPanel;
  std::string textFly;
  engine::Handle<engine::GameObject> currentTextFly, spinStart, spinEnd;
  engine::Handle<audio::AudioSource> sound;
  audio::ClipRef winSound;
  std::string coinRewardUI;
  engine::Handle<engine::GameObject> luckySpin, left, right;
  bool spinning = false;
  int coifPrize = 0;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onEnable() override;
  void onDestroy() override;
  void ClearCurrentTextFly() override { currentTextFly.reset(); }

  void StartSpin();
  // Grants cell `id`'s prize (stored; the counter catches up when the wheel stops).
  void TakePrize(int id);
  void CheckItem();
  // A uniform pick among the names whose "<name> Spin" flag is not set; "" when none.
  std::string GetRandomPrize(const std::vector<std::string>& names);
  bool ChekItemSpin() const;
  // The window text for the event window.
  static std::string WindowText(const EventWindow& w);
  // A flight of the prize from `from`: coins toward `right`, else the cell's icon toward `left`.
  // Null without a template.
  CoinRewardUI* FlyPrize(GiftItem& from, bool coins);

 private:
  void GrantFinal();
  // What a spin paid, for the flights once the wheel stops.
  struct Paid {
    bool cellCoins = false, final = false, finalCoins = false;
  };
  engine::Routine ShowWin(engine::Handle<GiftItem> cell, Paid paid);
  engine::Routine Flicker(engine::Handle<GiftItem> cell);
  EventWindow Window() const;
};
