#pragma once
// A filled rectangle of the object's rectangle: a sprite (a PNG under resources/, by name) or a
// flat shape (rectangle, rounded rectangle, circle) with an optional outline and drop shadow.
// fillAmount (0..1) shows part of it along the fill method: progress bars, timers.
//
// A picture made at run time (a stored thumbnail) can stand in for the sprite: setPicture.
//
// Template fields: "sprite" ("Folder/Name"), "color", "shape" ("rect", "rounded", "circle"),
// "cornerRadius", "outlineColor", "outlineWidth", "shadowColor", "shadowOffset", "fillMethod"
// ("none", "horizontal", "vertical", "radial"), "fillAmount", "fillOrigin" (0 left/bottom/top,
// 1 right/top), "preserveAspect", "raycastTarget". Sizes are canvas units.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/texture.h"
#include "ui/graphic.h"

namespace ui {

enum class ImageShape { Rect, Rounded, Circle };
enum class FillMethod { None, Horizontal, Vertical, Radial };

class Image : public Graphic {
 public:
  std::string sprite;
  ImageShape shape = ImageShape::Rect;
  float cornerRadius = 0;
  engine::Color outlineColor = engine::Color::clear();
  float outlineWidth = 0;
  engine::Color shadowColor = engine::Color::clear();
  engine::Vec2 shadowOffset{0, -6};
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool preserveAspect = false;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void draw(DrawContext& ctx, const DrawItem& item) override;
  const char* typeName() const override { return "Image"; }
  void save(nlohmann::json& fields, const SaveContext& ctx) const override;

  // The outline of the shape in local units after the fill (a pie for radial fills).
  std::vector<engine::Vec2> contour() const;
  // Sets the rectangle's size to the sprite's pixel size (native size); false without it.
  bool setNativeSize(DrawContext* ctx = nullptr);
  // Shows the PNG `name` ("Folder/Name", found without regard to case) at its pixel size, read
  // from the file's header; false (sprite cleared, logged once) when there is no such picture.
  bool setSpriteAtNativeSize(const std::string& name);
  // Native size remembered from the last draw of the sprite (0, 0 before).
  engine::Vec2 spriteSize() const { return spriteSize_; }

  // PNG bytes shown in place of the sprite, decoded when first drawn; empty bytes clear it. A
  // picture that cannot be decoded leaves the flat shape (a blank placeholder). Whether the
  // last draw showed the picture: hasPicture().
  void setPicture(std::vector<uint8_t> png);
  bool hasPicture() const { return picture_ && pictureOk_; }

 private:
  const render::Texture* pictureTexture(DrawContext& ctx);

  engine::Vec2 spriteSize_{};
  std::vector<uint8_t> png_;
  std::unique_ptr<render::Texture> picture_;
  bool pictureOk_ = false;
};

}  // namespace ui
