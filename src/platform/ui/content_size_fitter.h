#pragma once
// Sizes its object to what its layout group needs (the content of a scroll list grows with its
// cells). Template fields: "horizontalFit", "verticalFit": "preferred" or "none".
#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "ui/clone.h"
#include "ui/layout_controller.h"

namespace ui {

class ContentSizeFitter : public engine::Component, public LayoutController, public Savable {
 public:
  bool fitWidth = false;
  bool fitHeight = false;
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void fitSelf(RectTransform& self) override;
  const char* typeName() const override { return "ContentSizeFitter"; }
  void save(nlohmann::json& fields, const SaveContext& ctx) const override;
};

}  // namespace ui
