#pragma once
// Shapes drawn once into textures, for the software renderer, where filling blended triangles
// is slow (each goes through a scratch surface the size of its bounds) but copying a picture
// is fast. A mesh that comes again exactly, up to a move by whole pixels, on a later frame is
// baked into a texture and drawn as one copy from then on; interface panels, buttons and badges
// keep their shapes frame after frame. Meshes that change every frame (moving, fading) are
// never baked, as a bake is only made on the second frame the same mesh is drawn.
//
// Keyed by the whole mesh (vertex positions relative to the whole-pixel corner of its bounds,
// colours, indices): any change of shape or colour is another entry. A bake not drawn in
// kMaxIdleFrames frames is dropped.
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "render/texture.h"

namespace render {

class Mesh;

namespace bake_tuning {
constexpr uint64_t kMaxIdleFrames = 120;    // frames a bake is kept without being drawn
constexpr int64_t kMaxPixels = 8ll << 20;   // pixels of all bakes together (32 MB)
constexpr int kMaxSide = 2048;              // larger shapes are drawn as they are
constexpr float kMaxDiscRadius = 256.0f;    // pixels
constexpr int kDiscSegments = 24;           // at most, as a round particle has
}  // namespace bake_tuning

class BakedShapes {
 public:
  BakedShapes(SDL_Renderer* renderer, DeviceToken device) : renderer_(renderer), device_(std::move(device)) {}

  // Draws the untextured mesh from its bake and returns true, or returns false when the caller
  // must draw it as triangles (first sight, too large, over the cap, or the bake failed).
  bool draw(const Mesh& mesh);
  // A white disc of the radius (pixels, to a quarter pixel) with a soft rim, centred in its
  // texture: particles are stamped with it, tinted. nullptr when it cannot be made.
  const Texture* disc(float radiusPx);
  // Ages the bakes: call once a frame, before drawing.
  void nextFrame();

  // Draws triangles (pixel positions inside width x height) into a new texture with plain,
  // not premultiplied, colours; empty (logged once) on failure.
  static Texture bake(SDL_Renderer* renderer, const DeviceToken& device, const std::vector<SDL_Vertex>& vertices,
                      const std::vector<int>& indices, int width, int height);

  size_t size() const { return bakes_.size(); }
  int64_t pixels() const { return pixels_; }

 private:
  struct Bake {
    // Kept from the bake on, to tell meshes under the same hash apart.
    std::vector<SDL_Vertex> vertices;  // relative to the corner
    std::vector<int> indices;
    int width = 0, height = 0;
    Texture texture;  // empty while pending (seen on one frame only)
    uint64_t lastUse = 0;
    bool failed = false;  // drawn as triangles until it ages out
  };
  struct Disc {
    Texture texture;
    uint64_t lastUse = 0;
  };

  SDL_Renderer* renderer_;
  DeviceToken device_;
  std::unordered_map<uint64_t, Bake> bakes_;  // by a hash of the relative mesh
  std::unordered_map<int, Disc> discs_;       // by radius in quarter pixels
  uint64_t frame_ = 0;
  int64_t pixels_ = 0;
};

}  // namespace render
