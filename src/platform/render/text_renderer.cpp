/*
 * Measures and draws single runs with SDL_ttf. Fonts are opened on first use and kept by clamped
 * size and weight. drawTransformed() tries the glyph atlas first, if there is one; when that is
 * absent or declines, run() supplies a white texture of the whole run from its cache, tinted as it
 * is drawn. A counter stamps each run on use, and trim() reads the stamps to drop old runs before
 * a new one is added.
 */
#include "render/text_renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/log.h"
#include "render/frame_stats.h"
#include "render/glyph_atlas.h"
#include "render/painter.h"

namespace render {

using engine::Color;
using engine::Vec2;

namespace {

int clampSize(int size) { return std::clamp(size, text_tuning::kMinSize, text_tuning::kMaxSize); }

// Size 12 regular gives "12r", a separator and the text, so the same words in another size or
// weight are a separate entry.
std::string runKey(std::string_view text, int size, bool bold) {
  std::string key = std::to_string(size) + (bold ? "b" : "r") + '\x1f';
  key.append(text);
  return key;
}

// Byte length of the first `chars` UTF-8 characters.
size_t bytesOfChars(std::string_view s, int chars) {
  // Each round takes one lead byte and the continuation bytes (10xxxxxx) after it, so a character
  // is never split: one two-byte Cyrillic letter counts as 2.
  size_t i = 0;
  for (int c = 0; c < chars && i < s.size(); ++c) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, DeviceToken device) : renderer_(renderer), device_(std::move(device)) {
  // Remembered so that font() opens nothing after a failed start and the destructor calls
  // TTF_Quit() only to match a successful one.
  if (TTF_Init() != 0) engine::log::error("Text cannot be drawn: {}", TTF_GetError());
  else ttfStarted_ = true;
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) useGlyphAtlas((info.flags & SDL_RENDERER_ACCELERATED) != 0);
}

// Turning it on twice keeps the existing atlas, and without a renderer it does nothing. Cached
// runs stay either way.
void TextRenderer::useGlyphAtlas(bool use) {
  if (use && !atlas_ && renderer_) atlas_ = std::make_unique<GlyphAtlas>(renderer_, device_);
  if (!use) atlas_.reset();
}

// Fonts must be closed before TTF_Quit(), which shuts down the library they belong to. Failed
// opens are stored as null and skipped.
TextRenderer::~TextRenderer() {
  atlas_.reset();
  runs_.clear();
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextRenderer::font(int size, bool bold) {
  if (!ttfStarted_) return nullptr;
  size = clampSize(size);
  // Size 12 gives 24 for regular and 25 for bold. Clamping comes first, so sizes beyond the limits
  // share the font of the limit.
  int key = size * 2 + (bold ? 1 : 0);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const char* file = bold ? text_tuning::kBoldFont : text_tuning::kRegularFont;
  TTF_Font* f = TTF_OpenFont(file, size);
  if (!f) engine::log::warnOnce(std::string("font:") + file, fmt::format("Font {} cannot be opened: {}", file, TTF_GetError()));
  fonts_[key] = f;  // a failure is remembered so it is logged once
  return f;
}

float TextRenderer::lineHeight(int size, bool bold) {
  TTF_Font* f = font(size, bold);
  return f ? static_cast<float>(TTF_FontHeight(f)) : 0.0f;
}

float TextRenderer::ascent(int size, bool bold) {
  TTF_Font* f = font(size, bold);
  return f ? static_cast<float>(TTF_FontAscent(f)) : 0.0f;
}

Vec2 TextRenderer::measure(std::string_view utf8, int size, bool bold) {
  TTF_Font* f = font(size, bold);
  if (!f) return {};
  // The height comes from the font and not from the letters, so runs of one size and weight line
  // up whatever they contain.
  float h = static_cast<float>(TTF_FontHeight(f));
  if (utf8.empty()) return {0, h};
  // SDL_ttf reads up to a terminating zero, which a string_view need not have, hence the copy.
  std::string s(utf8);
  int w = 0, hh = 0;
  if (TTF_SizeUTF8(f, s.c_str(), &w, &hh) != 0) return {0, h};
  return {static_cast<float>(w), h};
}

size_t TextRenderer::fit(std::string_view utf8, int size, bool bold, float maxWidth) {
  TTF_Font* f = font(size, bold);
  if (!f || utf8.empty() || !(maxWidth > 0)) return 0;
  std::string s(utf8);
  int extent = 0, count = 0;
  // Capped before the cast, as converting a float beyond the range of int is undefined. Truncation
  // rounds 12.9 down to 12, so the limit never exceeds the width asked for.
  int limit = maxWidth > 1e9f ? 1000000000 : static_cast<int>(maxWidth);
  if (TTF_MeasureUTF8(f, s.c_str(), limit, &extent, &count) != 0) return 0;
  // SDL_ttf counts characters, while callers get bytes to cut the string with.
  return bytesOfChars(utf8, count);
}

const Texture* TextRenderer::run(std::string_view utf8, int size, bool bold) {
  if (utf8.empty() || !renderer_) return nullptr;
  size = clampSize(size);
  std::string key = runKey(utf8, size, bold);
  if (auto it = runs_.find(key); it != runs_.end()) {
    it->second.lastUse = ++useClock_;
    // An entry whose rasterising failed stays in the cache with an empty texture, so later calls
    // return null here without trying again.
    return it->second.texture ? &it->second.texture : nullptr;
  }
  TTF_Font* f = font(size, bold);
  if (!f) return nullptr;
  // Runs before the insertion, so the new entry cannot be among those dropped and the reference
  // taken below stays valid.
  trim();
  std::string s(utf8);
  Run& r = runs_[key];
  r.lastUse = ++useClock_;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) {
    engine::log::warnOnce("text-render", fmt::format("Text cannot be rasterised: {}", TTF_GetError()));
    return nullptr;
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
  if (t) frame_stats::countUpload(surface->w, surface->h);
  // Copied because the surface is freed before the texture is wrapped.
  int w = surface->w, h = surface->h;
  SDL_FreeSurface(surface);
  if (!t) {
    engine::log::warnOnce("text-texture", fmt::format("Text texture cannot be made: {}", SDL_GetError()));
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  r.texture = Texture(t, w, h, device_);
  return &r.texture;
}

void TextRenderer::trim() {
  if (runs_.size() < text_tuning::kMaxCachedRuns) return;
  // Drop the older half: cheap enough at this size, and rare.
  std::vector<uint64_t> uses;
  uses.reserve(runs_.size());
  for (auto& [k, r] : runs_) uses.push_back(r.lastUse);
  std::nth_element(uses.begin(), uses.begin() + uses.size() / 2, uses.end());
  // Stamps are distinct, so the median splits the cache evenly: with stamps 1 to 512 the cut is
  // 257, 1 to 256 are erased and 256 runs remain.
  uint64_t cut = uses[uses.size() / 2];
  for (auto it = runs_.begin(); it != runs_.end();)
    it = it->second.lastUse < cut ? runs_.erase(it) : std::next(it);
}

void TextRenderer::draw(Painter& painter, std::string_view utf8, int size, bool bold, Color color, Vec2 topLeft) {
  drawTransformed(painter, utf8, size, bold, color, engine::Affine{1, 0, 0, 1, topLeft.x, topLeft.y});
}

void TextRenderer::drawTransformed(Painter& painter, std::string_view utf8, int size, bool bold, Color color,
                                   const engine::Affine& toTarget) {
  if (color.a <= 0 || utf8.empty()) return;
  if (atlas_) {
    int raster = atlasSize(clampSize(size));
    // The atlas may hold letters at another size than the one asked for. If atlasSize() gives 40
    // for size 30, the scale is 0.75, applied before the caller's matrix.
    float scale = static_cast<float>(clampSize(size)) / static_cast<float>(raster);
    engine::Affine scaled = toTarget * engine::Affine{scale, 0, 0, scale, 0, 0};
    // The number repeats the key formula of font() for the raster size. A false result falls
    // through to the whole-run texture.
    if (atlas_->draw(painter, font(raster, bold), raster * 2 + (bold ? 1 : 0), utf8, color, scaled)) return;
  }
  const Texture* t = run(utf8, size, bold);
  if (!t) return;
  float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
  Vec2 corners[4] = {toTarget.apply({0, 0}), toTarget.apply({w, 0}), toTarget.apply({w, h}), toTarget.apply({0, h})};
  painter.drawTexture(*t, corners, {0, 0, 1, 1}, color);
}

}  // namespace render
