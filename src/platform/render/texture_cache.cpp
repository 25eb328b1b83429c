/*
 * Answers picture requests from a map keyed by lower-cased name; a first request finds the file,
 * reads it, decodes it and turns the image into a texture. Entries are never erased, so a returned
 * pointer lasts as long as the cache. Textures made from images or PNG bytes at run time bypass
 * the map.
 */
#include "render/texture_cache.h"

#include "engine/log.h"
#include "engine/resources.h"
#include "io/atomic_file.h"
#include "render/png.h"

namespace render {

TextureCache::TextureCache(SDL_Renderer* renderer, DeviceToken device, const engine::Resources& resources)
    : renderer_(renderer), device_(std::move(device)), resources_(resources) {}

const Texture* TextureCache::get(std::string_view resourceName) {
  std::string key = engine::Resources::lower(resourceName);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second ? &it->second : nullptr;
  // The entry goes in before loading, so each early return below leaves an empty texture, which
  // the lookup above answers with nullptr without trying again.
  Texture& slot = cache_[key];
  auto path = resources_.find(resourceName, ".png");
  if (!path) {
    engine::log::warn("Picture \"{}\" is not among the resources; it is not drawn", resourceName);
    return nullptr;
  }
  auto bytes = io::readFile(*path, kMaxFileBytes);
  if (!bytes) {
    engine::log::warn("Picture \"{}\" cannot be read; it is not drawn", resourceName);
    return nullptr;
  }
  auto image = png::decode(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
  if (!image) {
    engine::log::warn("Picture \"{}\" is damaged; it is not drawn", resourceName);
    return nullptr;
  }
  slot = Texture::fromImage(renderer_, *image, device_);
  return slot ? &slot : nullptr;
}

Texture TextureCache::make(const Image& image) const { return Texture::fromImage(renderer_, image, device_); }

Texture TextureCache::makeFromPng(std::span<const uint8_t> bytes) const {
  auto image = png::decode(bytes);
  return image ? make(*image) : Texture{};
}

}  // namespace render
