#pragma once
// One row of the achievements screen: the row text, the progress (counter over target), the
// coin gift and a claim button. The screen sets it from the stored state (SetArchivement,
// SetArchivementNext); a tap on the button while claimable raises OnClickClaim with the tier
// shown, whose handler lowers the counter and moves the tier on, and only then pays the coins
// (each payment flushes the store), so the claim is gone from the store before the coins land.
//
// Part of "UI/ArchivementScreen". Template fields (paths below the row's own object): "archivement",
// "complete", "coin" (texts), "buttonGet" (button), "claimOff" (the cover over the button when
// nothing can be claimed).
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/signal.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

class ArchievementRow : public engine::Component {
 public:
  bool claim = false;
  int id = 0;
  int coin = 0;
  int coinNext = 0, targetNext = 0;
  int currentComplate = 0;
  engine::Signal<int> OnClickClaim;
  std::string s1, s2;
  engine::Handle<ui::Text> _archivement, _complete, _coin;
  engine::Handle<ui::Button> _buttonGet;
  engine::Handle<engine::GameObject> claimOff;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void onDestroy() override;

  void SetArchivement(int id, const std::string& archive, const std::string& complete, int coin, bool isclaim);
  void SetArchivementNext(int target_next, int coin_next);
  void ClickClaim();

 private:
  void ShowClaimable(bool claimable);
  uint64_t buttonListener_ = 0;
};
