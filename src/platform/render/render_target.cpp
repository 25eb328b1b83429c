/*
 * Creates a texture that can be drawn into and reads its pixels back as a picture or as PNG bytes.
 * The constructor and readPixels both switch SDL's current drawing target and then put the
 * previous one back, so drawing already under way elsewhere continues where it was. A failed
 * creation leaves the texture empty, and reads then return nothing.
 */
#include "render/render_target.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/log.h"
#include "render/png.h"
#include "render/window.h"

namespace render {

RenderTarget::RenderTarget(Window& window, int width, int height) : renderer_(window.sdlRenderer()) {
  if (!renderer_) return;
  int w = std::clamp(width, 1, kMaxSide), h = std::clamp(height, 1, kMaxSide);
  if (w != width || h != height) engine::log::warn("Render target of {}x{} pixels is clamped to {}x{}", width, height, w, h);
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) {
    engine::log::error("Render target of {}x{} cannot be made: {}", w, h, SDL_GetError());
    return;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  texture_ = Texture(t, w, h, window.device());
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, t);
  // A new target texture has undefined contents, so it is cleared before anyone draws or reads.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderTarget(renderer_, previous);
}

std::optional<Image> RenderTarget::readPixels(bool opaque) const {
  if (!ok()) return std::nullopt;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, texture_.sdl());
  Image image(width(), height());
  int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width() * 4);
  // Restored before the result is checked, so a failed read also leaves the earlier target in
  // place.
  SDL_SetRenderTarget(renderer_, previous);
  if (rc != 0) {
    engine::log::error("Render target pixels cannot be read: {}", SDL_GetError());
    return std::nullopt;
  }
  if (opaque)
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

std::vector<uint8_t> RenderTarget::encodePng() const {
  auto image = readPixels(true);
  return image ? png::encode(*image) : std::vector<uint8_t>{};
}

}  // namespace render
