#pragma once
// A grid of equal cells filled row by row from the top-left: every active child gets cellSize.
// The column count is fixed (constraint "columns"), or as many as fit the group's width
// ("flexible"). Template fields: "cellSize", "spacing" ([x, y]), "padding", "childAlignment",
// "constraint" ("flexible", "columns", "rows"), "constraintCount".
#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "ui/layout_group.h"

namespace ui {

enum class GridConstraint { Flexible, FixedColumns, FixedRows };

class GridLayoutGroup : public engine::Component, public LayoutController, public Savable {
 public:
  engine::Vec2 cellSize{100, 100};
  engine::Vec2 spacing{};
  Padding padding;
  engine::Vec2 childAlignment{0, 1};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void arrangeChildren(RectTransform& self) override;
  const char* typeName() const override { return "GridLayoutGroup"; }
  void save(nlohmann::json& fields, const SaveContext& ctx) const override;
  engine::Vec2 preferredSize(RectTransform& self) const;
  // Columns and rows for n children in a group of this width.
  std::pair<int, int> gridShape(int n, float width) const;
};

}  // namespace ui
