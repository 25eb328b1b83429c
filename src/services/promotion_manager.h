#pragma once
// Cross promotion: the links and button layout written by the remote-configuration copy.
#include <string>

#include "engine/component.h"

class PromotionManager : public engine::Component {
 public:
  std::string CrossPromotionUrl;  // kept in memory only
  std::string ImageUrl;
  float buttonSize = 0;  // pixels, a square
  bool cornerBottomLeft = true;
};
