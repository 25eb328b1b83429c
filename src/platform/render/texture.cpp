/*
 * Makes SDL textures and passes their ownership along by moves. The constructor gives each
 * non-null texture a fresh id, moves carry pointer, size, id and device token together, and
 * release() alone destroys, provided the token is still alive.
 */
#include "render/texture.h"

#include <SDL2/SDL.h>

#include "engine/log.h"
#include "render/frame_stats.h"
#include "render/image.h"

namespace render {

namespace {
uint64_t nextId() {
  // Counts from 1, leaving 0 to mean an empty texture.
  static uint64_t last = 0;  // main thread only
  return ++last;
}
}  // namespace

Texture::Texture(SDL_Texture* texture, int width, int height, DeviceToken device)
    : texture_(texture), width_(width), height_(height), id_(texture ? nextId() : 0), device_(std::move(device)) {}

Texture::~Texture() { release(); }

Texture::Texture(Texture&& o) noexcept
    : texture_(o.texture_), width_(o.width_), height_(o.height_), id_(o.id_), device_(std::move(o.device_)) {
  // The source must let go of the pointer, or both destructors would destroy the same texture.
  o.texture_ = nullptr;
  o.width_ = o.height_ = 0;
  o.id_ = 0;
}

Texture& Texture::operator=(Texture&& o) noexcept {
  if (this != &o) {
    // Comes before the members are overwritten, because the old texture must be checked against
    // its own device token.
    release();
    texture_ = o.texture_;
    width_ = o.width_;
    height_ = o.height_;
    id_ = o.id_;
    device_ = std::move(o.device_);
    o.texture_ = nullptr;
    o.width_ = o.height_ = 0;
    o.id_ = 0;
  }
  return *this;
}

void Texture::release() {
  if (texture_ && !device_.expired()) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}

Texture Texture::fromImage(SDL_Renderer* renderer, const Image& image, DeviceToken device) {
  // This surface only borrows the image's pixels, so freeing it leaves them alone. The const_cast
  // is for SDL's signature; the conversion just reads them.
  if (!renderer || image.empty()) return {};
  // Held as ARGB8888, the frame's own format: the software renderer then scales and blends the
  // picture without converting all of it on every draw.
  SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* argb = rgba ? SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (rgba) SDL_FreeSurface(rgba);
  SDL_Texture* t = argb ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height)
                        : nullptr;
  // Each step passes a null on, so this one test covers a failure in the wrapping, the conversion
  // or the creation.
  if (!t) {
    engine::log::error("Cannot make a {}x{} texture: {}", image.width, image.height, SDL_GetError());
    if (argb) SDL_FreeSurface(argb);
    return {};
  }
  SDL_UpdateTexture(t, nullptr, argb->pixels, argb->pitch);
  frame_stats::countUpload(image.width, image.height);
  SDL_FreeSurface(argb);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return Texture(t, image.width, image.height, std::move(device));
}

}  // namespace render
