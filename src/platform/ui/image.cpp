/*
 * Draws an image either as a texture or as a flat polygon. draw() takes the run-time picture when
 * its bytes are set, otherwise the named sprite, and falls back to the polygon from contour() when
 * no texture comes back. Textured fills shrink the quad together with its uv rectangle, while
 * shape fills clip or rebuild the polygon. Texture sizes are remembered in spriteSize_, which
 * setNativeSize can use later without a context. Geometry stays in local units until the draw
 * item's transform maps it to pixels.
 */
#include "ui/image.h"

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "render/painter.h"
#include "render/shape_mesh.h"
#include "render/texture_cache.h"
#include "ui/rect_transform.h"
#include "ui/save_fields.h"

namespace ui {

using engine::Vec2;

namespace {

constexpr int kCornerSegments = 8;

// Goes counter-clockwise with y up: bottom-right, top-right, top-left, bottom-left, a quarter turn
// each. The radius is held to half the shorter side, so a 100 x 40 box asked for 50 gets 20 and
// its short sides become half circles. std::clamp needs an upper bound of at least zero, so the
// sides must not be negative.
std::vector<Vec2> roundedContour(const render::Rect& r, float radius) {
  float rad = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
  if (rad <= 0.01f) return render::boxContour({r.x, r.y}, {r.x + r.w, r.y + r.h});
  std::vector<Vec2> out;
  const Vec2 centers[4] = {{r.x + r.w - rad, r.y + rad}, {r.x + r.w - rad, r.y + r.h - rad},
                           {r.x + rad, r.y + r.h - rad}, {r.x + rad, r.y + rad}};
  for (int c = 0; c < 4; ++c) {
    float start = -90.0f + 90.0f * c;
    for (int i = 0; i <= kCornerSegments; ++i) {
      float a = (start + 90.0f * i / kCornerSegments) * engine::kDegToRad;
      out.push_back({centers[c].x + rad * std::cos(a), centers[c].y + rad * std::sin(a)});
    }
  }
  return out;
}

// Keeps the part of a convex polygon on the side of an axis line where keep() holds.
template <class Keep, class Cut>
std::vector<Vec2> clipConvex(const std::vector<Vec2>& poly, Keep keep, Cut cut) {
  std::vector<Vec2> out;
  for (size_t i = 0; i < poly.size(); ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    bool ka = keep(a), kb = keep(b);
    if (ka) out.push_back(a);
    // An edge whose ends disagree adds its crossing point. cut() runs for such edges only, so its
    // two ends differ along the cut axis and its division never has a zero divisor.
    if (ka != kb) out.push_back(cut(a, b));
  }
  return out;
}

// Point on the boundary of the rectangle (or ellipse) in direction `deg` from its centre.
Vec2 boundaryPoint(const render::Rect& r, float deg, bool ellipse) {
  Vec2 c = r.center();
  float a = deg * engine::kDegToRad;
  Vec2 d{std::cos(a), std::sin(a)};
  if (ellipse) return {c.x + d.x * r.w * 0.5f, c.y + d.y * r.h * 0.5f};
  // Distances along the ray to the vertical and the horizontal sides; the nearer side is the one
  // hit. A ray parallel to a pair of sides gets a huge distance, so the other pair decides. For a
  // 100 x 40 box at 45 degrees they are about 70.7 and 28.3, which puts the point 20 right of and
  // 20 above the centre.
  float tx = std::fabs(d.x) > 1e-6f ? (r.w * 0.5f) / std::fabs(d.x) : 1e30f;
  float ty = std::fabs(d.y) > 1e-6f ? (r.h * 0.5f) / std::fabs(d.y) : 1e30f;
  float t = std::min(tx, ty);
  return {c.x + d.x * t, c.y + d.y * t};
}

}  // namespace

void Image::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  Graphic::load(f, ctx);
  engine::read(f, "sprite", sprite);
  std::string s;
  engine::read(f, "shape", s);
  if (s == "rounded") shape = ImageShape::Rounded;
  else if (s == "circle") shape = ImageShape::Circle;
  else if (!s.empty() && s != "rect") engine::log::warn("Unknown image shape \"{}\" on {}; rectangle", s, gameObject().name());
  engine::read(f, "cornerRadius", cornerRadius);
  // A radius without a named shape implies a rounded one; an explicit "rect" is left alone.
  if (cornerRadius > 0 && s.empty()) shape = ImageShape::Rounded;
  engine::read(f, "outlineColor", outlineColor);
  engine::read(f, "outlineWidth", outlineWidth);
  engine::read(f, "shadowColor", shadowColor);
  engine::read(f, "shadowOffset", shadowOffset);
  std::string fm;
  engine::read(f, "fillMethod", fm);
  if (fm == "horizontal") fillMethod = FillMethod::Horizontal;
  else if (fm == "vertical") fillMethod = FillMethod::Vertical;
  else if (fm == "radial") fillMethod = FillMethod::Radial;
  engine::read(f, "fillAmount", fillAmount);
  engine::read(f, "fillOrigin", fillOrigin);
  engine::read(f, "preserveAspect", preserveAspect);
}

