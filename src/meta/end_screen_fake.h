#pragma once
// The result table of the simulated match, in the game scene: shown by the run controller once
// both dolls have rested (the match's end). Each time it is enabled it fills both columns, six
// values per player read from the game scene, marks the winner (a tie goes to the opponent) and
// asks for an interstitial advert. Home leads to the menu.
//
// Template fields (paths below the panel): "nameP1", "nameP2", "totalScoreP1", "totalScoreP2",
// "damageScoreP1", "damageScoreP2", "airTimeScoreP1", "airTimeScoreP2", "flipScoreP1",
// "flipScoreP2", "boneBreakingP1", "boneBreakingP2", "vehicleBreakingP1", "vehicleBreakingP2"
// (Texts), "winlabelP1", "winlabelP2" (objects), "homeButton" (MyButton).
#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace ui {
class Text;
}
class MyButton;

class EndScreenFake : public engine::Component {
 public:
  engine::Handle<ui::Text> nameP1, nameP2, totalScoreP1, totalScoreP2, damageScoreP1, damageScoreP2, airTimeScoreP1,
      airTimeScoreP2, flipScoreP1, flipScoreP2, boneBreakingP1, boneBreakingP2, vehicleBreakingP1, vehicleBreakingP2;
  engine::Handle<engine::GameObject> winlabelP1, winlabelP2;
  engine::Handle<MyButton> _homeButton;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void onEnable() override;
  void onDestroy() override;

  void EndGame();
  // A value as the table writes it (the general float format of the counters).
  static std::string Format(float value);
};
