#pragma once
// Base of everything an interface canvas draws (images, texts). A graphic draws its object's
// rectangle; with raycastTarget it also takes the pointer there, so it blocks what lies under it
// (other widgets and the world; see passesToWorld).
//
// The drawn colour is `color` x the tint of a selectable that drives this graphic (press and
// hover states) with alpha further multiplied by the alpha groups above.
#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/math.h"
#include "ui/clone.h"

namespace render {
class Painter;
class TextureCache;
class TextRenderer;
}  // namespace render

namespace ui {

class RectTransform;

// What a graphic needs to draw itself. textures and text may be absent (headless runs without a
// window): graphics then draw what they can.
struct DrawContext {
  render::Painter& painter;
  render::TextureCache* textures = nullptr;
  render::TextRenderer* text = nullptr;
};

// One graphic as the layout pass placed it.
struct DrawItem {
  engine::Affine toPixels;  // local units to target pixels
  float alpha = 1;          // of the alpha groups above
};

class Graphic : public engine::Component, public Savable {
 public:
  engine::Color color = engine::Color::white();
  bool raycastTarget = true;
  // A target that takes the pointer (enter, exit, presses) yet leaves it to the world as well:
  // an editing area over the scene, whose widgets on top still block as usual.
  bool passesToWorld = false;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void save(nlohmann::json& fields, const SaveContext& ctx) const override;

  // Multiplied into the colour by a selectable (hover, press, disabled).
  engine::Color tint() const { return tint_; }
  void setTint(engine::Color t) { tint_ = t; }
  // The colour to draw with: color x tint, alpha x group alpha.
  engine::Color drawColor(float groupAlpha) const;

  RectTransform* rectTransform() const;
  // Whether a point (local units) hits this graphic; the rectangle by default.
  virtual bool hitTest(engine::Vec2 local) const;
  virtual void draw(DrawContext& ctx, const DrawItem& item) = 0;

 private:
  engine::Color tint_ = engine::Color::white();
};

}  // namespace ui