void Image::save(nlohmann::json& f, const SaveContext& ctx) const {
  Graphic::save(f, ctx);
  f["sprite"] = sprite;
  f["shape"] = shape == ImageShape::Rounded ? "rounded" : shape == ImageShape::Circle ? "circle" : "rect";
  f["cornerRadius"] = cornerRadius;
  f["outlineColor"] = toJson(outlineColor);
  f["outlineWidth"] = outlineWidth;
  f["shadowColor"] = toJson(shadowColor);
  f["shadowOffset"] = toJson(shadowOffset);
  // Indexed by the enum's value, so the order here must follow the declaration of FillMethod.
  const char* fm[] = {"none", "horizontal", "vertical", "radial"};
  f["fillMethod"] = fm[static_cast<int>(fillMethod)];
  f["fillAmount"] = fillAmount;
  f["fillOrigin"] = fillOrigin;
  f["preserveAspect"] = preserveAspect;
}

std::vector<Vec2> Image::contour() const {
  RectTransform* rt = rectTransform();
  if (!rt) return {};
  render::Rect r = rt->rect();
  if (r.empty()) return {};
  // A NaN or infinite amount counts as full, as it does for textures in draw().
  float fill = std::isfinite(fillAmount) ? engine::clamp01(fillAmount) : 1.0f;
  bool ellipse = shape == ImageShape::Circle;
  if (fillMethod == FillMethod::Radial) {
    if (fill <= 0) return {};
    // Clockwise from the top, as a clock hand; a full fill is the whole shape.
    if (fill < 1) {
      std::vector<Vec2> pie{r.center()};
      // More steps for a larger slice, and at least two. A fill of 0.25 takes 16 steps and runs
      // from 90 degrees down to 0, the middle of the right side.
      int steps = std::max(2, static_cast<int>(std::ceil(fill * 64)));
      for (int i = 0; i <= steps; ++i) pie.push_back(boundaryPoint(r, 90.0f - 360.0f * fill * i / steps, ellipse));
      return pie;
    }
  }
  std::vector<Vec2> base;
  // A unit circle is built around the origin, then its -1..1 range is stretched over the
  // rectangle, which makes an ellipse when the sides differ.
  if (ellipse) base = render::circleContour({0, 0}, 1, render::circleSegments(std::max(r.w, r.h)));
  if (ellipse)
    for (auto& p : base) p = {r.x + (p.x + 1) * 0.5f * r.w, r.y + (p.y + 1) * 0.5f * r.h};
  if (!ellipse) base = shape == ImageShape::Rounded ? roundedContour(r, cornerRadius) : render::boxContour({r.x, r.y}, {r.x + r.w, r.y + r.h});
  if (fillMethod == FillMethod::Horizontal && fill < 1) {
    // With origin 1 the right part stays: for x 0, width 200 and fill 0.25 the cut is at 150 and
    // 150 to 200 is kept.
    float cutX = fillOrigin == 1 ? r.x + r.w * (1 - fill) : r.x + r.w * fill;
    bool fromLeft = fillOrigin != 1;
    base = clipConvex(
        base, [&](Vec2 p) { return fromLeft ? p.x <= cutX : p.x >= cutX; },
        [&](Vec2 a, Vec2 b) { return Vec2{cutX, a.y + (b.y - a.y) * (cutX - a.x) / (b.x - a.x)}; });
  } else if (fillMethod == FillMethod::Vertical && fill < 1) {
    float cutY = fillOrigin == 1 ? r.y + r.h * (1 - fill) : r.y + r.h * fill;
    bool fromBottom = fillOrigin != 1;
    base = clipConvex(
        base, [&](Vec2 p) { return fromBottom ? p.y <= cutY : p.y >= cutY; },
        [&](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (cutY - a.y) / (b.y - a.y), cutY}; });
  }
  // At zero fill the points lying exactly on the cut survive the clipping as a flat sliver, so the
  // result is emptied here. FillMethod::None ignores the amount.
  if (fill <= 0 && fillMethod != FillMethod::None) return {};
  return base;
}

