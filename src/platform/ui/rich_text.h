#pragma once
// The markup of interface texts: <color=NAME> or <color=#RRGGBB[AA]> ... </color>, and <b> ...
// </b>, nested. An unknown or malformed tag is shown as written. "\r\n" counts as one line break.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace ui {

struct TextSpan {
  std::string text;                   // UTF-8, may hold '\n'
  std::optional<engine::Color> color;  // none: the text's own colour
  bool bold = false;
};

// Splits marked-up text into spans of equal style, in order; adjacent equal styles merge.
std::vector<TextSpan> parseRichText(std::string_view text, bool baseBold = false);
// The text with every recognised tag removed.
std::string stripRichText(std::string_view text);
// A colour by name ("red", "green", "yellow", ...) or hex; nullopt when unknown.
std::optional<engine::Color> namedColor(std::string_view name);

}  // namespace ui
