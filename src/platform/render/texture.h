#pragma once
// An SDL texture owned by one object. Textures belong to the window's SDL renderer: when the
// window goes first, the renderer has already freed them, so a texture only frees its SDL texture
// while the window that made it is alive.
#include <cstdint>
#include <memory>

struct SDL_Texture;
struct SDL_Renderer;

namespace render {

struct Image;

// Proof of life of the window's renderer, shared with every texture made on it.
using DeviceToken = std::weak_ptr<void>;

class Texture {
 public:
  Texture() = default;
  Texture(SDL_Texture* texture, int width, int height, DeviceToken device);
  ~Texture();
  Texture(Texture&& o) noexcept;
  Texture& operator=(Texture&& o) noexcept;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A static texture with the picture's pixels; empty (logged) when SDL refuses.
  static Texture fromImage(SDL_Renderer* renderer, const Image& image, DeviceToken device);

  // nullptr when empty or when the window that made it is gone.
  SDL_Texture* sdl() const { return device_.expired() ? nullptr : texture_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Unique for each texture made (never reused, kept through moves); 0 when empty. Caches key
  // what they derive from a texture by it, since SDL may hand out a freed pointer again.
  uint64_t id() const { return id_; }
  explicit operator bool() const { return sdl() != nullptr; }

 private:
  void release();
  SDL_Texture* texture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  uint64_t id_ = 0;
  DeviceToken device_;
};

}  // namespace render
