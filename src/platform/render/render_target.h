#pragma once
// An off-screen picture a camera can draw into (thumbnails, icons), with its pixels read back.
// Give a camera one through Camera::setTargetTexture, or render a camera into it once with
// Renderer::renderCamera. Belongs to the window it was made on (see texture.h).
#include <cstdint>
#include <optional>
#include <vector>

#include "render/image.h"
#include "render/texture.h"

struct SDL_Renderer;

namespace render {

class Window;

class RenderTarget {
 public:
  static constexpr int kMaxSide = 8192;  // pixels

  // A target of width x height pixels (clamped to 1..kMaxSide), cleared to transparent black.
  RenderTarget(Window& window, int width, int height);

  bool ok() const { return static_cast<bool>(texture_); }
  int width() const { return texture_.width(); }
  int height() const { return texture_.height(); }
  const Texture& texture() const { return texture_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }

  // The pixels drawn so far; with `opaque` every alpha reads 255 (pictures for files, where
  // blending rounding must not leave a background slightly see-through).
  std::optional<Image> readPixels(bool opaque = false) const;
  // PNG bytes of the opaque pixels; empty (logged) on failure.
  std::vector<uint8_t> encodePng() const;

 private:
  SDL_Renderer* renderer_ = nullptr;
  Texture texture_;
};

}  // namespace render
