/*
 * Turns styled spans into positioned lines. Spans are first cut into words, space runs and
 * newlines; a builder then fills the last line with them, measuring as it goes, and opens a new
 * one when the box is full. Offsets for alignment come at the end, when the line count and trimmed
 * widths are known.
 */
#include "ui/text_layout.h"

namespace ui {

namespace {

// Byte length of the UTF-8 character starting at s[i].
size_t charLength(std::string_view s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits give the length: 0xE2 >> 4 is 0xE, so 3 bytes. A stray continuation
  // byte counts as 1, and the min below keeps a cut-off character inside the string.
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  return std::min(n, s.size() - i);
}

struct Token {
  std::string text;
  std::optional<engine::Color> color;
  bool bold = false;
  bool space = false;
  bool newline = false;
};

// Gives "a  b\nc" as "a", two spaces, "b", newline, "c". A span's end also ends the token, so a
// token has one colour and weight.
std::vector<Token> tokenize(const std::vector<TextSpan>& spans) {
  std::vector<Token> out;
  for (auto& sp : spans) {
    size_t i = 0;
    const std::string& t = sp.text;
    while (i < t.size()) {
      if (t[i] == '\n') {
        out.push_back({"", sp.color, sp.bold, false, true});
        ++i;
        continue;
      }
      bool space = t[i] == ' ';
      size_t j = i;
      while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space) ++j;
      out.push_back({t.substr(i, j - i), sp.color, sp.bold, space, false});
      i = j;
    }
  }
  return out;
}

class Builder {
 public:
  Builder(const TextLayoutOptions& o, const MeasureFn& m) : opt_(o), measure_(m) { lines_.emplace_back(); }

  void add(const Token& tok) {
    if (tok.newline) {
      lines_.emplace_back();
      return;
    }
    float w = measure_(tok.text, tok.bold);
    // Not to be used after emplace_back, which may move the lines.
    TextLine& line = lines_.back();
    bool wraps = opt_.wrap && opt_.boxWidth > 0;
    if (tok.space) {
      // Spaces at a wrap point vanish; elsewhere they count.
      if (wraps && line.width + w > opt_.boxWidth && !line.pieces.empty()) {
        lines_.emplace_back();
        return;
      }
      if (line.pieces.empty() && lines_.size() > 1 && wrappedLast_) return;
      put(tok, tok.text, w);
      return;
    }
    if (wraps && line.width + w > opt_.boxWidth && !line.pieces.empty()) {
      trimTrailingSpace(lines_.back());
      lines_.emplace_back();
      wrappedLast_ = true;
    }
    // A line with content was left just above, so breakWord starts on one without pieces.
    if (wraps && w > opt_.boxWidth) {
      breakWord(tok);
      return;
    }
    put(tok, tok.text, w);
  }

  TextBlock finish() {
    TextBlock b;
    float lh = opt_.lineHeight * (opt_.lineSpacing > 0 ? opt_.lineSpacing : 1);
    for (auto& l : lines_) {
      trimTrailingSpace(l);
      b.width = std::max(b.width, l.width);
    }
    // Spacing applies between lines, not after the last: 3 lines of 40 at spacing 1.5 give 60 * 2
    // + 40 = 160. The constructor adds a line, so size() - 1 can't wrap, and empty text is one
    // line high.
    b.height = lh * static_cast<float>(lines_.size() - 1) + opt_.lineHeight;
    float top = 0;
    if (opt_.valign == VAlign::Middle) top = (opt_.boxHeight - b.height) * 0.5f;
    else if (opt_.valign == VAlign::Bottom) top = opt_.boxHeight - b.height;
    for (size_t i = 0; i < lines_.size(); ++i) {
      TextLine& l = lines_[i];
      l.y = top + lh * static_cast<float>(i);
      float off = 0;
      if (opt_.halign == HAlign::Center) off = (opt_.boxWidth - l.width) * 0.5f;
      else if (opt_.halign == HAlign::Right) off = opt_.boxWidth - l.width;
      for (auto& p : l.pieces) p.x += off;
    }
    b.lines = std::move(lines_);
    return b;
  }

 private:
  void put(const Token& tok, std::string_view text, float w) {
    TextLine& line = lines_.back();
    // Same style as the previous piece: the joined run is measured as a whole, since its width may
    // differ from the sum of the parts.
    if (!line.pieces.empty() && line.pieces.back().color == tok.color && line.pieces.back().bold == tok.bold) {
      TextPiece& p = line.pieces.back();
      p.text += text;
      p.width = measure_(p.text, p.bold);
      line.width = p.x + p.width;
    } else {
      line.pieces.push_back({std::string(text), tok.color, tok.bold, line.width, w});
      line.width += w;
    }
    wrappedLast_ = false;
  }

  void breakWord(const Token& tok) {
    std::string_view s = tok.text;
    size_t start = 0;
    while (start < s.size()) {
      size_t end = start;
      float fits = 0;
      while (end < s.size()) {
        size_t next = end + charLength(s, end);
        float w = measure_(s.substr(start, next - start), tok.bold);
        // With characters 30 wide and a box of 100, three fit (90) and the fourth (120) starts the
        // next line. The end > start test takes at least one character a line, so a very narrow
        // box can't stall the loop.
        if (lines_.back().width + w > opt_.boxWidth && end > start) break;
        end = next;
        fits = w;
      }
      put(tok, s.substr(start, end - start), fits);
      start = end;
      if (start < s.size()) {
        lines_.emplace_back();
        wrappedLast_ = true;
      }
    }
  }

  // Pieces holding only spaces are dropped whole, then the one before is checked, so spaces split
  // over several styles go too.
  void trimTrailingSpace(TextLine& l) {
    while (!l.pieces.empty()) {
      TextPiece& p = l.pieces.back();
      size_t n = p.text.find_last_not_of(' ');
      if (n == std::string::npos) {
        l.pieces.pop_back();
        continue;
      }
      if (n + 1 < p.text.size()) {
        p.text.resize(n + 1);
        p.width = measure_(p.text, p.bold);
      }
      break;
    }
    l.width = l.pieces.empty() ? 0 : l.pieces.back().x + l.pieces.back().width;
  }

  const TextLayoutOptions& opt_;
  const MeasureFn& measure_;
  std::vector<TextLine> lines_;
  bool wrappedLast_ = false;
};

}  // namespace

TextBlock layoutText(const std::vector<TextSpan>& spans, const TextLayoutOptions& options, const MeasureFn& measure) {
  Builder b(options, measure);
  for (auto& tok : tokenize(spans)) b.add(tok);
  return b.finish();
}

}  // namespace ui
