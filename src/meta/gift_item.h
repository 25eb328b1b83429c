#pragma once
// One gift cell of the ticket wheel: its id (0-7 on the wheel, the final gift's own id), its
// icon, the lock shown once won, the flicker shown while it is being won, the item it unlocks
// (empty for coin and spell cells) and the coin marker shown instead of an owned item.
//
// Template fields: "id", "icon", "lockImage", "flickerImage" (paths to images), "giftName",
// "coinGift" (path).
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"

namespace ui {
class Image;
}

class GiftItem : public engine::Component {
 public:
  int id = 0;
  engine::Handle<ui::Image> icon, lockImage, flickerImage;
  std::string giftName;
  engine::Handle<engine::GameObject> coinGift;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;

  int Id() const { return id; }
  const std::string& GiftName() const { return giftName; }
  // Shows or hides the lock, the flicker, the icon and the coin marker (absent parts are skipped).
  void ShowLock(bool on);
  void ShowFlicker(bool on);
  void ShowAsCoins(bool owned);
};
