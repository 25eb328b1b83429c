/*
 * Places a group's participating children into equal cells, row by row, and works out the size
 * those cells need. gridShape turns a child count and a width into columns and rows; preferredSize
 * and arrangeChildren feed it the same count and width, so the measured size matches the
 * placement.
 */
#include "ui/grid_layout_group.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "ui/layout_element.h"
#include "ui/rect_transform.h"
#include "ui/save_fields.h"

namespace ui {

using engine::Vec2;

void GridLayoutGroup::load(const nlohmann::json& f, engine::LoadContext&) {
  engine::read(f, "cellSize", cellSize);
  engine::read(f, "spacing", spacing);
  readPadding(f, padding);
  readAlignment(f, childAlignment);
  std::string c;
  engine::read(f, "constraint", c);
  // No word, or an unrecognised one, keeps the current constraint, which is Flexible on a new
  // component.
  if (c == "columns") constraint = GridConstraint::FixedColumns;
  else if (c == "rows") constraint = GridConstraint::FixedRows;
  engine::read(f, "constraintCount", constraintCount);
}

void GridLayoutGroup::save(nlohmann::json& f, const SaveContext&) const {
  f["cellSize"] = toJson(cellSize);
  f["spacing"] = toJson(spacing);
  savePadding(f, padding, childAlignment);
  f["constraint"] = constraint == GridConstraint::FixedColumns ? "columns" : constraint == GridConstraint::FixedRows ? "rows" : "flexible";
  f["constraintCount"] = constraintCount;
}

std::pair<int, int> GridLayoutGroup::gridShape(int n, float width) const {
  if (n <= 0) return {0, 0};
  int cols = 1;
  int count = std::max(1, constraintCount);
  if (constraint == GridConstraint::FixedColumns) cols = count;
  else if (constraint == GridConstraint::FixedRows) cols = (n + count - 1) / count;
  else {
    // Three cells have only two gaps between them, so one gap is added before dividing. Width 320,
    // cells of 100, spacing 10 and no padding give 330 / 110 = 3 columns. The epsilon keeps
    // rounding error from losing a column on an exact fit.
    float inner = width - padding.left - padding.right + spacing.x;
    float step = cellSize.x + spacing.x;
    cols = step > 0 ? std::max(1, static_cast<int>(std::floor(inner / step + 1e-4f))) : 1;
  }
  // Unused columns are dropped so that alignment works on the real width: 2 children with 5 fixed
  // columns give 2 columns and 1 row.
  cols = std::min(cols, n);
  int rows = (n + cols - 1) / cols;
  return {cols, rows};
}

static int countChildren(RectTransform& self) {
  int n = 0;
  for (auto& ch : self.gameObject().children()) n += takesPartInLayout(*ch) ? 1 : 0;
  return n;
}

Vec2 GridLayoutGroup::preferredSize(RectTransform& self) const {
  auto [cols, rows] = gridShape(countChildren(self), self.size().x);
  float w = padding.left + padding.right + cols * cellSize.x + std::max(0, cols - 1) * spacing.x;
  float h = padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
  return {w, h};
}

void GridLayoutGroup::arrangeChildren(RectTransform& self) {
  Vec2 box = self.size();
  int n = countChildren(self);
  auto [cols, rows] = gridShape(n, box.x);
  if (cols == 0) return;
  Vec2 need = preferredSize(self);
  // Spare room is split by the alignment; a grid larger than its box has none and starts at the
  // padding.
  float x0 = padding.left + std::max(0.0f, box.x - need.x) * childAlignment.x;
  float y0 = padding.top + std::max(0.0f, box.y - need.y) * (1 - childAlignment.y);
  int i = 0;
  for (auto& ch : self.gameObject().children()) {
    if (!takesPartInLayout(*ch)) continue;
    int col = i % cols, row = i / cols;
    placeChild(*rectOf(*ch), x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y), cellSize);
    ++i;
  }
}

}  // namespace ui
