#pragma once
// The strip of level tiles and the full-level gift pop-up.
#include "engine/component.h"
#include "frontend/i_click_performable.h"

class LevelSelectPanel : public engine::Component, public IClickPerformable {
 public:
  void PerformElementClick(ScrollElement&) override {}
  // Called by the hub when it opens the level list; the tiles refresh elsewhere.
  void CheckScollElement() {}
};
