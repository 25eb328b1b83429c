#pragma once
// A flat sprite: a shape filled with a colour and a thin darker outline, or a PNG picture from the
// resources tinted by the colour. Drawn with the object's drawing pose, so physics bodies move
// smoothly between steps.
//
// Geometry is in the object's local units: box, circle and capsule fill `size` around the
// `pivot` (0..1 of the size, 0.5 is the centre); a capsule has round ends along its longer side;
// a polygon and a line use their points as given (a line is `lineWidth` thick with round ends).
// A picture without an explicit size is its pixel size over `pixelsPerUnit`. The outline width
// is in world units and does not follow the object's scale.
#include <string>
#include <vector>

#include "engine/math.h"
#include "render/drawable.h"

namespace render {

class Texture;

enum class SpriteShape { Box, Circle, Capsule, Polygon, Line, Image };

namespace sprite_tuning {
constexpr float kOutlineWidth = 0.04f;    // world units: thin at every zoom the game uses
constexpr float kOutlineDarken = 0.6f;    // automatic outline colour: the fill's rgb times this
constexpr float kPixelsPerUnit = 100.0f;  // picture pixels per world unit
constexpr int kMaxTilesDrawn = 20000;     // repeats of a tiled picture drawn at most in one view
}  // namespace sprite_tuning

class SpriteRenderer : public Drawable {
 public:
  // Template fields: "shape" ("box", "circle", "capsule", "polygon", "line", "image"), "size",
  // "pivot", "color", "outline" (bool), "outlineColor", "outlineWidth", "points" ([[x, y], ...]),
  // "lineWidth", "sprite" (resource name of a PNG; implies "image"), "pixelsPerUnit",
  // "flipX", "flipY", "sortingOrder", "tiling" ([x, y]: a picture repeated that many times across
  // its size, as a grid is; only the repeats in view are drawn).
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void draw(DrawContext& ctx) override;

  SpriteShape shape() const { return shape_; }
  void setShape(SpriteShape shape) { shape_ = shape; }
  engine::Vec2 size() const { return size_; }
  void setSize(engine::Vec2 size) {
    size_ = size;
    nativeSize_ = false;
  }
  engine::Vec2 pivot() const { return pivot_; }
  void setPivot(engine::Vec2 pivot) { pivot_ = pivot; }
  // Fill colour of a shape, tint of a picture.
  engine::Color color() const { return color_; }
  void setColor(engine::Color c) { color_ = c; }
  bool outline() const { return outline_; }
  void setOutline(bool on) { outline_ = on; }
  // The outline colour: the one set, else the fill darkened (so tinting keeps it matching).
  engine::Color outlineColor() const;
  void setOutlineColor(engine::Color c) {
    outlineColor_ = c;
    hasOutlineColor_ = true;
  }
  float outlineWidth() const { return outlineWidth_; }
  void setOutlineWidth(float w) { outlineWidth_ = w; }
  const std::vector<engine::Vec2>& points() const { return points_; }
  void setPoints(std::vector<engine::Vec2> points);
  float lineWidth() const { return lineWidth_; }
  void setLineWidth(float w) { lineWidth_ = w; }
  // The picture's resource name ("Folder/Name", without ".png"); an empty name draws nothing.
  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string name) {
    sprite_ = std::move(name);
    shape_ = SpriteShape::Image;
  }
  engine::Vec2 tiling() const { return tiling_; }
  void setTiling(engine::Vec2 t) { tiling_ = t; }
  bool flipX() const { return flipX_; }
  void setFlipX(bool f) { flipX_ = f; }
  bool flipY() const { return flipY_; }
  void setFlipY(bool f) { flipY_ = f; }

 private:
  void drawShape(DrawContext& ctx, const engine::Affine& toPixels);
  void drawLine(DrawContext& ctx, const engine::Affine& toPixels);
  void drawImage(DrawContext& ctx, const engine::Affine& toPixels);
  void drawTiles(DrawContext& ctx, const Texture& tex, const engine::Affine& toPixels, engine::Vec2 min,
                 engine::Vec2 size);
  void warnOnce(const char* what) const;

  SpriteShape shape_ = SpriteShape::Box;
  engine::Vec2 size_{1, 1};
  bool nativeSize_ = true;  // pictures only: until a size is given
  engine::Vec2 pivot_{0.5f, 0.5f};
  engine::Color color_ = engine::Color::white();
  engine::Vec2 tiling_{1, 1};
  bool outline_ = true;
  engine::Color outlineColor_{};
  bool hasOutlineColor_ = false;
  float outlineWidth_ = sprite_tuning::kOutlineWidth;
  std::vector<engine::Vec2> points_;
  std::vector<int> triangles_;  // of a polygon's points, kept with them
  bool convex_ = true;
  float lineWidth_ = 0.1f;
  std::string sprite_;
  float pixelsPerUnit_ = sprite_tuning::kPixelsPerUnit;
  bool flipX_ = false, flipY_ = false;
};

}  // namespace render
