/*
 * Keeps, for each source texture and tint, a record of its recent use and up to two prepared
 * copies: one tinted at full size, one also scaled. scaled() builds on get(), both reach their
 * record through entry(), and make() renders either kind into a target texture. nextFrame()
 * advances the counter that the age tests compare against, while pixels_ holds the total area of
 * the live copies for the size cap.
 */
#include "render/tinted_textures.h"

#include <SDL2/SDL.h>

#include "engine/log.h"
#include "render/frame_stats.h"

namespace render {

namespace {

// Red ends up in the top byte and alpha in the lowest: {255, 128, 0, 255} gives 0xFF8000FF.
uint32_t packed(SDL_Color c) {
  return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 | static_cast<uint32_t>(c.b) << 8 | c.a;
}

bool isWhite(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

int64_t area(const Texture& t) { return static_cast<int64_t>(t.width()) * t.height(); }

}  // namespace

TintedTextures::Copy* TintedTextures::entry(const Texture& source, SDL_Color tint) {
  if (!renderer_ || !source || source.id() == 0) return nullptr;
  auto [it, added] = copies_.try_emplace(Key{source.id(), packed(tint)});
  Copy& copy = it->second;
  if (added) copy.firstUse = frame_;
  copy.lastUse = frame_;
  return &copy;
}

void TintedTextures::release(Texture& t) {
  pixels_ -= area(t);
  t = Texture{};
}

const Texture* TintedTextures::get(const Texture& source, SDL_Color tint) {
  Copy* copy = entry(source, tint);
  if (!copy) return nullptr;
  if (copy->texture) return &copy->texture;
  // A tint first asked for in frame 10 gets nullptr there and its copy in frame 11. After a
  // failure the record refuses at once, so a failing copy is not tried every frame.
  if (copy->failed || copy->firstUse == frame_ || pixels_ + area(source) > tint_tuning::kMaxPixels) return nullptr;
  copy->texture = make(source, tint, source.width(), source.height());
  if (!copy->texture) {
    copy->failed = true;
    return nullptr;
  }
  pixels_ += area(copy->texture);
  return &copy->texture;
}

const Texture* TintedTextures::scaled(const Texture& source, SDL_Color tint, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  // A white tint changes nothing, so the source itself is scaled. For other tints the full-size
  // copy must exist first: asked for from frame 10 on, it is made in frame 11 and the scaled one
  // in frame 12.
  const Texture* base = isWhite(tint) ? &source : get(source, tint);
  Copy* copy = base ? entry(source, tint) : nullptr;
  if (!copy) return nullptr;
  if (copy->scaled && copy->scaled.width() == width && copy->scaled.height() == height) {
    copy->scaledUse = frame_;
    return &copy->scaled;
  }
  bool steady = copy->wantWidth == width && copy->wantHeight == height && copy->wantFrame + 1 == frame_;
  copy->wantWidth = width;
  copy->wantHeight = height;
  copy->wantFrame = frame_;
  int64_t need = static_cast<int64_t>(width) * height;
  // The old scaled copy is released before the new one is made, so its area is taken off first:
  // with 16,000,000 pixels in use, 2,000,000 of them the old copy, a new one of 2,500,000 still
  // fits under 16,777,216.
  if (!steady || pixels_ - area(copy->scaled) + need > tint_tuning::kMaxPixels) return nullptr;
  release(copy->scaled);
  // The base already carries the tint, so white keeps it from being applied twice.
  copy->scaled = make(*base, SDL_Color{255, 255, 255, 255}, width, height);
  if (!copy->scaled) return nullptr;
  pixels_ += need;
  copy->scaledUse = frame_;
  return &copy->scaled;
}

void TintedTextures::nextFrame() {
  ++frame_;
  for (auto it = copies_.begin(); it != copies_.end();) {
    Copy& c = it->second;
    // A size not drawn in the last frame is let go: while the camera zooms it will not return.
    if (c.scaled && frame_ - c.scaledUse > 1) release(c.scaled);
    // A tint seen once and not in the last frame is forgotten at once: fading tints come new
    // every frame and must not pile up.
    uint64_t keepFor = c.texture || c.scaled || c.failed ? tint_tuning::kMaxIdleFrames : 1;
    // A record with a copy last used in frame 10 goes when frame_ reaches 131, as 121 exceeds 120.
    if (frame_ - c.lastUse <= keepFor) {
      ++it;
      continue;
    }
    release(c.texture);
    release(c.scaled);
    it = copies_.erase(it);
  }
}

Texture TintedTextures::make(const Texture& source, SDL_Color tint, int width, int height) const {
  SDL_Texture* src = source.sdl();
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!t) {
    engine::log::warnOnce("tinted-copy", fmt::format("A tinted copy of a texture cannot be made: {}", SDL_GetError()));
    return {};
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_BlendMode srcBlend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(src, &srcBlend);
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(src, &r, &g, &b);
  SDL_GetTextureAlphaMod(src, &a);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, t);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Copied without blending, so the copy holds the tinted colour and alpha of every pixel.
  SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(src, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(src, tint.a);
  frame_stats::countDraw();
  SDL_RenderCopy(renderer_, src, nullptr, nullptr);
  SDL_SetRenderTarget(renderer_, previous);  // runs the copy before the source's state is restored
  SDL_SetTextureColorMod(src, r, g, b);
  SDL_SetTextureAlphaMod(src, a);
  SDL_SetTextureBlendMode(src, srcBlend);
  return Texture(t, width, height, device_);
}

}  // namespace render
