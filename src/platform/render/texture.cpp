#include "render/texture.h"

#include <SDL2/SDL.h>

#include "engine/log.h"
#include "render/image.h"

namespace render {

Texture::Texture(SDL_Texture* texture, int width, int height, DeviceToken device)
    : texture_(texture), width_(width), height_(height), device_(std::move(device)) {}

Texture::~Texture() { release(); }

Texture::Texture(Texture&& o) noexcept
    : texture_(o.texture_), width_(o.width_), height_(o.height_), device_(std::move(o.device_)) {
  o.texture_ = nullptr;
  o.width_ = o.height_ = 0;
}

Texture& Texture::operator=(Texture&& o) noexcept {
  if (this != &o) {
    release();
    texture_ = o.texture_;
    width_ = o.width_;
    height_ = o.height_;
    device_ = std::move(o.device_);
    o.texture_ = nullptr;
    o.width_ = o.height_ = 0;
  }
  return *this;
}

void Texture::release() {
  if (texture_ && !device_.expired()) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}

Texture Texture::fromImage(SDL_Renderer* renderer, const Image& image, DeviceToken device) {
  if (!renderer || image.empty()) return {};
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!t) {
    engine::log::error("Cannot make a {}x{} texture: {}", image.width, image.height, SDL_GetError());
    return {};
  }
  SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return Texture(t, image.width, image.height, std::move(device));
}

}  // namespace render
