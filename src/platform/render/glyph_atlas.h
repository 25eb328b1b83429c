#pragma once
// Letters drawn from shared pages instead of one texture per distinct text: each glyph of a font
// size is rasterised once (white, tinted when drawn) into a page texture, and a line of text is
// one batch of quads from the page. A text that changes every frame (a counting score, a timer)
// then sends nothing new to the graphics device once its glyphs have been seen, and texts that
// share a page go to the device together. Used on the accelerated renderer, where uploads and
// texture switches are what a frame costs; the software renderer keeps whole-run textures.
//
// Pen positions follow the font's advances and kerning, as the whole-run rasteriser places them.
// When every page is full the atlas starts afresh (the glyphs come back as they are drawn).
#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "render/shape_mesh.h"
#include "render/texture.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace render {

class Painter;

namespace atlas_tuning {
constexpr int kPageSide = 1024;  // pixels
constexpr int kMaxPages = 8;
constexpr int kPadding = 2;  // empty pixels around each glyph, so filtering never bleeds
// Sizes from here up are rasterised on a ladder of sizes about 8 % apart and scaled to the size
// asked: a text that grows or shrinks (a countdown, a pop) meets a few sizes, not one a frame.
// Smaller letters are drawn at their own size, crisp; their digits come with their first letter.
constexpr int kLadderFrom = 48;  // pixels
constexpr double kLadderStep = 1.08;
}  // namespace atlas_tuning

// The size the atlas rasterises letters of this pixel size at.
int atlasSize(int size);

class GlyphAtlas {
 public:
  GlyphAtlas(SDL_Renderer* renderer, DeviceToken device) : renderer_(renderer), device_(std::move(device)) {}

  // Draws the run in `font` (keyed by `fontKey`) through a matrix from line-box pixels (origin
  // top left, y down) to target pixels. False when a glyph cannot be had: the caller then draws
  // the run its own way.
  bool draw(Painter& painter, TTF_Font* font, int fontKey, std::string_view utf8, engine::Color color,
            const engine::Affine& toTarget);

  size_t glyphs() const { return glyphs_.size(); }
  size_t pages() const { return pages_.size(); }

 private:
  struct Glyph {
    int page = -1;   // -1: the font has nothing to draw for it (a space)
    int x = 0, y = 0, w = 0, h = 0;  // in the page
    int offsetX = 0;  // from the pen to the picture's left edge
  };
  struct Page {
    Texture texture;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
  };
  const Glyph* glyph(TTF_Font* font, int fontKey, uint32_t codepoint);
  const Glyph* rasterise(TTF_Font* font, int fontKey, uint32_t codepoint);
  bool place(int w, int h, int& page, int& x, int& y);
  void reset();

  SDL_Renderer* renderer_;
  DeviceToken device_;
  std::map<std::pair<int, uint32_t>, Glyph> glyphs_;  // by font key and code point
  std::set<int> fontsWarmed_;  // font keys whose digits are on a page
  std::vector<Page> pages_;
  std::vector<Mesh> meshes_;  // scratch, one per page
};

}  // namespace render
