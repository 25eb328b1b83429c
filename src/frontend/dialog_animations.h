#pragma once
// Replays a popup's entrance every time it is shown: each of its scale, alpha and position
// tweeners that is present is reset to its beginning and played forward when the object is
// enabled. Template fields: "scale", "alpha", "position" (paths to objects with the tweener;
// default: the tweener on the same object).
#include "engine/component.h"
#include "engine/handle.h"

namespace ui {
class ScaleTweener;
class AlphaTweener;
class PositionTweener;
}  // namespace ui

class DialogAnimations : public engine::Component {
 public:
  engine::Handle<ui::ScaleTweener> tscl;
  engine::Handle<ui::AlphaTweener> tapl;
  engine::Handle<ui::PositionTweener> tpos;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onEnable() override;
};
