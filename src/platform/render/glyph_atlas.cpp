/*
 * Turns a run of UTF-8 text into textured quads in two passes. The first decodes each code point
 * and looks it up, rasterising and uploading the ones not yet held; the second walks a pen along
 * the run and collects quads in one mesh per page. A failed lookup empties the atlas and repeats
 * the first pass once, so no quad is built until the whole run has its glyphs. Records hold page
 * numbers and are valid only until the next reset.
 */
#include "render/glyph_atlas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "render/frame_stats.h"
#include "render/painter.h"

namespace render {

namespace {

// The next code point of UTF-8 text (U+FFFD for a broken sequence), advancing `i`.
uint32_t nextCodepoint(std::string_view s, size_t& i) {
  // Read as unsigned, since a plain char may be negative from 0x80 up and would spoil the shifts
  // below.
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i++);
  // The lead byte tells how many bytes follow; -1 marks a byte that cannot start a sequence. For
  // C3 A9, one byte follows, the mask 0x1F leaves 3, and 3 << 6 | 0x29 gives U+00E9.
  int more = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
  if (more < 0) return 0xFFFD;
  uint32_t cp = more == 0 ? c : c & (0x3F >> more);
  for (int k = 0; k < more; ++k) {
    // The offending byte is not consumed, so the next call reads it as a start. The lead byte was
    // consumed, so a caller's loop still moves on.
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = cp << 6 | (byte(i++) & 0x3F);
  }
  return cp;
}

}  // namespace

int atlasSize(int size) {
  using namespace atlas_tuning;
  if (size < kLadderFrom) return size;
  // Rounds to the nearest rung by ratio, not by difference: 50 is 0.53 steps above 48, so it takes
  // rung 1 and gives 52; 100 is 9.54 steps up, takes rung 10 and gives 104.
  double steps = std::round(std::log(static_cast<double>(size) / kLadderFrom) / std::log(kLadderStep));
  return static_cast<int>(std::lround(kLadderFrom * std::pow(kLadderStep, steps)));
}

// The three go together: a glyph record left behind would point into a page that is gone, and a
// font key left in fontsWarmed_ would keep its digits from being loaded ahead again.
void GlyphAtlas::reset() {
  glyphs_.clear();
  fontsWarmed_.clear();
  pages_.clear();
}

// Fills the last page in shelves, left to right and then downward; earlier pages are not searched
// again. A 20 by 30 glyph at the start of a shelf lands 2 pixels in and 2 down, moves shelfX to 22
// and makes the shelf at least 32 high.
bool GlyphAtlas::place(int w, int h, int& page, int& x, int& y) {
  using namespace atlas_tuning;
  if (w + kPadding > kPageSide || h + kPadding > kPageSide) return false;
  if (!pages_.empty()) {
    Page& p = pages_.back();
    if (p.shelfX + w + kPadding > kPageSide) {  // the next shelf
      p.shelfY += p.shelfHeight;
      p.shelfX = 0;
      p.shelfHeight = 0;
    }
    if (p.shelfY + h + kPadding <= kPageSide) {
      page = static_cast<int>(pages_.size()) - 1;
      x = p.shelfX + kPadding;
      y = p.shelfY + kPadding;
      p.shelfX += w + kPadding;
      p.shelfHeight = std::max(p.shelfHeight, h + kPadding);
      return true;
    }
  }
  if (static_cast<int>(pages_.size()) >= kMaxPages) return false;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide);
  if (!t) {
    engine::log::warnOnce("glyph-page", fmt::format("A page of letters cannot be made: {}", SDL_GetError()));
    return false;
  }
  // Cleared once, so the padding around every glyph is transparent.
  std::vector<uint32_t> clear(static_cast<size_t>(kPageSide) * kPageSide, 0);
  SDL_UpdateTexture(t, nullptr, clear.data(), kPageSide * 4);
  frame_stats::countUpload(kPageSide, kPageSide);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  pages_.push_back({Texture(t, kPageSide, kPageSide, device_)});
  // The new page is empty and the size check at the top has passed, so this call finds room and
  // goes no deeper.
  return place(w, h, page, x, y);
}