// Looks the size up when given a context with textures, and otherwise relies on the remembered
// one. While no positive size is known the rectangle is left untouched.
bool Image::setNativeSize(DrawContext* ctx) {
  RectTransform* rt = rectTransform();
  if (!rt) return false;
  if (ctx && ctx->textures && !sprite.empty())
    if (const render::Texture* t = ctx->textures->get(sprite))
      spriteSize_ = {static_cast<float>(t->width()), static_cast<float>(t->height())};
  if (spriteSize_.x <= 0 || spriteSize_.y <= 0) return false;
  rt->setSize(spriteSize_);
  return true;
}

// Only stores the bytes. Dropping the old texture is what makes pictureTexture() decode the new
// ones at the next draw.
void Image::setPicture(std::vector<uint8_t> png) {
  png_ = std::move(png);
  picture_.reset();
  pictureOk_ = false;
}

// A failed decode still leaves picture_ set, with pictureOk_ false, so bad bytes are not decoded
// again on every draw. Without a texture cache nothing is recorded, and a later draw that has one
// makes the attempt.
const render::Texture* Image::pictureTexture(DrawContext& ctx) {
  if (!picture_ && ctx.textures) {
    picture_ = std::make_unique<render::Texture>(ctx.textures->makeFromPng(png_));
    pictureOk_ = static_cast<bool>(*picture_);
  }
  return pictureOk_ ? picture_.get() : nullptr;
}

namespace {

// Width and height from a PNG's header chunk; zeros when the file is no PNG.
engine::Vec2 pngSize(const std::filesystem::path& path) {
  // Enough for the 8-byte signature, the first chunk's length and type, and then width and height
  // at offsets 16 and 20. A shorter file fails the read and gives zeros.
  std::array<unsigned char, 24> head{};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return {};
  static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(std::begin(kSignature), std::end(kSignature), head.begin())) return {};
  // PNG integers are big-endian: the bytes 00 00 01 2C read as 300.
  auto be32 = [&](int at) {
    return static_cast<float>((uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) |
                              uint32_t{head[at + 3]});
  };
  return {be32(16), be32(20)};
}

}  // namespace

// Works without a texture cache, since the file alone gives the size. On failure the rectangle and
// the remembered size keep their former values.
bool Image::setSpriteAtNativeSize(const std::string& name) {
  std::optional<std::filesystem::path> file = engine().resources().find(name, ".png");
  engine::Vec2 size = file ? pngSize(*file) : engine::Vec2{};
  if (size.x <= 0 || size.y <= 0) {
    sprite.clear();
    engine::log::warnOnce("native-sprite:" + name, fmt::format("Image: no picture \"{}\"; none shown", name));
    return false;
  }
  sprite = name;
  spriteSize_ = size;
  if (RectTransform* rt = rectTransform()) rt->setSize(size);
  return true;
}

