#pragma once
// An orthographic camera looking down the z axis at the x-y plane. Its object's position is the
// centre of the view; the object's rotation and scale are ignored. The view is 2 x size world
// units high and as wide as the aspect of its pixel rectangle gives.
//
// Screen points are pixels of the camera's target (the window's frame, or its render target)
// from the top left, y downward. The viewport is a normalized rectangle of the target with its
// origin at the bottom left (0, 0, 1, 1 is the whole target). Cameras draw in order of depth,
// lower first; each draws the objects whose layer is in its culling mask.
#include <cstdint>
#include <memory>

#include "engine/component.h"
#include "engine/math.h"
#include "render/rect.h"

namespace engine {
class Engine;
}

namespace render {

class RenderTarget;

class Camera : public engine::Component {
 public:
  // Template fields: "orthographicSize" (number), "background" (colour), "clear" (bool),
  // "viewport" ([x, y, w, h]), "depth" (number), "cullingMask" (layer list, or a bit mask number),
  // "main" (bool).
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;

  // Half the view height in world units. A size that is not a positive number draws nothing.
  float orthographicSize() const { return size_; }
  void setOrthographicSize(float size) { size_ = size; }
  engine::Color backgroundColor() const { return background_; }
  void setBackgroundColor(engine::Color c) { background_ = c; }
  // Whether the camera fills its rectangle with the background before drawing.
  bool clearsBackground() const { return clear_; }
  void setClearsBackground(bool clear) { clear_ = clear; }
  Rect viewport() const { return viewport_; }
  void setViewport(Rect normalized) { viewport_ = normalized; }
  float depth() const { return depth_; }
  void setDepth(float depth) { depth_ = depth; }
  uint32_t cullingMask() const { return mask_; }
  void setCullingMask(uint32_t mask) { mask_ = mask; }
  bool seesLayer(int layer) const { return layer >= 0 && layer < 32 && (mask_ >> layer) & 1u; }

  // Off-screen target to draw into instead of the window (nullptr: the window).
  const std::shared_ptr<RenderTarget>& targetTexture() const { return target_; }
  void setTargetTexture(std::shared_ptr<RenderTarget> target) { target_ = std::move(target); }

  // Size in pixels of what the camera draws into now: its target, else the engine's screen.
  int targetWidth() const;
  int targetHeight() const;
  // The camera's rectangle in pixels of a target of the given size (y down from the top).
  Rect pixelRectIn(int targetWidth, int targetHeight) const;
  Rect pixelRect() const { return pixelRectIn(targetWidth(), targetHeight()); }
  float aspect() const;  // width / height of the pixel rectangle
  // Pixels per world unit in a rectangle of this height.
  float pixelsPerUnit(const Rect& pixelRect) const { return pixelRect.h / (2.0f * size_); }
  // Matrix from world x-y to pixels of a target, for the given pixel rectangle.
  engine::Affine worldToPixels(const Rect& pixelRect) const;

  engine::Vec2 worldToScreenPoint(engine::Vec2 world) const;
  engine::Vec2 screenToWorldPoint(engine::Vec2 screen) const;
  // With depth: the screen point's z is the distance in front of the camera (world z - camera z).
  engine::Vec3 worldToScreenPointWithDepth(engine::Vec3 world) const;
  engine::Vec3 screenToWorldPointAtDepth(engine::Vec3 screen) const;
  // Viewport points: 0..1 across the camera's rectangle, origin bottom left.
  engine::Vec2 worldToViewportPoint(engine::Vec2 world) const;

  // Marks the scene's main camera (the one game code follows and converts the pointer with).
  bool isMain() const { return main_; }
  void setMain(bool main) { main_ = main; }
  // The scene's main camera: the first active one marked main, else the active one of lowest
  // depth; nullptr without cameras.
  static Camera* main(engine::Engine& engine);

 private:
  float size_ = 5.0f;
  engine::Color background_ = engine::Color::rgb255(49, 77, 121);
  bool clear_ = true;
  Rect viewport_{0, 0, 1, 1};
  float depth_ = 0;
  uint32_t mask_ = 0xFFFFFFFFu;
  std::shared_ptr<RenderTarget> target_;
  bool main_ = false;
};

}  // namespace render
