/*
 * Sends meshes, rectangles and pictures to the SDL renderer, choosing the route by the kind of
 * renderer. On a software renderer the constructor creates the tinted-copy and baked-shape
 * helpers; elsewhere both pointers stay null, and the tests on them lead to plain geometry. Shapes
 * and quads are assembled in one shared scratch mesh and pass through draw to submit, while fills
 * and scaled copies go to SDL directly. The clip is remembered here because making a copy can drop
 * it.
 */
#include "render/painter.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/log.h"
#include "render/frame_stats.h"
#include "render/baked_shapes.h"
#include "render/texture.h"
#include "render/tinted_textures.h"

namespace render {

using engine::Color;
using engine::Vec2;

namespace {

// Size of the texture drawn into, else of the renderer's output.
void targetSize(SDL_Renderer* r, int& w, int& h) {
  // Zeroed first, so the callers' uninitialised variables hold 0 when there is no renderer.
  w = h = 0;
  if (!r) return;
  if (SDL_Texture* t = SDL_GetRenderTarget(r)) SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  else SDL_GetRendererOutputSize(r, &w, &h);
}

bool opaque(const SDL_Vertex& v) { return v.color.a == 255; }

// The whole picture on an upright, unmirrored rectangle (corners top-left, top-right,
// bottom-right, bottom-left).
bool uprightWhole(const Vec2 c[4], Rect uv) {
  // The comparisons are exact on purpose: a quad turned even slightly must go the triangle way,
  // since the plain copy it would otherwise get can only fill an upright rectangle.
  return uv.x == 0 && uv.y == 0 && uv.w == 1 && uv.h == 1 && c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y &&
         c[3].x == c[0].x && c[0].x < c[1].x && c[0].y < c[3].y;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, DeviceToken device) : renderer_(renderer) {
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (software_) {
    tinted_ = std::make_unique<TintedTextures>(renderer_, device);
    baked_ = std::make_unique<BakedShapes>(renderer_, device);
  }
}

// Defined here, where the helper classes are complete types; the header only declares them, and
// unique_ptr needs the full type to delete.
Painter::~Painter() = default;

void Painter::beginFrame() {
  if (tinted_) tinted_->nextFrame();
  if (baked_) baked_->nextFrame();
}

const Texture* Painter::disc(float radiusPx) { return baked_ ? baked_->disc(radiusPx) : nullptr; }

void Painter::drawShapes(const Mesh& mesh) {
  if (!renderer_ || mesh.empty()) return;
  // When the baked route declines the mesh, it is drawn as ordinary triangles, so the shape
  // appears either way.
  if (baked_ && baked_->draw(mesh)) return;
  draw(mesh);
}

int Painter::targetWidth() const {
  int w, h;
  targetSize(renderer_, w, h);
  return w;
}

int Painter::targetHeight() const {
  int w, h;
  targetSize(renderer_, w, h);
  return h;
}

void Painter::draw(const Mesh& mesh, const Texture* texture) {
  if (!renderer_ || mesh.empty()) return;
  SDL_Texture* t = texture ? texture->sdl() : nullptr;
  // A texture that was asked for but has no SDL handle draws nothing, rather than falling back to
  // untextured triangles.
  if (texture && !t) return;
  const auto& v = mesh.vertices();
  const auto& idx = mesh.indices();
  if (!software_ || t) {
    submit(mesh, t, 0, idx.size(), true);
    return;
  }
  // The software renderer blends each triangle through a scratch surface the size of its bounds;
  // opaque triangles come out the same written straight in. Runs keep the mesh's order.
  size_t start = 0;
  // Splits the index list wherever opacity changes. With two opaque triangles and then a
  // translucent one, indices 0 to 5 go out unblended and 6 to 8 blended. The first triangle sets
  // the state, so no empty run comes before it.
  bool runOpaque = false;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    bool o = opaque(v[idx[i]]) && opaque(v[idx[i + 1]]) && opaque(v[idx[i + 2]]);
    if (i == 0) runOpaque = o;
    if (o == runOpaque) continue;
    submit(mesh, nullptr, start, i - start, !runOpaque);
    start = i;
    runOpaque = o;
  }
  submit(mesh, nullptr, start, idx.size() - start, !runOpaque);
}

void Painter::submit(const Mesh& mesh, SDL_Texture* texture, size_t firstIndex, size_t indexCount, bool blend) {
  if (indexCount == 0) return;
  // This mode governs untextured triangles only; with a texture, SDL uses the texture's own blend
  // mode.
  SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  const auto& v = mesh.vertices();
  frame_stats::countDraw();
  // The whole vertex array is passed for each run, because the indices count from its start; only
  // the index range is narrowed.
  if (SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), mesh.indices().data() + firstIndex,
                         static_cast<int>(indexCount)) != 0)
    engine::log::warnOnce("render-geometry", fmt::format("Drawing triangles failed: {}", SDL_GetError()));
}

