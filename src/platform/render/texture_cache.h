#pragma once
// PNG pictures under resources/ as textures, loaded on first use by resource name ("Folder/Name",
// any case) and kept until the window closes. A missing or damaged picture is logged once and
// then reads as absent; nothing read from a file is ever used as a path.
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "render/image.h"
#include "render/texture.h"

struct SDL_Renderer;

namespace engine {
class Resources;
}

namespace render {

class TextureCache {
 public:
  // Largest PNG file read, in bytes.
  static constexpr uint64_t kMaxFileBytes = 64ull << 20;

  TextureCache(SDL_Renderer* renderer, DeviceToken device, const engine::Resources& resources);

  // The texture of the resource "Folder/Name.png"; nullptr when it is missing or unusable.
  const Texture* get(std::string_view resourceName);
  // A texture of a picture made at run time (thumbnails, captures); not cached.
  Texture make(const Image& image) const;
  // A texture of PNG bytes (stored thumbnails); empty (logged) when the bytes are unusable.
  Texture makeFromPng(std::span<const uint8_t> bytes) const;
  size_t size() const { return cache_.size(); }

 private:
  SDL_Renderer* renderer_;
  DeviceToken device_;
  const engine::Resources& resources_;
  std::map<std::string, Texture, std::less<>> cache_;  // by lower-case name; failures stay empty
};

}  // namespace render
