#pragma once
// Rows and columns: a vertical group stacks its active children top to bottom, a horizontal one
// left to right, with padding and spacing, each child at its preferred size (or stretched across
// the group when controlChildSize is set for the other axis). Children are pinned at the group's
// top-left; the block as a whole is aligned by childAlignment when it is smaller than the group.
//
// Template fields: "padding" ([left, right, top, bottom]), "spacing", "childAlignment" (an
// anchor preset name: "top-left", "center", ...), "controlChildWidth", "controlChildHeight".
#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/math.h"
#include "ui/clone.h"
#include "ui/layout_controller.h"

namespace ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Reads and writes "padding" and "childAlignment", shared by all groups.
void savePadding(nlohmann::json& fields, const Padding& p, engine::Vec2 alignment);
void readPadding(const nlohmann::json& fields, Padding& out);
void readAlignment(const nlohmann::json& fields, engine::Vec2& out);
// Puts a child's rectangle with its top-left corner at (x, y) below the parent's top-left corner
// (y grows downward here), at the given size.
void placeChild(RectTransform& child, float x, float y, engine::Vec2 size);

class LinearLayoutGroup : public engine::Component, public LayoutController, public Savable {
 public:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
  Padding padding;
  float spacing = 0;
  engine::Vec2 childAlignment{0, 1};  // fractions: 0, 1 is the top-left
  bool controlChildWidth = false;
  bool controlChildHeight = false;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void arrangeChildren(RectTransform& self) override;
  const char* typeName() const override { return vertical_ ? "VerticalLayoutGroup" : "HorizontalLayoutGroup"; }
  void save(nlohmann::json& fields, const SaveContext& ctx) const override;
  // Size that holds every child with padding and spacing.
  engine::Vec2 preferredSize(RectTransform& self) const;
  bool vertical() const { return vertical_; }

 private:
  bool vertical_;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};
class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace ui