void Painter::fillRect(Rect r, Color color) {
  if (!renderer_ || r.empty() || color.a <= 0) return;
  SDL_Color c = toSdl(color);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect fr{r.x, r.y, r.w, r.h};
  frame_stats::countDraw();
  SDL_RenderFillRectF(renderer_, &fr);
}

void Painter::drawShape(std::span<const Vec2> contour, bool convex, Color fill, Color outline, float outlineWidthPx) {
  if (contour.size() < 3) return;
  scratch_.clear();
  if (fill.a <= 0) {  // a ring: the outline drawn round a clear inside
    if (outlineWidthPx > 0 && outline.a > 0) scratch_.addBand(contour, outline, outlineWidthPx);
    drawShapes(scratch_);
    return;
  }
  std::vector<int> tris = triangulate(contour, convex);
  // The outline goes in first and the fill after it, because later triangles cover earlier ones.
  // Both share one triangulation of the contour.
  if (outlineWidthPx > 0 && outline.a > 0) scratch_.addShape(contour, tris, outline, outlineWidthPx);
  scratch_.addShape(contour, tris, fill, 0.0f);
  drawShapes(scratch_);
}

void Painter::drawTexture(const Texture& texture, const Vec2 corners[4], Rect uv, Color tint) {
  if (!texture) return;
  const Texture* source = &texture;
  SDL_Color bytes = toSdl(tint);
  if (tinted_ && uprightWhole(corners, uv)) {
    // Whole pixels as the software renderer takes them: the corner and the size cut to integers.
    SDL_Rect dst{static_cast<int>(corners[0].x), static_cast<int>(corners[0].y),
                 static_cast<int>(corners[2].x - corners[0].x), static_cast<int>(corners[2].y - corners[0].y)};
    // A picture less than one whole pixel wide or high is dropped: a width of 0.8 is cut to 0.
    if (dst.w <= 0 || dst.h <= 0) return;
    bool sameSize = dst.w == texture.width() && dst.h == texture.height();
    // A picture at its own size needs no scaled copy and goes on to the tint step below. If no
    // scaled copy can be had, it goes there as well.
    if (!sameSize) {
      const Texture* copy = tinted_->scaled(texture, bytes, dst.w, dst.h);
      setClip(clip_);  // making a copy switches the target and back, which drops the clip
      if (copy) {
        frame_stats::countDraw();
        SDL_RenderCopy(renderer_, copy->sdl(), nullptr, &dst);
        return;
      }
    }
  }
  if (tinted_ && (bytes.r != 255 || bytes.g != 255 || bytes.b != 255 || bytes.a != 255)) {
    if (const Texture* copy = tinted_->get(texture, bytes)) {
      source = copy;
      // The copy already carries the tint, so the vertices must be white or the colour would be
      // applied twice. Without a copy, the original texture keeps the tint on its vertices.
      tint = Color::white();
    }
    setClip(clip_);  // making a copy switches the target and back, which drops the clip
  }
  Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
  scratch_.clear();
  scratch_.addQuad(corners, uvs, tint);
  draw(scratch_, source);
}

void Painter::drawTexture(const Texture& texture, Rect dst, Color tint) {
  Vec2 corners[4] = {{dst.x, dst.y}, {dst.x + dst.w, dst.y}, {dst.x + dst.w, dst.y + dst.h}, {dst.x, dst.y + dst.h}};
  drawTexture(texture, corners, {0, 0, 1, 1}, tint);
}

void Painter::setClip(std::optional<Rect> clip) {
  // Stored even without a renderer, so clip() reports it, and in the caller's fractions, so
  // setting it again from clip_ gives the same rectangle.
  clip_ = clip;
  if (!renderer_) return;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // SDL takes whole pixels: an x of 10.5 with a width of 20.2 becomes 10 and 21.
  SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
             static_cast<int>(std::ceil(clip->w)), static_cast<int>(std::ceil(clip->h))};
  SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace render
