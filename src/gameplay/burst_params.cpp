/*
 * Writes a burst's strength and points as one line of text and reads such a line back. Both
 * directions share the same separators: '_' starts a point and ';' divides its coordinates, so
 * reading cuts at '_' first and then cuts each piece at ';'. A bad strength ends the reading,
 * while a bad point costs only itself.
 */
#include "gameplay/burst_params.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/log.h"

namespace burst_params {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Splits at every `sep`; empty pieces are kept so that the piece count tells the shape.
std::vector<std::string_view> split(std::string_view text, char sep) {
  // The result has at least one piece, even for empty text, so Parse may take pieces[0] without a
  // check.
  std::vector<std::string_view> out;
  size_t start = 0;
  while (true) {
    size_t at = text.find(sep, start);
    if (at == std::string_view::npos) {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

void warnSkipped(std::string_view text) {
  engine::log::warnOnce("burst-params-skipped",
                        fmt::format("A replay burst text has a point or strength that is not a number; "
                                    "that part is skipped (\"{}\")",
                                    text.substr(0, 80)));
}

}  // namespace

std::string FormatNumber(float value) { return fmt::format("{}", value); }

void AppendPoint(std::string& text, engine::Vec3 point) {
  text += '_';
  text += FormatNumber(point.x);
  text += ';';
  text += FormatNumber(point.y);
  text += ';';
  text += FormatNumber(point.z);
}

std::string Format(float strength, std::span<const engine::Vec3> points) {
  std::string text = FormatNumber(strength);
  for (const engine::Vec3& p : points) AppendPoint(text, p);
  return text;
}

std::optional<float> ParseNumber(std::string_view text) {
  text = trim(text);
  // std::from_chars accepts a leading minus but no plus, so the plus is taken off first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::string copy(text);
  // A text written where the decimal point is a comma.
  if (copy.find('.') == std::string::npos)
    for (char& c : copy)
      if (c == ',') c = '.';
  float value = 0;
  auto [end, ec] = std::from_chars(copy.data(), copy.data() + copy.size(), value);
  // The end check refuses leftovers: "1,5" becomes 1.5, but "1,234.5" keeps its comma, stops there
  // and gives nullopt. The finite check is needed because from_chars also reads "inf" and "nan".
  if (ec != std::errc() || end != copy.data() + copy.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<Burst> Parse(std::string_view text) {
  if (trim(text).empty()) return std::nullopt;
  std::vector<std::string_view> pieces = split(text, '_');
  Burst burst;
  std::optional<float> strength = ParseNumber(pieces[0]);
  if (!strength) {
    warnSkipped(text);
    return std::nullopt;
  }
  burst.strength = *strength;
  for (size_t i = 1; i < pieces.size(); ++i) {
    std::vector<std::string_view> xyz = split(pieces[i], ';');
    // Pieces after the third are ignored, so "1;2;3;4" still gives the point (1, 2, 3).
    if (xyz.size() < 3) {
      warnSkipped(text);
      continue;
    }
    auto x = ParseNumber(xyz[0]), y = ParseNumber(xyz[1]), z = ParseNumber(xyz[2]);
    if (!x || !y || !z) {
      warnSkipped(text);
      continue;
    }
    burst.points.push_back({*x, *y, *z});
  }
  return burst;
}

}  // namespace burst_params
