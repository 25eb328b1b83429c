#pragma once
// Breaking styled text into lines and placing them in a box. Works in the pixels of one font
// size; the caller measures runs (the text renderer) and draws the pieces.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "ui/rich_text.h"

namespace ui {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextPiece {
  std::string text;
  std::optional<engine::Color> color;
  bool bold = false;
  float x = 0;  // from the box's left edge, pixels
  float width = 0;
};

struct TextLine {
  std::vector<TextPiece> pieces;
  float width = 0;
  float y = 0;  // top of the line box from the box's top edge, pixels
};

struct TextBlock {
  std::vector<TextLine> lines;
  float width = 0;   // widest line
  float height = 0;  // lines x line height (with spacing)
};

// Width in pixels of a run in the given weight.
using MeasureFn = std::function<float(std::string_view utf8, bool bold)>;

struct TextLayoutOptions {
  float boxWidth = 0;   // pixels; used for wrapping and horizontal alignment
  float boxHeight = 0;  // pixels; used for vertical alignment
  float lineHeight = 0;
  float lineSpacing = 1;  // multiplier of the line height
  bool wrap = true;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
};

// Lays the spans out: explicit '\n' breaks, word wrapping at spaces when the box is too narrow
// (a word longer than the box breaks between characters), then alignment in the box.
TextBlock layoutText(const std::vector<TextSpan>& spans, const TextLayoutOptions& options, const MeasureFn& measure);

}  // namespace ui
