#pragma once
// Drawing in pixels on whatever the window's renderer currently draws into (the frame, or a
// render target). The renderer hands one to every drawable and overlay; the interface builds its
// widgets on it. Pixel coordinates run from the top left of the target, y downward.
#include <optional>
#include <span>

#include "engine/math.h"
#include "render/rect.h"
#include "render/shape_mesh.h"

struct SDL_Renderer;

namespace render {

class Texture;

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

  SDL_Renderer* sdl() const { return renderer_; }
  // Size in pixels of what is drawn into now.
  int targetWidth() const;
  int targetHeight() const;

  // Submits a mesh in one call; with a texture its vertex colours tint the texture.
  void draw(const Mesh& mesh, const Texture* texture = nullptr);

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
  SDL_Renderer* renderer_;
  std::optional<Rect> clip_;
  Mesh scratch_;
};

}  // namespace render
