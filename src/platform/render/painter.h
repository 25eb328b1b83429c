#pragma once
// Drawing in pixels on whatever the window's renderer currently draws into (the frame, or a
// render target). The renderer hands one to every drawable and overlay; the interface builds its
// widgets on it. Pixel coordinates run from the top left of the target, y downward.
//
// On the software renderer (headless runs, screenshots) drawing takes its fast paths: opaque
// triangles are filled without blending, tinted pictures are drawn from tinted copies, and
// shapes that stay the same from frame to frame from pictures baked of them.
#include <memory>
#include <optional>
#include <span>

#include "engine/math.h"
#include "render/rect.h"
#include "render/shape_mesh.h"
#include "render/texture.h"

struct SDL_Renderer;

namespace render {

class BakedShapes;
class TintedTextures;

class Painter {
 public:
  // The device token is for the textures the painter makes for itself (tinted copies, bakes).
  explicit Painter(SDL_Renderer* renderer, DeviceToken device = {});
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  SDL_Renderer* sdl() const { return renderer_; }
  bool software() const { return software_; }
  // Call once a frame before drawing (ages what the painter keeps between frames).
  void beginFrame();
  // Size in pixels of what is drawn into now.
  int targetWidth() const;
  int targetHeight() const;

  // Submits a mesh in one call; with a texture its vertex colours tint the texture.
  void draw(const Mesh& mesh, const Texture* texture = nullptr);
  // Submits a mesh of flat shapes that may come again unchanged (up to a move by whole pixels)
  // next frame: on the software renderer it is then drawn from a baked picture.
  void drawShapes(const Mesh& mesh);
  // On the software renderer, a white soft-edged disc of the radius in pixels centred in its
  // texture (round particles are stamped with it, tinted); nullptr elsewhere.
  const Texture* disc(float radiusPx);

  void fillRect(Rect r, engine::Color color);
  // A shape (pixel contour) with an outline of outlineWidthPx drawn behind it; soft edges.
  void drawShape(std::span<const engine::Vec2> contour, bool convex, engine::Color fill, engine::Color outline,
                 float outlineWidthPx);
  // The whole texture (or the uv part of it, 0..1) on a quad given top-left, top-right,
  // bottom-right, bottom-left; tinted by the colour.
  void drawTexture(const Texture& texture, const engine::Vec2 corners[4], Rect uv = {0, 0, 1, 1},
                   engine::Color tint = engine::Color::white());
  void drawTexture(const Texture& texture, Rect dst, engine::Color tint = engine::Color::white());

  // Limits drawing to a rectangle (nullopt: the whole target). Scroll views and camera viewports.
  void setClip(std::optional<Rect> clip);
  std::optional<Rect> clip() const { return clip_; }

 private:
  void submit(const Mesh& mesh, SDL_Texture* texture, size_t firstIndex, size_t indexCount, bool blend);

  SDL_Renderer* renderer_;
  bool software_ = false;
  std::unique_ptr<TintedTextures> tinted_;
  std::unique_ptr<BakedShapes> baked_;
  std::optional<Rect> clip_;
  Mesh scratch_;
};

}  // namespace render
