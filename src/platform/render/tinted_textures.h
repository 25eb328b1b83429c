#pragma once
// Tinted and scaled copies of textures, for the software renderer. Its blitter has fast paths
// for plain alpha blending of pictures in the frame's format at their own size only: a picture
// drawn with a colour tint goes through a generic per-pixel path several times slower, and a
// scaled one through a scratch surface. So a picture that keeps its tint is drawn from a copy
// with the tint applied, and one that also keeps its size in whole pixels (the vignette, a
// backdrop while the camera holds its zoom) from a copy scaled to that size as well.
//
// Copies are made on the second frame in a row the same tint (and size) is asked for, so tints
// and sizes that change every frame never pay for copies. They are keyed by the source
// texture's id and the tint as bytes; a tinted copy not asked for in kMaxIdleFrames frames and
// a scaled copy not asked for in the last frame are dropped.
#include <SDL2/SDL_pixels.h>

#include <cstdint>
#include <map>
#include <utility>

#include "render/texture.h"

struct SDL_Renderer;

namespace render {

namespace tint_tuning {
constexpr uint64_t kMaxIdleFrames = 120;    // frames a tinted copy is kept without being drawn
constexpr int64_t kMaxPixels = 16ll << 20;  // pixels of all copies together (64 MB)
}  // namespace tint_tuning

class TintedTextures {
 public:
  TintedTextures(SDL_Renderer* renderer, DeviceToken device) : renderer_(renderer), device_(std::move(device)) {}

  // The copy of `source` with `tint` applied, or nullptr when the source should be drawn tinted
  // as it is (first sight of this tint, over the size cap, or the copy failed). Making a copy
  // switches the renderer's target and back: the caller must set its clip again after a call.
  const Texture* get(const Texture& source, SDL_Color tint);
  // The copy of `source` tinted and scaled to width x height pixels, to be drawn unscaled;
  // nullptr when it should be drawn as it is. Same rules as get().
  const Texture* scaled(const Texture& source, SDL_Color tint, int width, int height);
  // Ages the copies: call once a frame, before drawing.
  void nextFrame();

  size_t size() const { return copies_.size(); }
  int64_t pixels() const { return pixels_; }

 private:
  Texture make(const Texture& source, SDL_Color tint, int width, int height) const;

  struct Copy {
    Texture texture;  // tinted, at the source's size; empty until the tint is seen twice
    uint64_t firstUse = 0, lastUse = 0;
    bool failed = false;
    Texture scaled;  // the tinted picture at one size
    uint64_t scaledUse = 0;
    int wantWidth = 0, wantHeight = 0;  // the size asked for last, and when
    uint64_t wantFrame = 0;
  };
  using Key = std::pair<uint64_t, uint32_t>;  // texture id, tint rgba
  Copy* entry(const Texture& source, SDL_Color tint);
  void release(Texture& t);

  SDL_Renderer* renderer_;
  DeviceToken device_;
  std::map<Key, Copy> copies_;
  uint64_t frame_ = 1;  // frame 0 is never "the frame before" a first request
  int64_t pixels_ = 0;
};

}  // namespace render
