#pragma once
// Reading typed fields from template JSON with defaults: a missing field keeps the default, a
// field of the wrong type logs a warning and keeps the default.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

void warnField(std::string_view key, const nlohmann::json& value);

bool readValue(const nlohmann::json& v, float& out);
bool readValue(const nlohmann::json& v, double& out);
bool readValue(const nlohmann::json& v, int& out);
bool readValue(const nlohmann::json& v, bool& out);
bool readValue(const nlohmann::json& v, std::string& out);
bool readValue(const nlohmann::json& v, Vec2& out);   // [x, y]
bool readValue(const nlohmann::json& v, Vec3& out);   // [x, y] or [x, y, z]
bool readValue(const nlohmann::json& v, Color& out);  // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1
template <class T> bool readValue(const nlohmann::json& v, std::vector<T>& out) {
  if (!v.is_array()) return false;
  std::vector<T> tmp;
  for (auto& e : v) {
    T item{};
    if (!readValue(e, item)) return false;
    tmp.push_back(std::move(item));
  }
  out = std::move(tmp);
  return true;
}

// Sets `out` from fields[key] when present and valid.
template <class T> void read(const nlohmann::json& fields, std::string_view key, T& out) {
  if (!fields.is_object()) return;
  auto it = fields.find(key);
  if (it == fields.end() || it->is_null()) return;
  T tmp = out;
  if (readValue(*it, tmp)) out = std::move(tmp);
  else warnField(key, *it);
}
template <class T> T get(const nlohmann::json& fields, std::string_view key, T def) {
  read(fields, key, def);
  return def;
}

Color parseColor(std::string_view hex, Color fallback);

}  // namespace engine