const GlyphAtlas::Glyph* GlyphAtlas::glyph(TTF_Font* font, int fontKey, uint32_t codepoint) {
  auto key = std::make_pair(fontKey, codepoint);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  // A size's digits come with its first letter: counters (a score, coins) show them next, and
  // a new digit mid-run would be an upload then.
  if (fontKey / 2 < atlas_tuning::kLadderFrom && fontsWarmed_.insert(fontKey).second)
    for (uint32_t digit = '0'; digit <= '9'; ++digit)
      if (digit != codepoint) rasterise(font, fontKey, digit);
  return rasterise(font, fontKey, codepoint);
}

const GlyphAtlas::Glyph* GlyphAtlas::rasterise(TTF_Font* font, int fontKey, uint32_t codepoint) {
  auto key = std::make_pair(fontKey, codepoint);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  Glyph g;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return nullptr;
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
  if (rendered && rendered->w > 0 && rendered->h > 0) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    int page = -1, x = 0, y = 0;
    if (!argb || !place(argb->w, argb->h, page, x, y)) {
      if (argb) SDL_FreeSurface(argb);
      SDL_FreeSurface(rendered);
      return nullptr;
    }
    SDL_Rect at{x, y, argb->w, argb->h};
    SDL_UpdateTexture(pages_[static_cast<size_t>(page)].texture.sdl(), &at, argb->pixels, argb->pitch);
    frame_stats::countUpload(argb->w, argb->h);
    // Ink that starts left of the pen shifts the picture by that much: a minX of -3 gives -3, a
    // minX of 2 gives 0.
    g = {page, x, y, argb->w, argb->h, std::min(0, minX)};
    SDL_FreeSurface(argb);
  }
  if (rendered) SDL_FreeSurface(rendered);
  // A glyph without a picture is stored too, with page -1, so a space counts as found. Map nodes
  // stay put when others are added, so the pointer holds until reset().
  return &glyphs_.emplace(key, g).first->second;
}

bool GlyphAtlas::draw(Painter& painter, TTF_Font* font, int fontKey, std::string_view utf8, engine::Color color,
                      const engine::Affine& toTarget) {
  if (!renderer_ || !font) return false;
  // The glyphs first: a full atlas starts afresh once, before any quad points into it.
  std::vector<std::pair<uint32_t, const Glyph*>> run;
  for (int attempt = 0; attempt < 2; ++attempt) {
    run.clear();
    bool complete = true;
    for (size_t i = 0; i < utf8.size() && complete;) {
      uint32_t cp = nextCodepoint(utf8, i);
      const Glyph* g = glyph(font, fontKey, cp);
      if (!g) complete = false;
      else run.emplace_back(cp, g);
    }
    if (complete) break;
    if (attempt == 1) return false;
    reset();
  }
  // Sized only now, because the lookups above may have added pages.
  meshes_.resize(pages_.size());
  for (Mesh& m : meshes_) m.clear();
  const float side = static_cast<float>(atlas_tuning::kPageSide);
  int pen = 0;
  uint32_t previous = 0;
  for (auto [cp, g] : run) {
    // Kerning needs a pair, so the first glyph gets none; 0 stands for no glyph before.
    if (previous) pen += TTF_GetFontKerningSizeGlyphs32(font, previous, cp);
    previous = cp;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(font, cp, &minX, &maxX, &minY, &maxY, &advance);
    if (g->page >= 0) {
      float x0 = static_cast<float>(pen + g->offsetX), x1 = x0 + static_cast<float>(g->w), y1 = static_cast<float>(g->h);
      engine::Vec2 corners[4] = {toTarget.apply({x0, 0}), toTarget.apply({x1, 0}), toTarget.apply({x1, y1}),
                                 toTarget.apply({x0, y1})};
      float u0 = static_cast<float>(g->x) / side, v0 = static_cast<float>(g->y) / side;
      float u1 = static_cast<float>(g->x + g->w) / side, v1 = static_cast<float>(g->y + g->h) / side;
      engine::Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
      meshes_[static_cast<size_t>(g->page)].addQuad(corners, uvs, color);
    }
    // The pen moves for glyphs without a picture too, which is what makes a space wide.
    pen += advance;
  }
  for (size_t p = 0; p < meshes_.size(); ++p)
    if (!meshes_[p].empty()) painter.draw(meshes_[p], &pages_[p].texture);
  return true;
}

}  // namespace render
