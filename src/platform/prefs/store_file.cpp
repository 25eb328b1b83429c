/*
 * Turns the text of the preference file into entries and back. parse checks the document from the
 * outside in: a fault in the frame sets error and returns at once, while a fault in one entry only
 * raises damagedEntries and the others still load. write produces the same tagged form that
 * readEntry accepts, so a change of tag or layout has to be made on both sides.
 */
#include "prefs/store_file.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>

namespace prefs::store_file {
namespace {

using nlohmann::json;

constexpr const char* kIntTag = "int";
constexpr const char* kFloatTag = "float";
constexpr const char* kTextTag = "text";

std::optional<int32_t> readInt(const json& v) {
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  // Must come before the signed case, as is_number_integer is true for unsigned values too:
  // 18446744073709551615 read as int64_t would turn into -1 and pass the range test.
  if (v.is_number_unsigned()) {
    auto u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(hi)) return std::nullopt;
    return static_cast<int32_t>(u);
  }
  if (!v.is_number_integer()) return std::nullopt;
  auto i = v.get<int64_t>();
  if (i < lo || i > hi) return std::nullopt;
  return static_cast<int32_t>(i);
}

std::optional<float> readFloat(const json& v) {
  if (!v.is_number()) return std::nullopt;
  auto d = v.get<double>();
  // Checked before the cast, because a double beyond the float range, such as 1e39, has no defined
  // conversion. Whole numbers are accepted as well, so 5 reads as 5.0f.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}

// An entry is an object with exactly one member, named for its type.
std::optional<Entry> readEntry(const json& e) {
  if (!e.is_object() || e.size() != 1) return std::nullopt;
  auto member = e.begin();
  const std::string& tag = member.key();
  const json& v = member.value();
  if (tag == kIntTag) {
    if (auto i = readInt(v)) return Entry{*i};
  } else if (tag == kFloatTag) {
    if (auto f = readFloat(v)) return Entry{*f};
  } else if (tag == kTextTag) {
    if (v.is_string()) return Entry{v.get<std::string>()};
  }
  return std::nullopt;
}

}  // namespace

Parsed parse(std::string_view text) {
  Parsed out;
  json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    out.error = "not valid JSON";
    return out;
  }
  if (!doc.is_object() || !doc.contains("version") || !doc.contains("entries")) {
    out.error = "not a preference file";
    return out;
  }
  // A version of another JSON type, such as the text "1", compares unequal and ends here without
  // an exception.
  if (doc["version"] != kVersion) {
    out.error = "unknown version";
    return out;
  }
  const json& entries = doc["entries"];
  if (!entries.is_object()) {
    out.error = "no entry table";
    return out;
  }
  for (const auto& [key, value] : entries.items()) {
    if (auto entry = readEntry(value)) {
      out.entries.emplace(key, std::move(*entry));
    } else {
      ++out.damagedEntries;
    }
  }
  return out;
}

std::string write(const Entries& entries) {
  json table = json::object();
  for (const auto& [key, entry] : entries) {
    if (const auto* i = std::get_if<int32_t>(&entry)) {
      table[key] = {{kIntTag, *i}};
    } else if (const auto* f = std::get_if<float>(&entry)) {
      // A float widened to double prints with enough digits to read back the same float.
      table[key] = {{kFloatTag, static_cast<double>(*f)}};
    } else {
      table[key] = {{kTextTag, std::get<std::string>(entry)}};
    }
  }
  json doc = {{"version", kVersion}, {"entries", std::move(table)}};
  // dump throws on text that is not valid UTF-8, so the entries must hold valid UTF-8 only.
  return doc.dump(1) + "\n";
}

}  // namespace prefs::store_file
