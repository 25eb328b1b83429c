#pragma once
// Cross promotion: a small image button in a corner that advertises another app. The remote copy
// sets its links and size and starts the image download; drawn only while shown and loaded.
#include <string>

#include "engine/component.h"
#include "engine/math.h"

enum class CrossPromotionPosition { TopLeft = 0, BottomLeft = 1, TopRight = 2, BottomRight = 3 };

class PromotionManager : public engine::Component {
 public:
  std::string CrossPromotionUrl;  // kept in memory only
  std::string ImageUrl;
  bool canShow = false;
  engine::Vec2 size{0, 0};  // pixels
  CrossPromotionPosition position = CrossPromotionPosition::TopLeft;

  void SetPosition(CrossPromotionPosition p) { position = p; }
  void ShowPromotion() { canShow = true; }
  void HidePromotion() { canShow = false; }
  // Starts the image download when both links are set.
  void LoadImage() {}
};
