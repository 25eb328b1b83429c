#pragma once
// One line of text in DejaVu Sans (regular or bold; Latin and Cyrillic) at a pixel size: measured
// and drawn in any colour. Each distinct run is rasterised once into a white texture and tinted
// when drawn; the least recently used runs are dropped when the cache grows past its cap. On the
// accelerated renderer runs are drawn letter by letter from a glyph atlas instead (glyph_atlas.h),
// so a changing text uploads nothing once its letters have been seen.
// Colour tags, wrapping and alignment are the interface's; this draws a single run.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "render/texture.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace render {

class GlyphAtlas;
class Painter;

namespace text_tuning {
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kMinSize = 1;    // pixels
constexpr int kMaxSize = 512;  // pixels; larger sizes are clamped
constexpr size_t kMaxCachedRuns = 512;
}  // namespace text_tuning

class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, DeviceToken device);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Width of the run and the line height, in pixels; (0, line height) for an empty run.
  engine::Vec2 measure(std::string_view utf8, int size, bool bold = false);
  float lineHeight(int size, bool bold = false);
  // Distance from the top of the line box to the baseline, in pixels.
  float ascent(int size, bool bold = false);
  // Bytes at the start of the run that fit in maxWidth pixels (whole characters).
  size_t fit(std::string_view utf8, int size, bool bold, float maxWidth);

  // Draws the run with the top left of its line box at `topLeft` (target pixels).
  void draw(Painter& painter, std::string_view utf8, int size, bool bold, engine::Color color, engine::Vec2 topLeft);
  // Draws the run through a matrix from line-box pixels (origin top left, y down) to target
  // pixels: scaled and rotated text for the interface.
  void drawTransformed(Painter& painter, std::string_view utf8, int size, bool bold, engine::Color color,
                       const engine::Affine& toTarget);

  // The white texture of a run (nullptr for an empty run or without fonts); valid until the next
  // call that adds a run.
  const Texture* run(std::string_view utf8, int size, bool bold = false);
  size_t cachedRuns() const { return runs_.size(); }
  // Draws from the glyph atlas (on by default on the accelerated renderer only).
  void useGlyphAtlas(bool use);
  bool usesGlyphAtlas() const { return atlas_ != nullptr; }

 private:
  TTF_Font* font(int size, bool bold);
  void trim();

  SDL_Renderer* renderer_;
  DeviceToken device_;
  bool ttfStarted_ = false;
  std::map<int, TTF_Font*> fonts_;  // key: size * 2 + bold
  struct Run {
    Texture texture;
    uint64_t lastUse = 0;
  };
  std::map<std::string, Run, std::less<>> runs_;
  uint64_t useClock_ = 0;
  std::unique_ptr<GlyphAtlas> atlas_;
};

}  // namespace render
