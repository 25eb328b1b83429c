#pragma once
// Where interface objects land on screen, for layout tests: a widget's rectangle, and a text's
// letters as the text lays itself out when drawn (wrapped, aligned, shrunk to fit), measured with
// the window's fonts.
#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "render/text_renderer.h"
#include "ui/rect_transform.h"
#include "ui/rich_text.h"
#include "ui/text.h"
#include "ui/text_layout.h"

namespace screen_boxes {

// A rectangle on screen in pixels, y down.
struct Box {
  std::string name;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

inline bool overlap(const Box& a, const Box& b) {
  constexpr float kTouch = 0.5f;  // edges that meet are fine
  return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > kTouch && std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > kTouch;
}

inline bool inside(const Box& inner, const Box& outer, float slack) {
  return inner.x0 >= outer.x0 - slack && inner.y0 >= outer.y0 - slack && inner.x1 <= outer.x1 + slack &&
         inner.y1 <= outer.y1 + slack;
}

inline std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << b.name << " [" << b.x0 << ", " << b.y0 << " .. " << b.x1 << ", " << b.y1 << "]";
}

// The rectangle of an interface object on screen (scale and position of the last layout).
inline Box rectBox(engine::GameObject& g) {
  ui::RectTransform* rt = ui::rectOf(g);
  Box b{g.name()};
  if (!rt) return b;
  render::Rect r = rt->rect();
  engine::Vec2 a = rt->localToScreen({r.x, r.y}), c = rt->localToScreen({r.x + r.w, r.y + r.h});
  b.x0 = std::min(a.x, c.x), b.x1 = std::max(a.x, c.x), b.y0 = std::min(a.y, c.y), b.y1 = std::max(a.y, c.y);
  return b;
}

// A text as it draws itself: wrapped, aligned and shrunk to fit, measured with the window's fonts.
struct DrawnText {
  Box ink;                         // where its letters land on screen
  std::vector<std::string> lines;  // the text of each line
};

inline DrawnText drawn(const ui::Text& t, render::TextRenderer& fonts) {
  Box box = rectBox(const_cast<engine::GameObject&>(t.gameObject()));
  box.name = t.gameObject().name() + " \"" + t.text + "\"";
  float scale = (box.x1 - box.x0) / std::max(ui::rectOf(t.gameObject())->rect().w, 1e-3f);
  float boxW = box.x1 - box.x0, boxH = box.y1 - box.y0;
  auto lay = [&](int px) {
    ui::TextLayoutOptions o;
    o.boxWidth = boxW;
    o.boxHeight = boxH;
    o.lineHeight = fonts.lineHeight(px, t.bold);
    o.lineSpacing = t.lineSpacing;
    o.wrap = t.wrap;
    o.halign = t.halign;
    o.valign = t.valign;
    auto spans = t.richText ? ui::parseRichText(t.text, t.bold) : std::vector<ui::TextSpan>{{t.text, std::nullopt, t.bold}};
    return ui::layoutText(spans, o, [&](std::string_view s, bool b) { return fonts.measure(s, px, b).x; });
  };
  int px = static_cast<int>(std::lround(t.fontSize * scale));
  ui::TextBlock block = lay(px);
  if (t.bestFit) {
    int minPx = std::max(1, static_cast<int>(std::lround(t.minFontSize * scale)));
    while (px > minPx && (block.height > boxH + 0.5f || block.width > boxW + 0.5f)) {
      px = std::max(minPx, static_cast<int>(px * 0.94f));
      block = lay(px);
    }
  }
  float lineH = fonts.lineHeight(px, t.bold);
  DrawnText out{{box.name, box.x0, box.y0, box.x0, box.y0}, {}};
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (const ui::TextLine& line : block.lines) {
    out.lines.emplace_back();
    for (const ui::TextPiece& p : line.pieces) {
      out.lines.back() += p.text;
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x + p.width);
      y0 = std::min(y0, line.y), y1 = std::max(y1, line.y + lineH);
    }
  }
  if (x1 >= x0) out.ink = {box.name, box.x0 + x0, box.y0 + y0, box.x0 + x1, box.y0 + y1};
  return out;
}

inline Box inkBox(const ui::Text& t, render::TextRenderer& fonts) { return drawn(t, fonts).ink; }

// The words of a text, split at blanks and line breaks.
inline std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

}  // namespace screen_boxes
