/*
 * Resizes an object to the size its layout group prefers, on the axes chosen for fitting.
 */
#include "ui/content_size_fitter.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "ui/grid_layout_group.h"
#include "ui/layout_group.h"
#include "ui/rect_transform.h"

namespace ui {

void ContentSizeFitter::load(const nlohmann::json& f, engine::LoadContext&) {
  std::string h, v;
  engine::read(f, "horizontalFit", h);
  engine::read(f, "verticalFit", v);
  // Any text other than "preferred" leaves the axis unfitted.
  fitWidth = h == "preferred";
  fitHeight = v == "preferred";
}

void ContentSizeFitter::save(nlohmann::json& f, const SaveContext&) const {
  f["horizontalFit"] = fitWidth ? "preferred" : "none";
  f["verticalFit"] = fitHeight ? "preferred" : "none";
}

void ContentSizeFitter::fitSelf(RectTransform& self) {
  engine::Vec2 want;
  // An enabled linear group wins over a grid. With neither enabled, the size stays untouched.
  if (auto* g = self.gameObject().getComponent<LinearLayoutGroup>(); g && g->enabled()) want = g->preferredSize(self);
  else if (auto* gg = self.gameObject().getComponent<GridLayoutGroup>(); gg && gg->enabled()) want = gg->preferredSize(self);
  else return;
  // Starts from the current size so that an unfitted axis keeps its length: 300 x 100 with a
  // wanted 250 x 480 and only the height fitted becomes 300 x 480.
  engine::Vec2 s = self.size();
  if (fitWidth) s.x = want.x;
  if (fitHeight) s.y = want.y;
  self.setSize(s);
}

}  // namespace ui
