#pragma once
// Readable JSON for the content generators: keys in the order they were added, objects one key
// per line, arrays of plain values on one line, floats rounded to 4 decimals so the files stay
// short and diff well.
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "engine/math.h"

namespace content {

using Json = nlohmann::ordered_json;

inline double num(double v) { return std::round(v * 10000.0) / 10000.0 + 0.0; }
inline Json v2(engine::Vec2 v) { return Json::array({num(v.x), num(v.y)}); }
inline Json v3(float x, float y, float z) { return Json::array({num(x), num(y), num(z)}); }

inline std::string hex(engine::Color c) {
  auto byte = [](float f) { return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
  char buf[16];
  if (byte(c.a) == 255) std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  else std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return buf;
}

namespace detail {
inline bool flat(const Json& j) {
  if (!j.is_array()) return false;
  for (const auto& e : j)
    if (e.is_object() || (e.is_array() && !flat(e))) return false;
  return true;
}
inline void write(const Json& j, std::string& out, int indent) {
  std::string pad(static_cast<size_t>(indent), ' ');
  std::string inner(static_cast<size_t>(indent + 1), ' ');
  if (j.is_object()) {
    if (j.empty()) {
      out += "{}";
      return;
    }
    out += "{\n";
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (!first) out += ",\n";
      first = false;
      out += inner + Json(it.key()).dump() + ": ";
      write(it.value(), out, indent + 1);
    }
    out += "\n" + pad + "}";
  } else if (j.is_array() && !flat(j)) {
    out += "[\n";
    for (size_t i = 0; i < j.size(); ++i) {
      if (i) out += ",\n";
      out += inner;
      write(j[i], out, indent + 1);
    }
    out += "\n" + pad + "]";
  } else {
    out += j.dump();  // numbers print in their shortest exact form
  }
}
}  // namespace detail

inline void roundAll(Json& j) {
  if (j.is_number_float()) j = num(j.get<double>());
  else if (j.is_structured())
    for (auto& e : j) roundAll(e);
}

inline std::string pretty(Json j) {
  roundAll(j);
  std::string out;
  detail::write(j, out, 0);
  out += "\n";
  return out;
}

}  // namespace content
