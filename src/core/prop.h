#pragma once
// The root component of every prop template. A prop with ground pieces (objects carrying a
// ground) matches the level: when it is created, every sprite below it takes the level's ground
// colour (App::GroundColorFor the scene's level look), brightened (each channel, alpha included, x kGroundTintFactor). Other props keep their
// own colours.
#include "core/base_shop_element.h"

namespace prop_tuning {
// Ground pieces of props stand in front of the level's ground; a brighter tint sets them apart.
constexpr float kGroundTintFactor = 1.25f;
}  // namespace prop_tuning

class Prop : public BaseShopElement {
 public:
  void awake() override;
};
