/*
 * Answers two questions a layout group asks about a child: whether to place it, and at what size.
 * Both consult an enabled LayoutElement on the child and otherwise fall back to what the object
 * and its rectangle say.
 */
#include "ui/layout_element.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "ui/layout_controller.h"
#include "ui/rect_transform.h"

namespace ui {

void LayoutElement::load(const nlohmann::json& f, engine::LoadContext&) {
  engine::read(f, "ignoreLayout", ignoreLayout);
  engine::read(f, "preferredWidth", preferredWidth);
  engine::read(f, "preferredHeight", preferredHeight);
}

void LayoutElement::save(nlohmann::json& f, const SaveContext&) const {
  f["ignoreLayout"] = ignoreLayout;
  f["preferredWidth"] = preferredWidth;
  f["preferredHeight"] = preferredHeight;
}

engine::Vec2 preferredSizeOf(RectTransform& child) {
  // A nested group or fitter sizes its object first, so lists of lists measure right.
  for (auto& c : child.gameObject().components())
    if (c->alive() && c->enabled())
      if (auto* lc = dynamic_cast<LayoutController*>(c.get())) lc->fitSelf(child);
  engine::Vec2 s = child.size();
  if (auto* le = child.gameObject().getComponent<LayoutElement>(); le && le->enabled()) {
    // Each axis is overridden on its own. Zero counts as a set size; only a negative value keeps
    // the rectangle's.
    if (le->preferredWidth >= 0) s.x = le->preferredWidth;
    if (le->preferredHeight >= 0) s.y = le->preferredHeight;
  }
  return s;
}

bool takesPartInLayout(const engine::GameObject& child) {
  // Callers dereference rectOf(child) without a check once this returned true, so the rectangle
  // test must stay.
  if (!child.alive() || !child.activeSelf() || !rectOf(child)) return false;
  auto* le = child.getComponent<LayoutElement>();
  return !(le && le->enabled() && le->ignoreLayout);
}

}  // namespace ui
