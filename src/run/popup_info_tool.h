#pragma once
// The spell popup of the game scene: before the run a spell button opens it on that spell. It
// describes the spell and sells one more for coins (too few opens the coin shop instead) or for
// a rewarded advert; it stays open for more purchases until its close button.
// Template fields: "txtContent", "txtGold" (paths to texts), "buyButton", "adsButton",
// "closeButton" (paths to buttons), all below the popup.
#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace ui {
class Text;
}

class PopupInfoTool : public engine::Component {
 public:
  struct Row {
    const char* description;
    int price;
    const char* rewardEvent;
  };
  // Rows by spell id: 0 thunder, 1 fire, 2 black hole.
  static const Row kRows[3];

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;

  void Set(int id);
  void BuyItem();
  void WatchAds();
  void Close();

  engine::Handle<ui::Text> txtContent;
  engine::Handle<ui::Text> txtGold;
  int price = 0;
  int idTol = 0;

 private:
  std::string _buyPath, _adsPath, _closePath;
};
