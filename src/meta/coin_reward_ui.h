#pragma once
// The interface variant of the reward flight (reward_flight.h): coin pieces or one icon flying
// to a counter of the interface. The caller sets the icon's sprite before CountIcon.
//
// Template fields (paths below the flight's root): "coins", "tool" (lists), "icon" (an Image).
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/transform.h"
#include "tween/tween.h"

namespace ui {
class Image;
}

class CoinRewardUI : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> coins;
  std::vector<engine::Handle<engine::GameObject>> tool;  // kept with the template; no flight uses it
  engine::Handle<ui::Image> icon;
  ui::Image* Icon() const { return icon.get(); }

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;

  void CountCoins(engine::Transform& target);
  void CountIcon(engine::Transform& target);
  static tween::Tween DOMoveInTargetLocalSpace(engine::Transform& object, engine::Transform& target,
                                               engine::Vec3 endOffset, float duration);
};
