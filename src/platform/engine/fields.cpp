/*
 * Converts parsed JSON values into C++ types, refusing what does not fit instead of rounding or
 * clamping it. Each readValue overload checks the JSON kind first, then the range, and reports the
 * result as a bool without logging. The read template in the header picks the overload by type and
 * calls warnField when it fails. The vector and colour overloads build on the float one, so they
 * share its range check.
 */
#include "engine/fields.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/log.h"

namespace engine {

void warnField(std::string_view key, const nlohmann::json& value) {
  log::warn("Template field \"{}\" has an unusable value {}; the default is kept", key, value.dump());
}

bool readValue(const nlohmann::json& v, float& out) {
  if (!v.is_number()) return false;
  // Checked as a double first: a number beyond the float range cannot be converted.
  double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}
bool readValue(const nlohmann::json& v, double& out) {
  if (!v.is_number()) return false;
  // Written before the check, so `out` may change even on failure; read() passes a temporary,
  // which keeps the default intact.
  out = v.get<double>();
  return std::isfinite(out);
}
bool readValue(const nlohmann::json& v, int& out) {
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  // Tested before is_number_integer, which is also true for unsigned values: read as int64_t, a
  // huge one could turn negative and pass as in range.
  if (v.is_number_unsigned()) {
    if (v.get<uint64_t>() > static_cast<uint64_t>(hi)) return false;
    out = static_cast<int>(v.get<uint64_t>());
    return true;
  }
  if (v.is_number_integer()) {
    int64_t i = v.get<int64_t>();
    if (i < lo || i > hi) return false;
    out = static_cast<int>(i);
    return true;
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    // Whole floats count as integers: 3.0 gives 3, while 3.5 is refused.
    if (!std::isfinite(d) || d != std::floor(d) || d < lo || d > hi) return false;
    out = static_cast<int>(d);
    return true;
  }
  return false;
}
bool readValue(const nlohmann::json& v, bool& out) {
  if (v.is_boolean()) {
    out = v.get<bool>();
    return true;
  }
  if (v.is_number_integer()) {
    out = v.get<int64_t>() != 0;
    return true;
  }
  return false;
}
bool readValue(const nlohmann::json& v, std::string& out) {
  if (!v.is_string()) return false;
  out = v.get<std::string>();
  return true;
}
bool readValue(const nlohmann::json& v, Vec2& out) {
  if (!v.is_array() || v.size() < 2) return false;
  float x, y;
  if (!readValue(v[0], x) || !readValue(v[1], y)) return false;
  out = {x, y};
  return true;
}
bool readValue(const nlohmann::json& v, Vec3& out) {
  if (!v.is_array() || v.size() < 2) return false;
  float x, y, z = 0;
  if (!readValue(v[0], x) || !readValue(v[1], y)) return false;
  // Two elements leave z at 0, but a third that is present must be a valid number.
  if (v.size() > 2 && !readValue(v[2], z)) return false;
  out = {x, y, z};
  return true;
}

static int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

Color parseColor(std::string_view s, Color fallback) {
  if (!s.empty() && s.front() == '#') s.remove_prefix(1);
  if (s.size() != 6 && s.size() != 8) return fallback;
  int bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < s.size() / 2; ++i) {
    int hi = hexDigit(s[2 * i]), lo = hexDigit(s[2 * i + 1]);
    if (hi < 0 || lo < 0) return fallback;
    // "#FF8000" gives 255, 128 (8 * 16 + 0) and 0; with six digits alpha stays 255.
    bytes[i] = hi * 16 + lo;
  }
  return Color::rgb255(bytes[0], bytes[1], bytes[2], bytes[3]);
}

bool readValue(const nlohmann::json& v, Color& out) {
  if (v.is_string()) {
    // Parsed bytes are never negative, so this fallback can only mean a malformed string.
    Color bad{-1, -1, -1, -1};
    Color c = parseColor(v.get<std::string>(), bad);
    if (c == bad) return false;
    out = c;
    return true;
  }
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i)
      if (!readValue(v[i], c[i])) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  return false;
}

}  // namespace engine
