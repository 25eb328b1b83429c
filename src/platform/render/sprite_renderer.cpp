/*
 * Turns a sprite's settings into pixel geometry. load() fills the members; draw() builds one
 * matrix from local units to pixels and passes it to a branch for filled shapes, lines or
 * pictures. Shapes and lines become a Mesh for the painter, while pictures reach it as textured
 * quads, one or many. Each branch asks the context whether its outline in pixels may be visible
 * before it draws. The triangles and the convex flag are derived from the points, so the three
 * change together in setPoints().
 */
#include "render/sprite_renderer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "render/painter.h"
#include "render/texture_cache.h"

namespace render {

using engine::Affine;
using engine::Color;
using engine::Vec2;

namespace {

// Leaves `out` untouched for an unknown name, so load() can pass the member itself and keep the
// former shape when it warns.
bool parseShape(const std::string& s, SpriteShape& out) {
  static constexpr std::pair<const char*, SpriteShape> kNames[] = {
      {"box", SpriteShape::Box},         {"circle", SpriteShape::Circle}, {"capsule", SpriteShape::Capsule},
      {"polygon", SpriteShape::Polygon}, {"line", SpriteShape::Line},     {"image", SpriteShape::Image}};
  for (auto& [name, shape] : kNames)
    if (s == name) {
      out = shape;
      return true;
    }
  return false;
}

bool finite(const Affine& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
         std::isfinite(m.ty);
}

std::vector<Vec2> transformed(const Affine& m, const std::vector<Vec2>& pts) {
  std::vector<Vec2> out;
  out.reserve(pts.size());
  for (Vec2 p : pts) out.push_back(m.apply(p));
  return out;
}

// Pixels per local unit, averaged over both axes.
float linearScale(const Affine& m) { return std::sqrt(std::fabs(m.det())); }

}  // namespace

void SpriteRenderer::load(const nlohmann::json& fields, engine::LoadContext&) {
  if (auto it = fields.find("shape"); it != fields.end()) {
    std::string s;
    if (!engine::readValue(*it, s) || !parseShape(s, shape_)) engine::warnField("shape", *it);
  }
  // The setter runs only when the key is present, because it also ends the picture's native size.
  // Calling it regardless would make drawImage() use the 1 by 1 default instead of the pixel size.
  if (fields.contains("size")) {
    Vec2 s = size_;
    engine::read(fields, "size", s);
    setSize(s);
  }
  engine::read(fields, "pivot", pivot_);
  engine::read(fields, "color", color_);
  engine::read(fields, "outline", outline_);
  // Read after "color", so the starting value is the new fill darkened. Setting it stops the
  // outline from following later fill changes.
  if (fields.contains("outlineColor")) {
    Color c = outlineColor();
    engine::read(fields, "outlineColor", c);
    setOutlineColor(c);
  }
  engine::read(fields, "outlineWidth", outlineWidth_);
  if (fields.contains("points")) {
    std::vector<Vec2> pts;
    engine::read(fields, "points", pts);
    setPoints(std::move(pts));
  }
  engine::read(fields, "lineWidth", lineWidth_);
  // setSprite() switches the shape to Image, so coming after "shape" it wins when a template has
  // both.
  if (fields.contains("sprite")) {
    std::string name;
    engine::read(fields, "sprite", name);
    setSprite(std::move(name));
  }
  engine::read(fields, "pixelsPerUnit", pixelsPerUnit_);
  engine::read(fields, "flipX", flipX_);
  engine::read(fields, "flipY", flipY_);
  engine::read(fields, "tiling", tiling_);
  engine::read(fields, "sortingOrder", sortingOrder_);
}

// Worked out on each call, so it follows setColor(). A fill of (1, 0.5, 0) gives (0.6, 0.3, 0)
// with the same alpha.
Color SpriteRenderer::outlineColor() const {
  if (hasOutlineColor_) return outlineColor_;
  float k = sprite_tuning::kOutlineDarken;
  return {color_.r * k, color_.g * k, color_.b * k, color_.a};
}

// Triangulates once in local units. drawShape() reuses the result with the transformed points,
// which works because the indices refer to positions in the list and the transform keeps their
// order.
void SpriteRenderer::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  convex_ = isConvex(points_);
  triangles_ = triangulate(points_, convex_);
}

void SpriteRenderer::warnOnce(const char* what) const {
  // The key joins object name and reason: objects that share a name share the warning, while a
  // second reason on one object has its own key.
  engine::log::warnOnce(fmt::format("sprite:{}:{}", gameObject().name(), what),
                        fmt::format("Sprite on \"{}\" is not drawn: {}", gameObject().name(), what));
}

