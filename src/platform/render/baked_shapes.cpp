/*
 * Replaces meshes that repeat from frame to frame with one texture copy each. draw looks a mesh up
 * by a hash and, on its second frame in a row, has bake rasterize it on the CPU and upload the
 * result. disc keeps white circles by radius and goes through the same bake. Both maps share
 * frame_, which nextFrame advances to find idle entries, and pixels_, which gains a texture's area
 * when it is made and must lose it when the texture goes.
 */
#include "render/baked_shapes.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log.h"
#include "render/frame_stats.h"
#include "render/shape_mesh.h"

namespace render {

namespace {

// FNV-1a over raw bytes.
uint64_t mix(uint64_t h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// Compares bytes, just as mix hashes them. SDL_Vertex has no padding, so no stray bytes take part;
// 0.0 and -0.0 count as different, which costs at most another bake.
bool sameVertices(const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(SDL_Vertex)) == 0;
}

// Back from colours blended over a clear surface (colour times alpha) to plain colours, so the
// bake drawn with ordinary blending gives what the triangles would have given.
void unpremultiply(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint32 p = row[x];
      Uint32 a = p >> 24;
      // Alpha 0 would divide by zero, and at 255 the colour is already plain.
      if (a == 0 || a == 255) continue;
      // Rounded division: a channel of 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. The cap
      // matters when blending has rounded a channel above its alpha: 130 at alpha 128 would give
      // 259 and spill into the next channel.
      auto channel = [&](int shift) { return std::min<Uint32>(255, (((p >> shift) & 0xff) * 255 + a / 2) / a); };
      row[x] = a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
    }
  }
}

}  // namespace

bool BakedShapes::draw(const Mesh& mesh) {
  const auto& v = mesh.vertices();
  if (!renderer_ || v.empty() || mesh.indices().empty()) return false;
  float minX = v[0].position.x, minY = v[0].position.y, maxX = minX, maxY = minY;
  for (const SDL_Vertex& p : v) {
    minX = std::min(minX, p.position.x);
    maxX = std::max(maxX, p.position.x);
    minY = std::min(minY, p.position.y);
    maxY = std::max(maxY, p.position.y);
  }
  if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY)) return false;
  if (maxX - minX > bake_tuning::kMaxSide || maxY - minY > bake_tuning::kMaxSide) return false;
  // Only the whole-pixel part is taken off: a left edge at 10.25 becomes 0.25, and so does one at
  // 15.25, so both share a key. A move by half a pixel changes the soft edges and gets another
  // key.
  const float ox = std::floor(minX), oy = std::floor(minY);
  std::vector<SDL_Vertex> rel(v);
  for (SDL_Vertex& p : rel) {
    p.position.x -= ox;
    p.position.y -= oy;
  }
  const auto& idx = mesh.indices();
  uint64_t key = mix(mix(14695981039346656037ull, rel.data(), rel.size() * sizeof(SDL_Vertex)), idx.data(),
                     idx.size() * sizeof(int));
  auto [it, added] = bakes_.try_emplace(key);
  Bake& bake = it->second;
  // A pending entry holds no vertices to compare. If its hash is shared by another mesh, the bake
  // below is still right, since it is made from the mesh being drawn now.
  if (!added && (bake.texture || bake.failed) && (bake.indices != idx || !sameVertices(bake.vertices, rel))) {
    // Another mesh under the same hash: this one takes the slot.
    pixels_ -= static_cast<int64_t>(bake.texture.width()) * bake.texture.height();
    bake = Bake{};
    added = true;
  }
  // Read before it is overwritten, as the pending test needs the previous draw. A mesh first seen
  // in frame 7 and drawn again in frame 7 stays pending; drawn in frame 8 it is baked.
  const uint64_t last = bake.lastUse;
  bake.lastUse = frame_;
  // lastUse has already moved on, so a failed mesh that is drawn every frame stays failed; it gets
  // another try only after it has been idle long enough for nextFrame to drop it.
  if (bake.failed) return false;
  if (!bake.texture) {
    // Pending: baked only when it was drawn the frame before too.
    if (added || last != frame_ - 1) return false;
    // One spare pixel beyond the far edge: bounds from 10.25 to 20.5 give ox = 10 and a width of
    // 11 + 1 = 12.
    bake.width = static_cast<int>(std::ceil(maxX - ox)) + 1;
    bake.height = static_cast<int>(std::ceil(maxY - oy)) + 1;
    bake.vertices = std::move(rel);
    bake.indices = idx;
    int64_t area = static_cast<int64_t>(bake.width) * bake.height;
    if (pixels_ + area > bake_tuning::kMaxPixels) {
      bake.failed = true;  // over the cap: drawn as triangles until it ages out
      return false;
    }
    bake.texture = BakedShapes::bake(renderer_, device_, bake.vertices, bake.indices, bake.width, bake.height);
    if (!bake.texture) {
      bake.failed = true;
      return false;
    }
    pixels_ += area;
  }
  SDL_Rect dst{static_cast<int>(ox), static_cast<int>(oy), bake.width, bake.height};
  frame_stats::countDraw();
  return SDL_RenderCopy(renderer_, bake.texture.sdl(), nullptr, &dst) == 0;
}

