#include "render/painter.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/log.h"
#include "render/texture.h"

namespace render {

using engine::Color;
using engine::Vec2;

namespace {

// Size of the texture drawn into, else of the renderer's output.
void targetSize(SDL_Renderer* r, int& w, int& h) {
  w = h = 0;
  if (!r) return;
  if (SDL_Texture* t = SDL_GetRenderTarget(r)) SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  else SDL_GetRendererOutputSize(r, &w, &h);
}

}  // namespace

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
  if (texture && !t) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const auto& v = mesh.vertices();
  const auto& i = mesh.indices();
  if (SDL_RenderGeometry(renderer_, t, v.data(), static_cast<int>(v.size()), i.data(), static_cast<int>(i.size())) != 0)
    engine::log::warnOnce("render-geometry", fmt::format("Drawing triangles failed: {}", SDL_GetError()));
}

void Painter::fillRect(Rect r, Color color) {
  if (!renderer_ || r.empty() || color.a <= 0) return;
  SDL_Color c = toSdl(color);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect fr{r.x, r.y, r.w, r.h};
  SDL_RenderFillRectF(renderer_, &fr);
}

void Painter::drawShape(std::span<const Vec2> contour, bool convex, Color fill, Color outline, float outlineWidthPx) {
  if (contour.size() < 3) return;
  std::vector<int> tris = triangulate(contour, convex);
  scratch_.clear();
  if (outlineWidthPx > 0 && outline.a > 0) scratch_.addShape(contour, tris, outline, outlineWidthPx);
  scratch_.addShape(contour, tris, fill, 0.0f);
  draw(scratch_);
}

void Painter::drawTexture(const Texture& texture, const Vec2 corners[4], Rect uv, Color tint) {
  if (!texture) return;
  Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
  scratch_.clear();
  scratch_.addQuad(corners, uvs, tint);
  draw(scratch_, &texture);
}

void Painter::drawTexture(const Texture& texture, Rect dst, Color tint) {
  Vec2 corners[4] = {{dst.x, dst.y}, {dst.x + dst.w, dst.y}, {dst.x + dst.w, dst.y + dst.h}, {dst.x, dst.y + dst.h}};
  drawTexture(texture, corners, {0, 0, 1, 1}, tint);
}

void Painter::setClip(std::optional<Rect> clip) {
  clip_ = clip;
  if (!renderer_) return;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
             static_cast<int>(std::ceil(clip->w)), static_cast<int>(std::ceil(clip->h))};
  SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace render