void SpriteRenderer::draw(DrawContext& ctx) {
  // An automatic outline takes the fill's alpha, so a transparent fill hides both. With an outline
  // colour of its own, the sprite goes on and can show as a hollow shape.
  if (color_.a <= 0 && !(outline_ && outlineColor().a > 0)) return;
  Affine flip{flipX_ ? -1.0f : 1.0f, 0, 0, flipY_ ? -1.0f : 1.0f, 0, 0};
  // The flip is the rightmost factor, so it acts first and mirrors about the local origin, where
  // the pivot lies. A box from x -1 to 3 becomes -3 to 1, and the pivot stays in place.
  Affine toPixels = ctx.worldToPixels * transform().drawMatrix(ctx.frame) * flip;
  // Checked before the branches, since the matrix feeds segment counts, visibility tests and
  // vertices alike.
  if (!finite(toPixels)) {
    warnOnce("its pose is not a number");
    return;
  }
  switch (shape_) {
    case SpriteShape::Image:
      drawImage(ctx, toPixels);
      break;
    case SpriteShape::Line:
      drawLine(ctx, toPixels);
      break;
    default:
      drawShape(ctx, toPixels);
      break;
  }
}

void SpriteRenderer::drawShape(DrawContext& ctx, const Affine& toPixels) {
  Vec2 min{-pivot_.x * size_.x, -pivot_.y * size_.y};
  Vec2 max = min + size_;
  float scale = linearScale(toPixels);
  std::vector<Vec2> local;
  bool convex = true;
  // Stays null for the built-in contours, which are triangulated below; a polygon points it at its
  // stored triangles.
  const std::vector<int>* tris = nullptr;
  switch (shape_) {
    case SpriteShape::Box:
      local = boxContour(min, max);
      break;
    case SpriteShape::Circle: {
      // A unit circle stretched over the box: a circle for a square size, else an ellipse.
      Vec2 c = (min + max) * 0.5f;
      // The larger half side sets the segment count, so a long ellipse is as smooth as a circle of
      // that radius. Size (4, 2) at 50 pixels per unit asks for a radius of 100 pixels.
      float r = std::max(std::fabs(size_.x), std::fabs(size_.y)) * 0.5f;
      local = circleContour({}, 0.5f, circleSegments(r * scale));
      for (Vec2& p : local) p = {c.x + p.x * size_.x, c.y + p.y * size_.y};
      break;
    }
    case SpriteShape::Capsule:
      // Half the shorter side is the radius of the round ends.
      local = capsuleContour(min, max, circleSegments(std::min(std::fabs(size_.x), std::fabs(size_.y)) * 0.5f * scale));
      break;
    case SpriteShape::Polygon:
      if (points_.size() < 3) {
        warnOnce("a polygon needs at least 3 points");
        return;
      }
      local = points_;
      convex = convex_;
      tris = &triangles_;
      break;
    default:
      return;
  }
  std::vector<Vec2> px = transformed(toPixels, local);
  // Uses the view's pixels per unit and not the sprite's matrix: 0.04 at 100 pixels per unit is 4
  // pixels, even on an object scaled by 3.
  float outlinePx = outline_ ? outlineWidth_ * ctx.pixelsPerUnit : 0.0f;
  // The margin covers the outline and soft edge; without it a shape just outside the view would
  // lose a rim that still reaches in.
  if (!ctx.mayBeVisible(px, outlinePx + mesh_tuning::kSoftEdgePx)) return;
  // Declared outside the block because `tris` may point to it until the mesh is built.
  std::vector<int> own;
  if (!tris) {
    own = triangulate(px, convex);
    tris = &own;
  }
  Mesh mesh;
  // The outline goes in before the fill, which then covers its inner part.
  if (outlinePx > 0) mesh.addShape(px, *tris, outlineColor(), outlinePx);
  mesh.addShape(px, *tris, color_, 0.0f);
  ctx.painter.drawShapes(mesh);
}

void SpriteRenderer::drawLine(DrawContext& ctx, const Affine& toPixels) {
  if (points_.size() < 2) {
    warnOnce("a line needs at least 2 points");
    return;
  }
  float r = std::fabs(lineWidth_) * 0.5f;
  int segments = circleSegments(r * linearScale(toPixels));
  std::vector<std::vector<Vec2>> pieces;
  // One round-ended piece per pair of neighbours: 3 points give 2 pieces, whose round ends overlap
  // at the middle point and form the joint.
  for (size_t i = 0; i + 1 < points_.size(); ++i)
    pieces.push_back(transformed(toPixels, segmentCapsule(points_[i], points_[i + 1], r, segments)));
  float outlinePx = outline_ ? outlineWidth_ * ctx.pixelsPerUnit : 0.0f;
  // Gathers the contours of the pieces so that the line is tested for visibility as a whole.
  std::vector<Vec2> ends;
  for (auto& p : pieces) ends.insert(ends.end(), p.begin(), p.end());
  if (!ctx.mayBeVisible(ends, outlinePx + mesh_tuning::kSoftEdgePx)) return;
  Mesh mesh;
  // Every outline first, so the joints of the fill stay clean.
  if (outlinePx > 0)
    for (auto& p : pieces) mesh.addShape(p, triangulate(p, true), outlineColor(), outlinePx);
  for (auto& p : pieces) mesh.addShape(p, triangulate(p, true), color_, 0.0f);
  ctx.painter.drawShapes(mesh);
}