void Image::draw(DrawContext& ctx, const DrawItem& item) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  engine::Color c = drawColor(item.alpha);
  engine::Color oc = outlineColor;
  // The outline fades with the groups and the tint's alpha, but takes neither the tint's hue nor
  // the fill colour's alpha.
  oc.a = engine::clamp01(oc.a * item.alpha * tint().a);
  // A clear fill with an outline still draws: a ring.
  const bool ring = oc.a > 0 && outlineWidth > 0;
  if (c.a <= 0 && !ring) return;
  const engine::Affine& m = item.toPixels;
  // Converts the outline width to pixels. The determinant is the transform's area factor, so
  // doubling both axes gives 4 and a scale of 2; fabs covers transforms that mirror an axis.
  float scale = std::sqrt(std::fabs(m.det()));
  render::Rect r = rt->rect();

  if (c.a > 0 && (!sprite.empty() || !png_.empty())) {
    // Picture bytes that fail to decode lead to the flat shape even when a sprite is named.
    const render::Texture* tex = !png_.empty() ? pictureTexture(ctx) : ctx.textures ? ctx.textures->get(sprite) : nullptr;
    if (tex) {
      spriteSize_ = {static_cast<float>(tex->width()), static_cast<float>(tex->height())};
      if (preserveAspect && spriteSize_.x > 0 && spriteSize_.y > 0) {
        // The smaller ratio makes the whole sprite fit: 200 x 100 in a 100 x 100 box gives k =
        // 0.5, a 100 x 50 picture placed 25 units above the bottom.
        float k = std::min(r.w / spriteSize_.x, r.h / spriteSize_.y);
        Vec2 s{spriteSize_.x * k, spriteSize_.y * k};
        r = {r.x + (r.w - s.x) * 0.5f, r.y + (r.h - s.y) * 0.5f, s.x, s.y};
      }
      float fill = engine::clamp01(std::isfinite(fillAmount) ? fillAmount : 1.0f);
      render::Rect uv{0, 0, 1, 1};
      if (fillMethod == FillMethod::Horizontal) {
        if (fillOrigin == 1) {
          // Position and uv shift together, so the picture is uncovered and not squeezed: width
          // 200 and fill 0.25 draw 150 to 200 with u from 0.75 to 1. The shift needs the full
          // width, so it comes before r.w shrinks.
          r.x += r.w * (1 - fill);
          uv.x = 1 - fill;
        }
        r.w *= fill;
        uv.w = fill;
      } else if (fillMethod == FillMethod::Vertical) {
        // Texture v runs down while local y runs up. A fill from the bottom therefore skips the
        // top 1 - fill of the picture, and one from the top starts at v 0.
        if (fillOrigin == 1) r.y += r.h * (1 - fill);
        else uv.y = 1 - fill;
        r.h *= fill;
        uv.h = fill;
      }
      // A textured image filled to zero ends here and does not fall through to the flat shape.
      if (r.empty()) return;
      Vec2 corners[4] = {m.apply({r.x, r.y + r.h}), m.apply({r.x + r.w, r.y + r.h}), m.apply({r.x + r.w, r.y}),
                         m.apply({r.x, r.y})};
      ctx.painter.drawTexture(*tex, corners, uv, c);
      return;
    }
    // A missing sprite falls back to the flat shape, so the widget stays visible.
  }

  std::vector<Vec2> local = contour();
  if (local.size() < 3) return;
  // A pie of more than half a turn has an inward corner at its centre, so it must not be drawn as
  // convex.
  bool convex = !(fillMethod == FillMethod::Radial && fillAmount > 0.5f && fillAmount < 1);
  std::vector<Vec2> px(local.size());
  if (shadowColor.a > 0) {
    engine::Color sc = shadowColor;
    sc.a *= c.a;
    // The offset is added before the transform, so the shadow scales and turns with the object. It
    // is drawn first so that the shape covers it.
    for (size_t i = 0; i < local.size(); ++i) px[i] = m.apply(local[i] + shadowOffset);
    ctx.painter.drawShape(px, convex, sc, engine::Color::clear(), 0);
  }
  for (size_t i = 0; i < local.size(); ++i) px[i] = m.apply(local[i]);
  ctx.painter.drawShape(px, convex, c, oc, outlineWidth * scale);
}

}  // namespace ui
