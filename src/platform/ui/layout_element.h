#pragma once
// Per-child settings for layout groups: leave the child out, or give it a preferred size other
// than its own rectangle's. Template fields: "ignoreLayout", "preferredWidth",
// "preferredHeight" (negative: the rectangle's own).
#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/math.h"
#include "ui/clone.h"

namespace ui {

class RectTransform;

class LayoutElement : public engine::Component, public Savable {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1;
  float preferredHeight = -1;
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  const char* typeName() const override { return "LayoutElement"; }
  void save(nlohmann::json& fields, const SaveContext& ctx) const override;
};

// The size a layout group gives a child: its LayoutElement's preferred size where set, else its
// rectangle's own size.
engine::Vec2 preferredSizeOf(RectTransform& child);
// Whether a layout group places this child (active, with a rectangle, not ignored).
bool takesPartInLayout(const engine::GameObject& child);

}  // namespace ui