void SpriteRenderer::drawImage(DrawContext& ctx, const Affine& toPixels) {
  if (sprite_.empty()) return;
  const Texture* tex = ctx.textures.get(sprite_);
  if (!tex) return;  // logged by the cache
  Vec2 size = size_;
  // Needs the loaded texture, so it comes after the lookup. A 200 by 100 picture at 100 pixels per
  // unit is 2 by 1 units; a zero or negative setting falls back to the default and so never
  // divides.
  if (nativeSize_) {
    float ppu = pixelsPerUnit_ > 0 ? pixelsPerUnit_ : sprite_tuning::kPixelsPerUnit;
    size = {tex->width() / ppu, tex->height() / ppu};
  }
  Vec2 min{-pivot_.x * size.x, -pivot_.y * size.y};
  Vec2 max = min + size;
  // Picture rows run downward; local y runs upward, so the top-left corner is (min x, max y).
  Vec2 corners[4] = {toPixels.apply({min.x, max.y}), toPixels.apply({max.x, max.y}), toPixels.apply({max.x, min.y}),
                     toPixels.apply({min.x, min.y})};
  if (!ctx.mayBeVisible(corners, 1.0f)) return;
  // A single repeat is one quad and needs neither the inverse matrix nor the cell ranges.
  if (tiling_.x == 1 && tiling_.y == 1) {
    ctx.painter.drawTexture(*tex, corners, {0, 0, 1, 1}, color_);
    return;
  }
  drawTiles(ctx, *tex, toPixels, min, size);
}

void SpriteRenderer::drawTiles(DrawContext& ctx, const Texture& tex, const Affine& toPixels, Vec2 min, Vec2 size) {
  // Written as !(x > 0) so that NaN is rejected along with zero and negatives, before the
  // divisions below.
  if (!(tiling_.x > 0) || !(tiling_.y > 0) || !std::isfinite(tiling_.x) || !std::isfinite(tiling_.y)) {
    warnOnce("a tiling that is not a positive number");
    return;
  }
  // A width of 10 with tiling 2.5 gives cells 4 wide: two whole columns and a third cut to 2.
  const Vec2 cell{size.x / tiling_.x, size.y / tiling_.y};
  // The cells that can be in view: the view's corners taken back into the sprite's frame.
  const Affine back = toPixels.inverse();
  const Rect& v = ctx.view;
  // Becomes the box around the view's corners in local units. For a rotated sprite it is larger
  // than the view, which adds some unseen cells but misses none.
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 px : {Vec2{v.x, v.y}, Vec2{v.x + v.w, v.y}, Vec2{v.x + v.w, v.y + v.h}, Vec2{v.x, v.y + v.h}}) {
    Vec2 p = back.apply(px);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  const int nx = static_cast<int>(std::ceil(tiling_.x)), ny = static_cast<int>(std::ceil(tiling_.y));
  // Gives the half-open range [a, b) of cells that touch from..to. With origin -5, step 4 and a
  // view from -2 to 2, floor(0.75) is 0 and ceil(1.75) is 2, so cells 0 and 1 are drawn.
  auto range = [](float from, float to, float origin, float step, int count, int& a, int& b) {
    a = std::clamp(static_cast<int>(std::floor((from - origin) / step)), 0, count);
    b = std::clamp(static_cast<int>(std::ceil((to - origin) / step)), 0, count);
  };
  int i0, i1, j0, j1;
  range(lo.x, hi.x, min.x, cell.x, nx, i0, i1);
  range(lo.y, hi.y, min.y, cell.y, ny, j0, j1);
  // Widened to 64 bits, as 50000 by 50000 cells would overflow an int. Past the limit no tile is
  // drawn; exactly 200 by 100 still passes.
  if (static_cast<int64_t>(i1 - i0) * (j1 - j0) > sprite_tuning::kMaxTilesDrawn) {
    warnOnce("more tiles in view than are drawn");
    return;
  }
  const Vec2 max = min + size;
  for (int j = j0; j < j1; ++j)
    for (int i = i0; i < i1; ++i) {
      Vec2 a{min.x + i * cell.x, min.y + j * cell.y};
      // The last column and row stop at the sprite's edge. A cell 4 wide cut to 2 has u = 0.5 and
      // shows the left half of the picture, unsquashed.
      Vec2 b{std::min(a.x + cell.x, max.x), std::min(a.y + cell.y, max.y)};
      float u = (b.x - a.x) / cell.x, w = (b.y - a.y) / cell.y;
      Vec2 corners[4] = {toPixels.apply({a.x, b.y}), toPixels.apply({b.x, b.y}), toPixels.apply({b.x, a.y}),
                         toPixels.apply({a.x, a.y})};
      // A cut cell at the top shows the lower part of the picture.
      ctx.painter.drawTexture(tex, corners, {0, 1 - w, u, w}, color_);
    }
}

}  // namespace render
