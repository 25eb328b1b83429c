/*
 * Turns tagged text into a flat list of styled spans with one scan and a stack of styles.
 * Characters gather in a buffer, which is flushed under the current style just before a tag
 * changes it. The base style at the bottom of the stack is never popped, so there is always a
 * current style. stripRichText joins the spans of the same parser, so both agree on what counts as
 * a tag.
 */
#include "ui/rich_text.h"

#include <cctype>

#include "engine/fields.h"

namespace ui {

using engine::Color;

std::optional<Color> namedColor(std::string_view name) {
  struct Named {
    std::string_view name;
    Color color;
  };
  static constexpr Named kNames[] = {
      {"white", Color::rgb255(255, 255, 255)}, {"black", Color::rgb255(0, 0, 0)},
      {"red", Color::rgb255(255, 0, 0)},       {"green", Color::rgb255(0, 128, 0)},
      {"lime", Color::rgb255(0, 255, 0)},      {"blue", Color::rgb255(0, 0, 255)},
      {"yellow", Color::rgb255(255, 235, 4)},  {"orange", Color::rgb255(255, 165, 0)},
      {"grey", Color::rgb255(128, 128, 128)},  {"gray", Color::rgb255(128, 128, 128)},
      {"cyan", Color::rgb255(0, 255, 255)},    {"magenta", Color::rgb255(255, 0, 255)},
      {"purple", Color::rgb255(128, 0, 128)},  {"brown", Color::rgb255(165, 42, 42)},
  };
  if (!name.empty() && name.front() == '#') {
    // Seven characters are #RRGGBB and nine add the alpha. Length and digits are checked first, so
    // a bad value is reported as unknown before parseColor sees it.
    if (name.size() != 7 && name.size() != 9) return std::nullopt;
    for (char c : name.substr(1))
      if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return engine::parseColor(name, Color::white());
  }
  // The table is in lower case, so names match in any case.
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (auto& n : kNames)
    if (n.name == lower) return n.color;
  return std::nullopt;
}

namespace {

struct Style {
  std::optional<Color> color;
  bool bold = false;
  bool operator==(const Style& o) const { return color == o.color && bold == o.bold; }
};

void append(std::vector<TextSpan>& out, const Style& style, std::string_view text) {
  if (text.empty()) return;
  // Merging keeps a tag pair with nothing inside from splitting the text: "a<b></b>c" gives the
  // single span "ac".
  if (!out.empty() && out.back().color == style.color && out.back().bold == style.bold) {
    out.back().text += text;
    return;
  }
  out.push_back({std::string(text), style.color, style.bold});
}

}  // namespace

std::vector<TextSpan> parseRichText(std::string_view text, bool baseBold) {
  std::vector<TextSpan> out;
  std::vector<Style> stack{{std::nullopt, baseBold}};
  std::string plain;
  auto flush = [&] {
    append(out, stack.back(), plain);
    plain.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\r') {
      // A lone '\r' also becomes a line break.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      plain += '\n';
      ++i;
      continue;
    }
    if (c == '<') {
      size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = false;
        if (tag.starts_with("color=")) {
          std::string_view v = tag.substr(6);
          if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
          if (auto col = namedColor(v)) {
            flush();
            // A new colour keeps the current boldness, and <b> keeps the current colour, so nested
            // tags combine.
            stack.push_back({col, stack.back().bold});
            handled = true;
          }
        } else if (tag == "/color" || tag == "/b") {
          // Either closing tag ends the newest open style, whichever tag opened it. With nothing
          // open it is dropped from the output.
          if (stack.size() > 1) {
            flush();
            stack.pop_back();
          }
          handled = true;
        } else if (tag == "b") {
          flush();
          stack.push_back({stack.back().color, true});
          handled = true;
        }
        if (handled) {
          i = close + 1;
          continue;
        }
      }
    }
    // An unhandled '<' is kept as text and the scan moves on by one character, so in "1 < 2
    // <b>x</b>" the <b> is still found.
    plain += c;
    ++i;
  }
  // Text after an unclosed tag comes out here in that tag's style.
  flush();
  return out;
}

std::string stripRichText(std::string_view text) {
  std::string out;
  for (auto& s : parseRichText(text)) out += s.text;
  return out;
}

}  // namespace ui
