/*
 * Reads group settings, measures the children that take part and pins them one after another in a
 * row or column. arrangeChildren first asks preferredSize how long the whole block is, then walks
 * the same children with a moving cursor. Both walks use the same filter and the same child sizes,
 * so the measured and the placed block agree. Offsets run down from the top-left corner until
 * placeChild turns them into y-up positions.
 */
#include "ui/layout_group.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "ui/layout_element.h"
#include "ui/rect_transform.h"
#include "ui/save_fields.h"
#include "ui/text.h"

namespace ui {

using engine::Vec2;

void readPadding(const nlohmann::json& f, Padding& out) {
  std::vector<float> p;
  engine::read(f, "padding", p);
  // One number pads all four sides; a list of any length other than one or four leaves the padding
  // as it was.
  if (p.size() == 1) out = {p[0], p[0], p[0], p[0]};
  else if (p.size() == 4) out = {p[0], p[1], p[2], p[3]};
}

void readAlignment(const nlohmann::json& f, Vec2& out) {
  std::string name;
  engine::read(f, "childAlignment", name);
  if (name.empty()) return;
  Text probe;  // the text alignment names are the same presets
  if (!probe.setAlignment(name)) return;
  out.x = probe.halign == HAlign::Left ? 0 : probe.halign == HAlign::Center ? 0.5f : 1;
  // Fractions are y up, so top is 1 and bottom is 0.
  out.y = probe.valign == VAlign::Top ? 1 : probe.valign == VAlign::Middle ? 0.5f : 0;
}

void savePadding(nlohmann::json& f, const Padding& p, Vec2 a) {
  f["padding"] = {p.left, p.right, p.top, p.bottom};
  // Each fraction snaps to an edge or the middle: {0, 1} is written as "top-left", {0.5, 1} as
  // "top", and 0.6 on both axes as "center", which reads back as 0.5.
  std::string v = a.y >= 0.75f ? "top" : a.y <= 0.25f ? "bottom" : "";
  std::string h = a.x <= 0.25f ? "left" : a.x >= 0.75f ? "right" : "";
  f["childAlignment"] = v.empty() && h.empty() ? std::string("center") : v.empty() ? h : h.empty() ? v : v + "-" + h;
}

void placeChild(RectTransform& child, float x, float y, Vec2 size) {
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = size;
  // The offset goes to the pivot, not the corner. Size {100, 40} with a centred pivot at x 10, y
  // 20 gives {60, -40}.
  child.anchoredPosition = {x + child.pivot.x * size.x, -(y + (1 - child.pivot.y) * size.y)};
}

void LinearLayoutGroup::load(const nlohmann::json& f, engine::LoadContext&) {
  readPadding(f, padding);
  readAlignment(f, childAlignment);
  engine::read(f, "spacing", spacing);
  engine::read(f, "controlChildWidth", controlChildWidth);
  engine::read(f, "controlChildHeight", controlChildHeight);
}

void LinearLayoutGroup::save(nlohmann::json& f, const SaveContext&) const {
  savePadding(f, padding, childAlignment);
  f["spacing"] = spacing;
  f["controlChildWidth"] = controlChildWidth;
  f["controlChildHeight"] = controlChildHeight;
}

Vec2 LinearLayoutGroup::preferredSize(RectTransform& self) const {
  float along = 0, across = 0;
  int n = 0;
  for (auto& ch : self.gameObject().children()) {
    if (!takesPartInLayout(*ch)) continue;
    Vec2 s = preferredSizeOf(*rectOf(*ch));
    along += vertical_ ? s.y : s.x;
    across = std::max(across, vertical_ ? s.x : s.y);
    ++n;
  }
  // Spacing lies only between children: three of length 20 with spacing 5 need 70.
  if (n > 1) along += spacing * (n - 1);
  if (vertical_) return {across + padding.left + padding.right, along + padding.top + padding.bottom};
  return {along + padding.left + padding.right, across + padding.top + padding.bottom};
}

void LinearLayoutGroup::arrangeChildren(RectTransform& self) {
  Vec2 box = self.size();
  Vec2 need = preferredSize(self);
  float innerW = box.x - padding.left - padding.right;
  float innerH = box.y - padding.top - padding.bottom;
  // Where the block starts when it is shorter than the group along its axis.
  float startX = padding.left, startY = padding.top;
  // Free space goes ahead of the block by its alignment: a box of 200 with a need of 120 and
  // alignment 0.5 starts 40 past the padding. An overflowing block starts at the padding and runs
  // out at the far end.
  if (vertical_) startY += std::max(0.0f, box.y - need.y) * (1 - childAlignment.y);
  else startX += std::max(0.0f, box.x - need.x) * childAlignment.x;
  float cursor = vertical_ ? startY : startX;
  for (auto& ch : self.gameObject().children()) {
    if (!takesPartInLayout(*ch)) continue;
    RectTransform& rt = *rectOf(*ch);
    Vec2 s = preferredSizeOf(rt);
    if (vertical_) {
      if (controlChildWidth) s.x = innerW;
      // Across the group each child is aligned by itself; a stretched one has no slack and sits at
      // the padding.
      float x = padding.left + (innerW - s.x) * childAlignment.x;
      placeChild(rt, x, cursor, s);
      cursor += s.y + spacing;
    } else {
      if (controlChildHeight) s.y = innerH;
      float y = padding.top + (innerH - s.y) * (1 - childAlignment.y);
      placeChild(rt, cursor, y, s);
      cursor += s.x + spacing;
    }
  }
}

}  // namespace ui
