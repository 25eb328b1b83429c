/*
 * Lays out a string in pixels and draws it through the item's transform. draw() derives a pixel
 * scale from the matrix, asks layoutFor() for a block at the rounded font size, shrinks it for
 * bestFit, then draws the shadow and the text piece by piece. Working at the final pixel size
 * means glyphs are requested at the size they appear, while the box and offsets stay in local
 * units. layoutFor() remembers its latest block, so repeated draws can reuse it.
 */
#include "ui/text.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "render/text_renderer.h"
#include "ui/rect_transform.h"
#include "ui/save_fields.h"

namespace ui {

using engine::Vec2;

bool Text::setAlignment(std::string_view name) {
  struct A {
    std::string_view name;
    HAlign h;
    VAlign v;
  };
  static constexpr A kAligns[] = {
      {"center", HAlign::Center, VAlign::Middle},      {"left", HAlign::Left, VAlign::Middle},
      {"right", HAlign::Right, VAlign::Middle},        {"top", HAlign::Center, VAlign::Top},
      {"bottom", HAlign::Center, VAlign::Bottom},      {"top-left", HAlign::Left, VAlign::Top},
      {"top-right", HAlign::Right, VAlign::Top},       {"bottom-left", HAlign::Left, VAlign::Bottom},
      {"bottom-right", HAlign::Right, VAlign::Bottom},
  };
  for (auto& a : kAligns)
    if (a.name == name) {
      halign = a.h;
      valign = a.v;
      return true;
    }
  // An unknown name leaves both alignments as they were.
  return false;
}

void Text::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  Graphic::load(f, ctx);
  engine::read(f, "text", text);
  engine::read(f, "fontSize", fontSize);
  engine::read(f, "bold", bold);
  std::string align;
  engine::read(f, "alignment", align);
  if (!align.empty() && !setAlignment(align))
    engine::log::warn("Unknown text alignment \"{}\" on {}; centred", align, gameObject().name());
  engine::read(f, "wrap", wrap);
  engine::read(f, "bestFit", bestFit);
  engine::read(f, "minFontSize", minFontSize);
  engine::read(f, "lineSpacing", lineSpacing);
  engine::read(f, "richText", richText);
  engine::read(f, "shadowColor", shadowColor);
  engine::read(f, "shadowOffset", shadowOffset);
}

void Text::save(nlohmann::json& f, const SaveContext& ctx) const {
  Graphic::save(f, ctx);
  f["text"] = text;
  f["fontSize"] = fontSize;
  f["bold"] = bold;
  static const char* kH[] = {"left", "", "right"};
  static const char* kV[] = {"top", "", "bottom"};
  // The arrays are indexed by enum value, so they depend on the order of the enumerators. The
  // vertical word goes first, as setAlignment() expects: Top with Right is written as "top-right".
  std::string v = kV[static_cast<int>(valign)], h = kH[static_cast<int>(halign)];
  f["alignment"] = v.empty() && h.empty() ? std::string("center") : v.empty() ? h : h.empty() ? v : v + "-" + h;
  f["wrap"] = wrap;
  f["bestFit"] = bestFit;
  f["minFontSize"] = minFontSize;
  f["lineSpacing"] = lineSpacing;
  f["richText"] = richText;
  f["shadowColor"] = toJson(shadowColor);
  f["shadowOffset"] = toJson(shadowOffset);
}

TextBlock Text::layoutFor(render::TextRenderer& tr, int px, float boxW, float boxH) {
  if (cache_.valid && cache_.text == text && cache_.px == px && cache_.w == boxW && cache_.h == boxH) return cache_.block;
  // Plain text becomes one span with no colour of its own, so draw() gives it the component's
  // colour.
  std::vector<TextSpan> spans = richText ? parseRichText(text, bold) : std::vector<TextSpan>{{text, std::nullopt, bold}};
  TextLayoutOptions o;
  o.boxWidth = boxW;
  o.boxHeight = boxH;
  o.lineHeight = tr.lineHeight(px, bold);
  o.lineSpacing = lineSpacing;
  o.wrap = wrap;
  o.halign = halign;
  o.valign = valign;
  MeasureFn measure = [&](std::string_view s, bool b) { return tr.measure(s, px, b).x; };
  TextBlock block = layoutText(spans, o, measure);
  cache_ = {text, px, boxW, boxH, block, true};
  return block;
}

void Text::draw(DrawContext& ctx, const DrawItem& item) {
  if (!ctx.text || text.empty()) return;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const engine::Affine& m = item.toPixels;
  // The root of the determinant is the average length scale, and the absolute value allows for a
  // flipped axis: a determinant of -4 gives 2, so a 24-unit font is laid out at 48 pixels.
  float scale = std::sqrt(std::fabs(m.det()));
  // Written as a negated comparison so that a NaN scale is rejected as well as a collapsed one.
  if (!(scale > 1e-4f) || !std::isfinite(scale) || !std::isfinite(fontSize)) return;
  render::Rect r = rt->rect();
  float boxW = r.w * scale, boxH = r.h * scale;
  int px = static_cast<int>(std::lround(fontSize * scale));
  if (px < 1) return;
  TextBlock block = layoutFor(*ctx.text, px, boxW, boxH);
  if (bestFit) {
    int minPx = std::max(1, static_cast<int>(std::lround(minFontSize * scale)));
    // Shrink in steps of about 6 %, so a long caption settles in a few layouts.
    while (px > minPx && (block.height > boxH + 0.5f || block.width > boxW + 0.5f)) {
      // Truncation takes off at least one pixel each time, so the loop ends: 40, 37, 34 and so on,
      // stopping at minPx even if the text still does not fit.
      px = std::max(minPx, static_cast<int>(px * 0.94f));
      block = layoutFor(*ctx.text, px, boxW, boxH);
    }
  }
  engine::Color base = drawColor(item.alpha);
  // A fully transparent base colour skips everything, including the shadow and pieces with their
  // own colour.
  if (base.a <= 0) return;
  // Line-box pixels (origin at the box's top left, y down) to local units (y up).
  auto pieceMatrix = [&](Vec2 offsetUnits, float x, float y) {
    // Dividing by scale undoes the pixel layout before m applies it again. With scale 2 and a box
    // at (-50, -20) that is 40 high, a piece at pixel (10, 6) lands at local (-45, 17).
    engine::Affine toLocal{1 / scale, 0, 0, -1 / scale, r.x + offsetUnits.x + x / scale, r.y + r.h + offsetUnits.y - y / scale};
    return m * toLocal;
  };
  auto drawPass = [&](Vec2 offset, bool shadow) {
    for (auto& line : block.lines)
      for (auto& p : line.pieces) {
        engine::Color c = p.color ? *p.color : color;
        // The shadow ignores the pieces' own colours but still takes the tint and item alpha
        // below, so it fades together with the text.
        if (shadow) c = shadowColor;
        engine::Color tinted{c.r * tint().r, c.g * tint().g, c.b * tint().b, engine::clamp01(c.a * tint().a * item.alpha)};
        if (tinted.a <= 0) continue;
        ctx.text->drawTransformed(ctx.painter, p.text, px, p.bold, tinted, pieceMatrix(offset, p.x, line.y));
      }
  };
  // The shadow goes first so that the text is painted over it.
  if (shadowColor.a > 0) drawPass(shadowOffset, true);
  drawPass({}, false);
}

}  // namespace ui