const Texture* BakedShapes::disc(float radiusPx) {
  // Written as a negated test so that NaN is refused too.
  if (!renderer_ || !(radiusPx > 0) || radiusPx > bake_tuning::kMaxDiscRadius) return nullptr;
  // The radius snaps to quarters: 3.1 gives 12 and is drawn as 3.0, while 0.05 would round to 0
  // and is raised to 1, a radius of 0.25.
  int quarters = std::max(1, static_cast<int>(std::lround(radiusPx * 4)));
  Disc& d = discs_[quarters];
  d.lastUse = frame_;
  // The pointer stays good while other discs are added, as unordered_map does not move its
  // elements, but ends when nextFrame erases the entry. A disc whose bake failed is tried again on
  // the next call.
  if (d.texture) return &d.texture;
  float r = static_cast<float>(quarters) / 4;
  // The side is always even, so the centre falls on a pixel corner and the disc is symmetric, with
  // at least one clear pixel around the rim.
  int side = 2 * static_cast<int>(std::ceil(r + mesh_tuning::kSoftEdgePx)) + 2;
  float c = static_cast<float>(side) / 2;
  std::vector<engine::Vec2> contour = circleContour({c, c}, r, std::min(circleSegments(r), bake_tuning::kDiscSegments));
  Mesh mesh;
  mesh.addShape(contour, triangulate(contour, true), engine::Color::white(), 0.0f);
  d.texture = bake(renderer_, device_, mesh.vertices(), mesh.indices(), side, side);
  if (!d.texture) return nullptr;
  // Discs count toward the total that draw holds against kMaxPixels, but are not refused by that
  // cap themselves.
  pixels_ += static_cast<int64_t>(side) * side;
  return &d.texture;
}

void BakedShapes::nextFrame() {
  ++frame_;
  for (auto it = discs_.begin(); it != discs_.end();) {
    if (frame_ - it->second.lastUse <= bake_tuning::kMaxIdleFrames) {
      ++it;
      continue;
    }
    pixels_ -= static_cast<int64_t>(it->second.texture.width()) * it->second.texture.height();
    it = discs_.erase(it);
  }
  for (auto it = bakes_.begin(); it != bakes_.end();) {
    const Bake& b = it->second;
    // A mesh drawn in the frame just ended has idle 1 here, which keeps a pending entry alive for
    // the second sighting that draw waits for.
    uint64_t idle = frame_ - b.lastUse;
    // A pending mesh not drawn in the last frame is forgotten at once: moving shapes come new
    // every frame and must not pile up.
    bool keep = (b.texture || b.failed) ? idle <= bake_tuning::kMaxIdleFrames : idle <= 1;
    if (keep) {
      ++it;
      continue;
    }
    pixels_ -= static_cast<int64_t>(b.texture.width()) * b.texture.height();
    it = bakes_.erase(it);
  }
}

Texture BakedShapes::bake(SDL_Renderer* renderer, const DeviceToken& device, const std::vector<SDL_Vertex>& v,
                          const std::vector<int>& idx, int width, int height) {
  if (!renderer || width <= 0 || height <= 0) return {};
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!r) {
    engine::log::warnOnce("shape-bake", fmt::format("A shape cannot be baked: {}", SDL_GetError()));
    if (surface) SDL_FreeSurface(surface);
    return {};
  }
  // The surface must start fully transparent: unpremultiply relies on each colour having been
  // blended over nothing.
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  SDL_RenderClear(r);
  // The same runs as the painter draws: opaque triangles unblended, the rest blended.
  auto opaque = [&](size_t i) { return v[idx[i]].color.a == 255 && v[idx[i + 1]].color.a == 255 && v[idx[i + 2]].color.a == 255; };
  size_t start = 0;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    // Extends the run while the next triangle is of the same kind. Opaque, opaque, blended, opaque
    // gives three calls, with 6, 3 and 3 indices, so the drawing order is kept.
    if (i + 3 < idx.size() && opaque(i + 3) == opaque(start)) continue;
    SDL_SetRenderDrawBlendMode(r, opaque(start) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data() + start, static_cast<int>(i + 3 - start));
    start = i + 3;
  }
  // SDL may queue draws, so they are carried out before the surface's pixels are read.
  SDL_RenderFlush(r);
  SDL_DestroyRenderer(r);
  unpremultiply(surface);
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
  if (t) frame_stats::countUpload(surface->w, surface->h);
  SDL_FreeSurface(surface);
  if (!t) {
    engine::log::warnOnce("shape-bake-texture", fmt::format("A baked shape cannot become a texture: {}", SDL_GetError()));
    return {};
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return Texture(t, width, height, device);
}

}  // namespace render
